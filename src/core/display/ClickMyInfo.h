#pragma once
// Goes to the my-info screen at once (no loading screen, no debounce).
#include "platform/GameObject.h"

class ClickMyInfo : public engine::Component {
 public:
  void OnClick() override;
};
