/*
 * Ties each slot name of the worn-item panel to that slot's four widget references, held as
 * pointers to members. The table belongs to no particular panel: a caller gets a slot from
 * FindSlot or Slots and applies its pointers to the Inventory component it has found.
 */
#include "character/ingame/Inventory.h"

namespace {

using I = Inventory;

const std::array<I::Slot, 12> kSlots = {{
    {"accessary", &I::accessary, &I::accessaryCount, &I::accessarySlash, &I::accessaryMaxCount},
    {"bait", &I::bait, &I::baitCount, &I::baitSlash, &I::baitMaxCount},
    {"Float", &I::Float, &I::FloatCount, &I::FloatSlash, &I::FloatMaxCount},
    {"Gbait", &I::Gbait, &I::GbaitCount, &I::GbaitSlash, &I::GbaitMaxCount},
    {"gut", &I::gut, &I::gutCount, &I::gutSlash, &I::gutMaxCount},
    {"hair", &I::hair, &I::hairCount, &I::hairSlash, &I::hairMaxCount},
    {"pants", &I::pants, &I::pantsCount, &I::pantsSlash, &I::pantsMaxCount},
    {"rod", &I::rod, &I::rodCount, &I::rodSlash, &I::rodMaxCount},
    {"upper", &I::upper, &I::upperCount, &I::upperSlash, &I::upperMaxCount},
    {"upskill", &I::upskill, &I::upskillCount, &I::upskillSlash, &I::upskillMaxCount},
    {"sideskill", &I::sideskill, &I::sideskillCount, &I::sideskillSlash, &I::sideskillMaxCount},
    {"downskill", &I::downskill, &I::downskillCount, &I::downskillSlash, &I::downskillMaxCount},
}};

}  // namespace

const std::array<Inventory::Slot, 12>& Inventory::Slots() { return kSlots; }

// The match is exact and case-sensitive: "Gbait" is found, "gbait" gives null. The result points
// into the constant table, so callers may keep it.
const Inventory::Slot* Inventory::FindSlot(std::string_view name) {
  for (const Slot& s : kSlots) {
    if (s.name == name) return &s;
  }
  return nullptr;
}
