#pragma once
// The requests the player has sent ("W"); the list is kept and counted, no row is built for it.
#include "core/ui/ButtonManager.h"

class SendFriendListBtn : public ButtonManager {
 public:
  void OnClick() override;
};
