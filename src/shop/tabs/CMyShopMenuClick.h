#pragma once
// A tab button of the shop ("EquipNoSelect" .. "CouponNoSelect"): undoes a preview on the
// character, hides the stat differences and asks for the tab's product list.
#include "core/ui/ButtonManager.h"

class CMyShopMenuClick : public ButtonManager {
 public:
  void OnClick() override;
};
