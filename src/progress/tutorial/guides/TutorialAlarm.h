#pragma once
// What the tutorial's alarm buttons share.

namespace tutorialalarm {

/// Hides "Tutorial/Camera/Anchor/popup_alarm" and its child `child`, and lets the fight run on.
void Close(const char* child);

}  // namespace tutorialalarm
