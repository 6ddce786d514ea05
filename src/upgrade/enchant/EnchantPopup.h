#pragma once
// The enchant button "Button_up" of an owned item's detail popup: keeps the item's grade
// background, asks for the enchant price and opens the item enchant popup on the same click, so
// the popup is open when the price arrives.
#include "core/ui/ButtonManager.h"

class EnchantPopup : public ButtonManager {
 public:
  void OnClick() override;
};
