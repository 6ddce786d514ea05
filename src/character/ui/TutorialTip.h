#pragma once
// The tutorial tip box: the persistent "Tutorial_TextBox" with its speaker and tip label.
#include <string>

namespace kittutorial {

/// Shows the tip box with tutorial text `textId`, turns the fishing scene's background mask on
/// and, in the fishing scene, hides the tension alarms of the tutorial overlay; `raidSpeaker`
/// first swaps the speaker to the raid guide. Missing parts are logged once and skipped.
void ShowTip(const std::string& textId, bool raidSpeaker = false);

}  // namespace kittutorial
