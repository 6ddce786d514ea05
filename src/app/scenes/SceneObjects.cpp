/*
 * Finds scene objects by name and path and acts on them; ChildOf is the shared lookup that logs
 * what is missing.
 */
#include "app/scenes/SceneObjects.h"

#include <vector>

#include "platform/Log.h"

using engine::GameObject;

namespace appscene {

bool Shown(std::string_view path) { return GameObject::Find(path) != nullptr; }

GameObject* ChildOf(std::string_view name, std::string_view path) {
  GameObject* root = GameObject::Find(name);
  GameObject* child = root ? root->Child(path) : nullptr;
  // The message is the same whether the root or the child is missing; a hidden root counts as
  // missing.
  if (!child) engine::Log::Error("missing scene object: " + std::string(name) + "/" + std::string(path));
  return child;
}

void SetChildActive(std::string_view name, std::string_view path, bool active) {
  if (GameObject* child = ChildOf(name, path)) child->SetActive(active);
}

void RunClickHandlers(GameObject& obj) {
  // A handler may change the object's components; walk a copy.
  const auto live = obj.components();
  const std::vector<engine::Component*> handlers(live.begin(), live.end());
  for (engine::Component* c : handlers) {
    // An earlier handler may have destroyed this component, so each is tested just before its
    // turn. Components added during the walk are not in the copy and do not run.
    if (!c->destroyed()) c->OnClick();
  }
}

}  // namespace appscene
