#pragma once
// What the tutorial's alarm buttons and text openings share.
#include <string>

namespace tutorialalarm {

/// Hides "Tutorial/Camera/Anchor/popup_alarm" and its child `child`, and lets the fight run on.
void Close(const char* child);
/// In the fishing scene: hides the alarm popup and its three children.
void HideAllInFishing();
/// Shows the tutorial text box with text `textIndex`; `mask` also sets the touch mask by it.
void OpenText(const std::string& textIndex, bool mask);

}  // namespace tutorialalarm
