#pragma once
// Confirms the inventory extension for the open tab's category.
#include "core/ui/ButtonManager.h"

class CMyInfoBuyInven : public ButtonManager {
 public:
  void OnClick() override;
};
