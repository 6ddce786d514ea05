#pragma once
// Scene steps of the character screens, under the one lookup rule (core/ui/SceneLookup.h): a
// widget a screen expects and the scene lacks is an error once per path, and its step is skipped.
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace kitui {

/// The required object at `path` below `root` (hidden ones too), or null with one error per path.
engine::GameObject* Part(engine::GameObject& root, const std::string& path);
/// Sets the object's label text; a null object or one without a label is skipped.
void SetText(engine::GameObject* obj, const std::string& text);
/// Shows or hides the object; a null object is skipped.
void Show(engine::GameObject* obj, bool shown);
/// One warning per distinct text for the whole run.
void WarnOnce(std::string_view text);

}  // namespace kitui
