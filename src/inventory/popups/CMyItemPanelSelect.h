#pragma once
// A grid block of the my-info screen: selects the block's item and asks for its detail.
#include "core/ui/ButtonManager.h"

class CMyItemPanelSelect : public ButtonManager {
 public:
  void OnClick() override;
};
