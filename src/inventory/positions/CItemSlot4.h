#pragma once
// The fourth worn-slot position of the my-info room and the shop: the worn bait on the
// equipment and supplies tabs and the worn pants on the costume and skill tabs.
#include "core/ui/ButtonManager.h"

class CItemSlot4 : public ButtonManager {
 public:
  void OnClick() override;
  void BaitClicked();
  void BaitClickedInShop();
  void PantsClicked();
  void PantsClickedInShop();
};
