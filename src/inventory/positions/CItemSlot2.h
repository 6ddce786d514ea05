#pragma once
// The second worn-slot position of the my-info room and the shop: the worn line on the
// equipment and supplies tabs and the worn upper on the costume and skill tabs.
#include "core/ui/ButtonManager.h"

class CItemSlot2 : public ButtonManager {
 public:
  void OnClick() override;
  void LineClicked();
  void LineClickedInShop();
  void UpperClicked();
  void UpperClickedInShop();
};
