#pragma once
// The holder on the quest popup "popup_mainbasic": its skip and reward buttons.
#include "platform/GameObject.h"

class questpopup : public engine::Component {
 public:
  engine::Weak<engine::GameObject> skip;
  engine::Weak<engine::GameObject> reward;
};
