#pragma once
// The answers to wearing and taking off items and supplies. Nothing of the answer is read: each
// plays the wear sound and asks the server again for what the change touched, for the screen
// that asked.
#include "core/records/eScene.h"

/// "myitem_equip_ok".
void RecvItemEquipOK(eScene asked);
/// "myitem_equip_supply_ok" (`unEquip` false), "myitem_unequip_supply_ok" (true) and, off the
/// my-info screen, "myitem_unequip_ok" (false).
void RecvItemSupplyEquipOK(bool unEquip, eScene asked);
