#pragma once
// Reads the sound and vibration options from the preferences store once, when its object
// starts, applies them to the sound manager and starts the background music.
#include "platform/GameObject.h"

class ReadSetting : public engine::Component {
 public:
  void Start() override;
};
