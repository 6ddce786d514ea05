#pragma once
// The one rule for finding scene objects. A step names each object it looks up as required or
// optional:
// - required: the step cannot do its work without it. A missing one is a fault of the scene
//   files: it is logged as an error once per path for the run, and the step is skipped (the
//   lookup answers null, the caller returns).
// - optional: the scene may lack it by design (a screen variant, a popup not built yet). A missing
//   one reads as absent: null, nothing logged.
//
//   GameObject* label = scenelookup::Required(panel, "Label_gold");
//   if (!label) return;
#include <string>
#include <string_view>

#include "platform/GameObject.h"

namespace scenelookup {

/// The object at `path` below `root` (hidden ones too); null, with one error per path, when
/// there is none.
engine::GameObject* Required(engine::GameObject& root, std::string_view path);
/// The shown object called `name`; null, with one error per name, when there is none.
engine::GameObject* Required(std::string_view name);
/// The object at `path` below the shown object called `name`; null, with one error naming the
/// first one missing, when either is not there.
engine::GameObject* Required(std::string_view name, std::string_view path);
/// The object a component holds by reference (`what` names the field for the log line); null,
/// with one error, when it is unset or gone.
engine::GameObject* Required(const engine::Weak<engine::GameObject>& ref, std::string_view what);
/// The component `C` on `obj` (`kind` names it for the log line); null, with one error, when
/// there is none.
template <class C>
C* RequiredComponent(engine::GameObject& obj, std::string_view kind);
/// The object at `path` below `root` (hidden ones too), or null; nothing is logged.
engine::GameObject* Optional(engine::GameObject& root, std::string_view path);

/// Sets the label text of the required object at `path` below `root`; a missing object or one
/// without a label is logged once and skipped.
void SetLabel(engine::GameObject& root, std::string_view path, const std::string& text);
/// Sets the label text of `obj`; one without a label is logged once and skipped.
void SetLabel(engine::GameObject& obj, const std::string& text);
/// Sets the label text of the object a component holds by reference; logged once and skipped
/// when it is gone or has no label.
void SetLabel(const engine::Weak<engine::GameObject>& ref, std::string_view what, const std::string& text);

/// Shows or hides the required object at `path` below `root`; whether it was there.
bool SetActive(engine::GameObject& root, std::string_view path, bool active);
/// The same below the shown object called `name`.
bool SetActive(std::string_view name, std::string_view path, bool active);
/// Shows or hides the object a component holds by reference; whether it was there.
bool SetActive(const engine::Weak<engine::GameObject>& ref, std::string_view what, bool active);
/// Shows or hides the object at `path` below the shown object called `name` if both are there;
/// nothing is logged (a step after a popup already shown, on whatever screen is up).
void SetActiveIfThere(std::string_view name, std::string_view path, bool active);

/// Logs `text` as an error the first time only (a missing required object).
void ErrorOnce(std::string_view text);
/// Forgets what was logged (tests, between cases).
void ResetForTests();

/// Logs once that `obj` lacks the component `kind`.
void MissingComponent(const engine::GameObject& obj, std::string_view kind);

template <class C>
C* RequiredComponent(engine::GameObject& obj, std::string_view kind) {
  C* component = obj.GetComponent<C>();
  if (!component) MissingComponent(obj, kind);
  return component;
}

}  // namespace scenelookup
