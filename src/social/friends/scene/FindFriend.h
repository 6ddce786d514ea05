#pragma once
// The find-friends tab: the requests the player received, then the recommendations.
#include "core/ui/ButtonManager.h"

class FindFriend : public ButtonManager {
 public:
  void OnClick() override;
};
