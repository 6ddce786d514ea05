#pragma once
// One digit of the rolling-digit result panel: rolls its sprite like a slot machine, a step each
// 0.1 s of real time, and stops on its digit after one second of frame time.
#include <string>

#include "platform/GameObject.h"
#include "platform/UIWidgets.h"

class RollingLength : public engine::Component {
 public:
  static constexpr double kStepSeconds = 0.1;
  static constexpr float kRollSeconds = 1.0f;

  int m_iResult = 0;  ///< the digit to stop on, 0..9
  engine::Weak<engine::UISprite> m_UISprite;
  bool m_bStart = false;
  double m_fStart = 0;     ///< real time of the last digit change
  float m_fAccumTime = 0;  ///< frame time rolled so far
  int m_iCount = 0;        ///< the digit shown

  /// The digit sprite "num_size_<digit>" for 0..9.
  static const std::string& DigitSprite(int digit);

  /// Starts rolling `sprite` from a random digit 0..8 towards `digit`.
  void StartRolling(engine::UISprite* sprite, int digit);

  void Awake() override;
  void Update() override;
};
