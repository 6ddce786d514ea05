#pragma once
// The prize balls' holder "CreateLuckBall": where every prize ball starts, and the screen's first
// requests (the player's basics and the coupons).
#include "platform/GameObject.h"
#include "platform/Math.h"

class InitCreateBall : public engine::Component {
 public:
  static constexpr const char* kName = "CreateLuckBall";
  engine::Vector3 m_BallOriPos;

  /// The component on "CreateLuckBall", or null.
  static InitCreateBall* Find();

  void Start() override;
  /// Hides every prize ball and puts each back at the start of the chute.
  void Init();
};
