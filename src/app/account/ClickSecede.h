#pragma once
// A withdrawal button that asks its question in "Popup_Basic_2".
#include "core/ui/ButtonManager.h"

class ClickSecede : public ButtonManager {
 public:
  void OnClick() override;
};
