#pragma once
// The marker of a popup that ends auto fishing: shown, it switches auto fishing off; hidden,
// it drops the count of the popups auto fishing waited for.
#include "platform/GameObject.h"

class AutoForceEnd : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};
