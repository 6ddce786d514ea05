/*
 * Finds scene objects by name and path and changes their visibility or label text. The raising
 * variants all throw MissingSceneObject with the name or path in the message, which tells a
 * maintainer which object was absent. SetActiveIfThere reports a missing object by its result
 * instead.
 */
#include "net/dispatch/SceneLookup.h"

#include "platform/Log.h"
#include "platform/UIWidgets.h"

namespace sceneobj {

using engine::GameObject;

GameObject& Find(std::string_view name) {
  GameObject* obj = GameObject::Find(name);
  if (!obj) throw MissingSceneObject("missing scene object " + std::string(name));
  return *obj;
}

GameObject& Child(GameObject& root, std::string_view path) {
  GameObject* obj = root.Child(path);
  if (!obj) throw MissingSceneObject("missing scene object " + root.Path() + "/" + std::string(path));
  return *obj;
}

void SetActive(std::string_view name, std::string_view path, bool active) {
  Child(Find(name), path).SetActive(active);
}

bool SetActiveIfThere(std::string_view name, std::string_view path, bool active) {
  GameObject* root = GameObject::Find(name);
  // The child is looked up only when the root exists, so one null test covers both misses.
  GameObject* obj = root ? root->Child(path) : nullptr;
  if (!obj) {
    engine::Log::Debug("no " + std::string(name) + "/" + std::string(path) + " on this screen; step skipped");
    return false;
  }
  obj->SetActive(active);
  return true;
}

void SetActive(const engine::Weak<GameObject>& obj, std::string_view what, bool active) {
  // `what` serves only the message: once the object is gone, its own path can no longer be read.
  if (!obj) throw MissingSceneObject("missing scene object " + std::string(what));
  obj->SetActive(active);
}

void SetLabel(GameObject& obj, const std::string& text) {
  auto* label = obj.GetComponent<engine::UILabel>();
  if (!label) throw MissingSceneObject("no label on " + obj.Path());
  label->text = text;
}

void SetLabel(const engine::Weak<GameObject>& obj, std::string_view what, const std::string& text) {
  if (!obj) throw MissingSceneObject("missing scene object " + std::string(what));
  SetLabel(*obj, text);
}

}  // namespace sceneobj
