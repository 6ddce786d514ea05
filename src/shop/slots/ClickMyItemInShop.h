#pragma once
// A worn-item slot of the shop: its click asks for the worn item's detail ("myitem_info" for
// equipment and costume parts, "myitem_supply_info" for supplies), which opens in the shop.
#include <string>

#include "core/ui/ButtonManager.h"

class ClickMyItemInShop : public ButtonManager {
 public:
  std::string m_SlotName;    ///< "Rod" .. "Acc", "FishingGut", "Bait" or "GBait"
  std::string m_ItemName;    ///< item id of the worn item
  std::string m_ItemSeqNum;  ///< issue seq; not set for supplies

  void OnClick() override;
};
