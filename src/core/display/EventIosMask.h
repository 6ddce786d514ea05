#pragma once
// Keeps its own object shown, when it starts, exactly while the store-review switch is not "Y".
#include "platform/GameObject.h"

class EventIosMask : public engine::Component {
 public:
  void Start() override;
};
