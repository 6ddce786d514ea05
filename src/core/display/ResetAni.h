#pragma once
// Whenever its object is shown, the fish of the collection book swim again.
#include "platform/GameObject.h"

class ResetAni : public engine::Component {
 public:
  void OnEnable() override;
};
