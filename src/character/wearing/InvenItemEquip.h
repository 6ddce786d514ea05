#pragma once
// The wear button of the fishing-scene item popup: wears the chosen item, or the chosen supply.
#include "core/ui/ButtonManager.h"

class InvenItemEquip : public ButtonManager {
 public:
  void OnClick() override;
};
