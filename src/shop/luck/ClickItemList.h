#pragma once
// A prize block of the lucky machine: asks for the prize item's detail, which the item-info popup
// shows without buy controls.
#include <string>

#include "core/ui/ButtonManager.h"
#include "shop/luck/LuckRecords.h"

class ClickItemList : public ButtonManager {
 public:
  LuckItemData m_ItemInfo;  ///< the block's prize
  std::string m_ItemID;

  void OnClick() override;
};
