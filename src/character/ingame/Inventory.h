#pragma once
// On "PanelItem": the fishing scene's worn-item panel, four widgets per slot (icon, count,
// separator, maximum). Only holds references; the displays fill them.
#include <array>
#include <string_view>

#include "platform/GameObject.h"

class Inventory : public engine::Component {
 public:
  using Ref = engine::Weak<engine::GameObject>;

  Ref accessary, bait, Float, Gbait, gut, hair, pants, rod, upper, upskill, sideskill, downskill;
  Ref accessaryCount, baitCount, FloatCount, GbaitCount, gutCount, hairCount, pantsCount, rodCount,
      upperCount, upskillCount, sideskillCount, downskillCount;
  Ref accessarySlash, baitSlash, FloatSlash, GbaitSlash, gutSlash, hairSlash, pantsSlash, rodSlash,
      upperSlash, upskillSlash, sideskillSlash, downskillSlash;
  Ref accessaryMaxCount, baitMaxCount, FloatMaxCount, GbaitMaxCount, gutMaxCount, hairMaxCount, pantsMaxCount,
      rodMaxCount, upperMaxCount, upskillMaxCount, sideskillMaxCount, downskillMaxCount;

  /// One slot's four widgets, by the slot's name.
  struct Slot {
    std::string_view
        name;  ///< "rod", "gut", ...: the icon field; the others add "Count", "Slash", "MaxCount"
    Ref Inventory::*icon;
    Ref Inventory::*count;
    Ref Inventory::*slash;
    Ref Inventory::*max;
  };
  /// The twelve slots in the panel's order.
  static const std::array<Slot, 12>& Slots();
  /// The slot named `name`, or null.
  static const Slot* FindSlot(std::string_view name);
};
