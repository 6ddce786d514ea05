#pragma once
// The parts of a notice row, set on the object; no behaviour.
#include "platform/GameObject.h"

class NotiValue : public engine::Component {
 public:
  engine::Weak<engine::GameObject> Title;
  engine::Weak<engine::GameObject> UserInfo;
  engine::Weak<engine::GameObject> Msg;
  engine::Weak<engine::GameObject> ChangeValue1;
};
