#pragma once
// The holder on "GlobalQuest": the quest panel it carries.
#include "platform/GameObject.h"

class GlobalQuest : public engine::Component {
 public:
  engine::Weak<engine::GameObject> globalquest;
};
