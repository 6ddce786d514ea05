#pragma once
// The first worn-slot position of the my-info room and the shop: the worn rod on the
// equipment and supplies tabs and the worn hair on the costume and skill tabs.
#include "core/ui/ButtonManager.h"

class CItemSlot1 : public ButtonManager {
 public:
  void OnClick() override;
  void RodClicked();
  void RodClickInShop();
  void HairClicked();
  void HairClickShop();
};
