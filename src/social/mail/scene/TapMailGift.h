#pragma once
// The gift tab: the owned items, supplies and coupons are asked for again (a gift taken may have added to
// them), then the gift mail.
#include "core/ui/ButtonManager.h"

class TapMailGift : public ButtonManager {
 public:
  void OnClick() override;
};
