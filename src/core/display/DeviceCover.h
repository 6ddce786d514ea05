#pragma once
// Shows the child "Panel_iOS" on an iPhone and "Panel_Android" everywhere else, when it starts.
#include "platform/GameObject.h"

class DeviceCover : public engine::Component {
 public:
  void Start() override;
};
