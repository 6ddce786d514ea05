#pragma once
// The third worn-slot position of the my-info room and the shop: the worn float on the
// equipment and supplies tabs; nothing on the costume and skill tabs.
#include "core/ui/ButtonManager.h"

class CItemSlot3 : public ButtonManager {
 public:
  void OnClick() override;
  void FloatClicked();
  void FloatClickedInShop();
};
