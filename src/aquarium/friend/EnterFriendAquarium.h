#pragma once
// The button inside one of the friend's tank rows (its parent) that shows that tank's fish: the
// tank is kept as the shown tank type, then the steps of the player's own tank button follow,
// with the gold shown without decimals.
#include "core/ui/ButtonManager.h"

class EnterFriendAquarium : public ButtonManager {
 public:
  void OnClick() override;
};
