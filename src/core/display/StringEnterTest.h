#pragma once
// Writes two lines of Korean text into `label` when it starts (a multi-line text check).
#include "platform/GameObject.h"

class StringEnterTest : public engine::Component {
 public:
  void Start() override;

  engine::Weak<engine::GameObject> label;
};
