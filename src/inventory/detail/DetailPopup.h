#pragma once
// The steps the four my-info item detail popups share. They draw into the screen's first popup
// (cMyRoomPanel::oPanelPopup1) and set every object of it that the item's kind shows, so no
// object keeps the previous item's state; an object the scene lacks is logged once and skipped.
#include <optional>
#include <string>

struct TotalInfo;
class cMyRoomPanel;

namespace engine {
class GameObject;
}

namespace detailpopup {

/// Which summary list names the item.
enum class Summary { Equip, Costume, Supply };

/// The open popup.
struct Popup {
  cMyRoomPanel& panel;
  engine::GameObject& root;   ///< oPanelPopup1
  engine::GameObject* block;  ///< its "Myinfo_itemblock_equip", or null
  bool inInventory;           ///< opened from the owned grid (true) or from a worn slot
  std::string category;       ///< the screen's selected category
};

/// Shows the detail popup of the open my-info screen and calls the screen's ListSetDeactive
/// hook; nothing when the screen or its popup is missing (logged once).
std::optional<Popup> Open();

/// Hides the ten icon sprites of an item block.
void HideIcons(engine::GameObject& block);

/// The summary row of the selected item (SharedObject2::m_SelectMyITemID): an id the list
/// lacks reads row 0; an empty row when the list has no such row.
const TotalInfo& Row(Summary summary);

/// What differs between the rod and float, costume, and hair and accessory popups.
struct OwnedItem {
  bool wearShownWhenWorn;  ///< a worn item still offers the take-off button
  bool saleCommasRemoved;  ///< the sale price is stored back without ","
  const char* icon;        ///< the block's icon sprite, or null for none
};

/// A sale price as every sale popup reads it: a whole number, its "," group separators dropped
/// ("1,000" is 1000); empty reads 0, and anything else 0 with a log line (once).
int SalePrice(const std::string& price);

/// Steps 4 to 18 of an owned item's popup, from CMyItemDetailInfo.
void ShowOwnedItem(const Popup& p, const TotalInfo& row, const OwnedItem& item);

/// A supply's popup, from MySupplyItemDetailInfo.
void ShowSupply(const Popup& p, const TotalInfo& row);

}  // namespace detailpopup
