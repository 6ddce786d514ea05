#pragma once
// The main menu's stage button: it locks itself for 1.5 seconds after each accepted click, needs
// the character's level, and in the tutorial may ask whether to skip instead of moving.
#include "platform/GameObject.h"

class MoveStageBtn : public engine::Component {
 public:
  static constexpr float DELAY_TIME = 1.5f;

  bool bPressed = false;
  float delayCnt = 0;

  void Update() override;
  void OnClick() override;
};
