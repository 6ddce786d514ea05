#pragma once
// Confirms the sale of the selected item.
#include "core/ui/ButtonManager.h"

class CMyInfoSellItem : public ButtonManager {
 public:
  void OnClick() override;
};
