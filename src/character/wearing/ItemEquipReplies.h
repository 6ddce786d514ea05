#pragma once
// The answers to wearing and taking off items and supplies. Nothing of the answer is read: each
// plays the wear sound and asks the server again for what the change touched, for the screen
// that asked: each screen's own step is one of `wearsteps`, which the screen's operation calls.
#include "core/records/eScene.h"

/// "myitem_equip_ok".
void RecvItemEquipOK(eScene asked);
/// "myitem_equip_supply_ok" (`unEquip` false), "myitem_unequip_supply_ok" (true) and, off the
/// my-info screen, "myitem_unequip_ok" (false).
void RecvItemSupplyEquipOK(bool unEquip, eScene asked);

/// The screens' steps of the wear answers; each answers whether the answer goes on.
namespace wearsteps {
/// The my-info screen: its worn kit and the open tab's list.
bool MyInfoItemWorn();
/// The fishing scene: its worn kit, the icon and the list of the category worn; false when the
/// scene lacks the player's model.
bool FishingItemWorn();
/// A request that named no screen: the fishing scene's worn kit and rods.
bool NoScreenItemWorn();
/// The shop, after the stats: its worn slots.
void ShopItemWornStatsAsked();
/// The my-info screen: its supplies.
bool MyInfoSupplyWorn();
/// The fishing scene: the supplies, the player's model dressed; false for an accessory taken off
/// and when the scene lacks the player's model.
bool FishingSupplyWorn(bool unEquip);
}  // namespace wearsteps
