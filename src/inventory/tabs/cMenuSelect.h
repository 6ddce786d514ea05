#pragma once
// A tab button of the my-info screen ("EquipNoSelect" .. "CouponNoSelect"): stores the tab's
// index and asks for its list. The answer redraws the grid and the tab bar.
#include "core/ui/ButtonManager.h"

class cMenuSelect : public ButtonManager {
 public:
  void OnClick() override;
};
