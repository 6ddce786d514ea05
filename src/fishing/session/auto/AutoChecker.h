#pragma once
// The per-frame driver of auto fishing on "AutoChecker": the casting banners' reset whenever a
// round is back at Ready, then, while auto fishing runs, the auto cast (the bar stopped on the
// next frame, the cast sent) and the hook 0.5 s after the float sinks, at the best catch level.
// The screens after a fight mark themselves here so that the driver stands still.
#include "core/records/eIngameState.h"
#include "platform/GameObject.h"

class AutoChecker : public engine::Component {
 public:
  static constexpr float kHookDelay = 0.5f;

  void Update() override;

  /// The catch result is up: the driver stands still; its auto button shows.
  static void LandingSuccessAutoBtn();
  /// The release screen is up: the driver stands still; its auto button shows.
  static void ReleaseAutoBtn();
  /// Back to the fishing scene: both marks cleared, the screens' buttons hidden.
  static void HideLandingAutoBtn();

  eIngameState m_ePrevGameState = eIngameState::eIngameState_Ready;

 private:
  void ResetCastingEffect();
  void Hook();
  void Cast();
  /// Hides the switch's two faces and the catch button while the round runs by itself.
  void HideRoundButtons();

  engine::Weak<engine::GameObject> panel_, effects_;
  bool missingBarLogged_ = false;
};
