#include "core/ui/SceneLookup.h"

#include <set>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/UIWidgets.h"

namespace scenelookup {

namespace {

std::set<std::string, std::less<>>& Logged() {
  static std::set<std::string, std::less<>> logged;
  return logged;
}

}  // namespace

void ErrorOnce(std::string_view text) {
  if (Logged().emplace(text).second) engine::Log::Error(std::string(text));
}

void ResetForTests() { Logged().clear(); }

engine::GameObject* Required(engine::GameObject& root, std::string_view path) {
  engine::GameObject* obj = root.Child(path);
  if (!obj) ErrorOnce("missing scene object " + root.Path() + "/" + std::string(path) + "; step skipped");
  return obj;
}

engine::GameObject* Required(std::string_view name) {
  engine::GameObject* obj = engine::GameObject::Find(name);
  if (!obj) ErrorOnce("missing scene object " + std::string(name) + "; step skipped");
  return obj;
}

engine::GameObject* Optional(engine::GameObject& root, std::string_view path) { return root.Child(path); }

void SetLabel(engine::GameObject& obj, const std::string& text) {
  if (auto* label = obj.GetComponent<engine::UILabel>()) {
    label->text = text;
  } else {
    ErrorOnce("no label on " + obj.Path() + "; step skipped");
  }
}

void SetLabel(engine::GameObject& root, std::string_view path, const std::string& text) {
  if (engine::GameObject* obj = Required(root, path)) SetLabel(*obj, text);
}

}  // namespace scenelookup
