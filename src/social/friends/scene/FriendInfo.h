#pragma once
// Asks, when its screen starts for the friend scene, for the profile of the selected friend.
#include "platform/GameObject.h"

class FriendInfo : public engine::Component {
 public:
  void Start() override;
};
