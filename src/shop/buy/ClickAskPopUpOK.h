#pragma once
// The OK of "Popup_Ask_Exchange" (shown when gold, cash or coupons run short): opens the shop the
// question named (SharedObject2::g_CurPopupType "Gold", "Cash" or "Coupon").
#include "core/ui/ButtonManager.h"

class ClickAskPopUpOK : public ButtonManager {
 public:
  void OnClick() override;
};
