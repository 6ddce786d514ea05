#pragma once
// Holds a parent object reference; no behaviour.
#include "platform/GameObject.h"

class ChildOptimize : public engine::Component {
 public:
  engine::Weak<engine::GameObject> Parent;
};
