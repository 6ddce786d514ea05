#pragma once
// The tutorial tip box: the persistent "Tutorial_TextBox" with its speaker and tip label.
#include <string>

namespace kittutorial {

/// Whether a tip hides the fishing scene's tension alarms of the tutorial overlay.
enum class Alarms { Hide, Keep };

/// Shows the tip box with tutorial text `textId`, turns the fishing scene's background mask on
/// and, in the fishing scene, hides the tension alarms of the tutorial overlay unless `alarms`
/// keeps them; `raidSpeaker` first swaps the speaker to the raid guide. Missing parts are logged
/// once and skipped.
void ShowTip(const std::string& textId, bool raidSpeaker = false, Alarms alarms = Alarms::Hide);

}  // namespace kittutorial
