#pragma once
// Reading screen objects by path in tests: "<root name>/<child path>", hidden children included.
#include <string>

#include "platform/GameObject.h"
#include "platform/UIWidgets.h"

namespace testenv {

/// The object at `path` (its first part a shown root), or null.
inline engine::GameObject* At(const std::string& path) {
  const auto slash = path.find('/');
  engine::GameObject* root = engine::GameObject::Find(path.substr(0, slash));
  return root && slash != std::string::npos ? root->Child(path.substr(slash + 1)) : root;
}
/// Whether the object at `path` exists and is active itself.
inline bool ShownSelf(const std::string& path) {
  engine::GameObject* o = At(path);
  return o && o->activeSelf();
}
/// The label text of the object at `path`, or "<no label>".
inline std::string LabelText(const std::string& path) {
  engine::GameObject* o = At(path);
  auto* label = o ? o->GetComponent<engine::UILabel>() : nullptr;
  return label ? label->text : "<no label>";
}

}  // namespace testenv
