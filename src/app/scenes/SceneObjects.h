#pragma once
// Scene-object steps shared by the scene manager, the back key, the loading screens and the
// navigation buttons. A missing object is logged and skipped: these steps never stop a frame.
#include <string>
#include <string_view>

#include "platform/GameObject.h"

namespace appscene {

/// Whether a shown object exists at `path` (a global find, which sees shown objects only).
bool Shown(std::string_view path);
/// The object at `path` below the shown object `name` (hidden ones too); null, logged, when missing.
engine::GameObject* ChildOf(std::string_view name, std::string_view path);
/// Shows or hides the object at `path` below the shown object `name`; a missing one is logged.
void SetChildActive(std::string_view name, std::string_view path, bool active);
/// Runs every click handler on `obj` now, as a click would.
void RunClickHandlers(engine::GameObject& obj);

}  // namespace appscene
