#pragma once
// Scene-object steps of the dispatcher and its popups. An object that a step needs and does
// not find raises MissingSceneObject, which ends the handling of that answer only; steps that
// tolerate a missing object test for it first.
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/GameObject.h"

namespace sceneobj {

class MissingSceneObject : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The shown object called `name`; raises when there is none.
engine::GameObject& Find(std::string_view name);
/// The object at `path` below `root` (hidden ones too); raises when there is none.
engine::GameObject& Child(engine::GameObject& root, std::string_view path);
/// Shows or hides the object at `path` below the object called `name`; raises when either is missing.
void SetActive(std::string_view name, std::string_view path, bool active);
/// The same for a step that follows a popup already shown: the answer may arrive on another
/// screen, so a missing object only skips this step (with a debug line) and the next still runs.
/// Whether it was found.
bool SetActiveIfThere(std::string_view name, std::string_view path, bool active);
/// Shows or hides an object held by reference; raises when it is gone.
void SetActive(const engine::Weak<engine::GameObject>& obj, std::string_view what, bool active);
/// Sets the text of the object's label; raises when the object has no label.
void SetLabel(engine::GameObject& obj, const std::string& text);
void SetLabel(const engine::Weak<engine::GameObject>& obj, std::string_view what, const std::string& text);

}  // namespace sceneobj
