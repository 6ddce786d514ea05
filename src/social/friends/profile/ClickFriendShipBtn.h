#pragma once
// The profile's friend-request button: sends "follow_friend" for the player shown once, then
// shows its greyed sprite ("btn_sub7" on "Background"), after which clicks do nothing.
#include "core/ui/ButtonManager.h"

class ClickFriendShipBtn : public ButtonManager {
 public:
  static constexpr const char* kReady = "btn_sub2";
  static constexpr const char* kSent = "btn_sub7";
  void OnClick() override;
};
