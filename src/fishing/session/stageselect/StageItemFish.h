#pragma once
// The step the boss and raid buttons of a stage item share: remember which fish the item shows,
// then redraw it.
#include "platform/GameObject.h"

namespace stageitem {

/// Switches the item that `button`'s parent belongs to (its MapStageInfo) to its raid fish or
/// its boss fish. A parent without readable map and item numbers is logged and changes nothing.
void ShowFish(engine::GameObject& button, bool raid);

}  // namespace stageitem
