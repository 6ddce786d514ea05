#pragma once
// The bought popup's confirm button "UI/Panel_popup1/ButtonOk": offers to wear what was bought
// (the shop's EquipPopup) unless the purchase only refilled a worn line, bait or ground bait, whose
// counts are asked for again instead. Nothing on the coupon tab.
#include "core/ui/ButtonManager.h"

class BuyItemEquipPopup : public ButtonManager {
 public:
  void OnClick() override;
};
