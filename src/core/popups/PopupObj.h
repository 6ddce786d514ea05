#pragma once
// References to popup objects, set on the object; no behaviour.
#include "platform/GameObject.h"

class PopupObj : public engine::Component {
 public:
  engine::Weak<engine::GameObject> popup1;
  engine::Weak<engine::GameObject> popup7;
  engine::Weak<engine::GameObject> popup13;
  engine::Weak<engine::GameObject> popup19;
  engine::Weak<engine::GameObject> popup25;
  engine::Weak<engine::GameObject> popup31;
  engine::Weak<engine::GameObject> popup101;
};
