#pragma once
// Makes its object survive scene loads; nothing else.
#include "platform/GameObject.h"

class Command : public engine::Component {
 public:
  void Awake() override { engine::DontDestroyOnLoad(gameObject()); }
};
