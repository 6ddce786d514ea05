#pragma once
// The answer to taking an item off: on the my-info screen the worn kit (and the hair tab's list)
// are asked for again; elsewhere it is the supply wear's answer. The stats are asked for after.
namespace unequipanswer {

/// Binds "myitem_unequip_ok".
void Bind();

}  // namespace unequipanswer
