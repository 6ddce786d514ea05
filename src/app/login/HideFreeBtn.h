#pragma once
// A scene reference holder of the title screen.
#include "platform/GameObject.h"

/// Carries one scene reference and no behaviour.
class HideFreeBtn : public engine::Component {
 public:
  engine::Weak<engine::GameObject> freebtn;
};
