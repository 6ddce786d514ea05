#pragma once
// The friend scene's start: the player's own information, the friend tab, and the invitation
// tip where the store allows it.
#include "platform/GameObject.h"

class Friends : public engine::Component {
 public:
  static constexpr const char* kInviteTip =
      "leftList_Invite_Cacao/Camera/Anchor - Center/Window Root/UIPanel (Window)/Panel_tip";
  void Start() override;
};
