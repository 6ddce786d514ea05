#pragma once
// Start and end of a skill touch; no behaviour.
#include "platform/GameObject.h"

class TouchSkill : public engine::Component {
 public:
  engine::Vector3 vStartPos;
  engine::Vector3 vEndPos;
};
