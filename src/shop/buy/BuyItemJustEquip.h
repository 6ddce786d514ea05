#pragma once
// The equip question's equip button: wears every item of the last purchase, in its order,
// without waiting for the answers; a player below the item's level gets the popup "104" instead.
#include "core/ui/ButtonManager.h"

class BuyItemJustEquip : public ButtonManager {
 public:
  void OnClick() override;
};
