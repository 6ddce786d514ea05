#pragma once
// One of the friend's fish rows chosen for fishing: the fish is kept for the casting button and
// the question popup shows its name.
#include "core/ui/ButtonManager.h"

class FriendFishingPopup : public ButtonManager {
 public:
  engine::Weak<engine::GameObject> SelectObj;  ///< the fish row

  void OnClick() override;
};
