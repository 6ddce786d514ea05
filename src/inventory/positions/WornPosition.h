#pragma once
// The five worn-slot positions of the my-info room and of the shop (CItemSlot1 .. CItemSlot5).
// A position shows a piece of gear on the equipment and supplies tabs and a costume piece on the
// costume and skill tabs; a click on a position that holds a worn item selects that item and asks
// for its detail for the screen it is on. The same buttons serve both screens: the my-info room
// is where "MyInfoManager" exists, the shop anywhere else.
#include <functional>
#include <string>

namespace wornposition {

/// A worn part as the positions use it: its category, its id and seq in the worn-item holder, and
/// that holder's scratch fields, which a click fills.
struct Part {
  const char* category;
  bool supply;  ///< asked for by item id ("myitem_supply_info"), not by seq
  const std::string& id;
  const std::string& seq;
  std::string& tempSeq;
  std::string& tempName;
};

Part Rod();
Part Float();
Part Hair();
Part Upper();
Part Pants();
Part Accessory();
Part Line();
Part Bait();
Part GroundBait();

/// What a position offers on one kind of tab: its part, and the routines the position's class
/// names for it. No part: the position serves nothing there.
struct Choice {
  Part (*part)() = nullptr;
  std::function<void()> inMyInfo;
  std::function<void()> inShop;
};

struct Position {
  Choice gear;
  Choice costume;
  /// The shop's skill tab shows this position's costume part (the hair, position 1 only).
  bool costumeOnShopSkillTab = false;
};

/// An accepted click of `position` (the debounce has passed).
void Click(const Position& position);

/// The my-info room's routine: selects the worn part and asks for its detail (SCENE_MYITEM_INFO).
void OpenInMyInfo(const Part& part);
/// The shop's routine: the same with the shop's selected category (SCENE_SHOP_INFO).
void OpenInShop(const Part& part);

}  // namespace wornposition
