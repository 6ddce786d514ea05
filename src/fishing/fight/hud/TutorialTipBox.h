#pragma once
// The persistent tutorial's tip box and raid alarms, as the fight and the screens after it use
// them: a tip replaces whatever alarm was up.
#include <string>

namespace tutorialtip {

/// Hides the raid alarms of "Tutorial" and their parent; only while a fishing scene runs.
void HideAlarms();
/// Writes tutorial text `text` into the tip label of "Tutorial_TextBox"; the box's camera keeps
/// its visibility. A missing box is skipped.
void SetTipText(const std::string& text);

}  // namespace tutorialtip
