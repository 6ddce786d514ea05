#pragma once
// A worn-item slot of the my-info screen: asks for the detail of the worn item, or of the worn
// supply for the line, bait and ground-bait slots.
#include <string>

#include "core/ui/ButtonManager.h"

class ClickMyEquipItemDetail : public ButtonManager {
 public:
  std::string m_SlotName;  ///< "Rod", "Float", "Hair", "Upper", "Pants", "Acc", "FishingGut", "Bait", "GBait"
  std::string m_ItemName;  ///< item id of the worn item or supply
  std::string m_ItemSeqNum;  ///< issue sequence of the worn item; not set for supplies

  void OnClick() override;
};
