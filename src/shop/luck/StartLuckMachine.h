#pragma once
// The ball machine on "luckyball__machine/BallCtrlBox": the stirring box, its countdown on the
// fixed step and the release of the prize balls under "CreateLuckBall", one per won prize.
#include <deque>
#include <vector>

#include "platform/GameObject.h"
#include "platform/PhysicsWorld.h"
#include "shop/luck/LuckBallType.h"

class StartLuckMachine : public engine::Component, public engine::ContactListener {
 public:
  static constexpr const char* kPath = "luckyball__machine/BallCtrlBox";
  static constexpr const char* kClip = "BallCtrl";
  static constexpr float kRestartPower = 130;
  static constexpr float kReleasePower = 30;
  static constexpr float kPush = 120;

  class ColorBallProperty {
   public:
    ColorBallProperty(engine::GameObject* transform, LuckBallType type) : transform(transform), type(type) {}
    engine::Weak<engine::GameObject> transform;
    LuckBallType type;
  };

  float m_Time = 0;
  float m_Power = kRestartPower;  ///< set in the scene for the first run
  engine::Weak<engine::GameObject> m_BallCtrlObj;
  engine::Weak<engine::GameObject> m_CreateBallPos;
  engine::Weak<engine::GameObject> specificballsRoot;
  std::vector<ColorBallProperty> ballsByType;
  /// The types still to release in this draw, in prize order.
  static std::deque<LuckBallType> reservedSpecificBalls;

  /// The machine of the lucky screen, or null.
  static StartLuckMachine* Find();

  void Awake() override;
  void FixedUpdate() override;
  void OnContactBegin(engine::GameObject& other) override;

  void DeleteGate();
  void SetSpecificTypeBalls();
  void AddTypeBall(engine::GameObject* transform, LuckBallType type);
  /// Starts a run that releases these types in order; an empty list does nothing.
  void StartMachine(const std::vector<LuckBallType>& specificBalls);
  /// Shows the next reserved prize ball, or a plain one, at the start of the chute.
  void CreateLuckBall();

 private:
  void StopMachine();
  void Swing();
};
