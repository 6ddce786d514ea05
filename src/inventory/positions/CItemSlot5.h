#pragma once
// The fifth worn-slot position of the my-info room and the shop: the worn ground bait on the
// equipment and supplies tabs and the worn accessory on the costume and skill tabs.
#include "core/ui/ButtonManager.h"

class CItemSlot5 : public ButtonManager {
 public:
  void OnClick() override;
  void GBaitClicked();
  void GBaitClickedInShop();
  void AccesoryClicked();
  void AccesoryClickedInShop();
};
