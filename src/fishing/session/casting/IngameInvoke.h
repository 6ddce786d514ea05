#pragma once
// The press handler of the fishing scene's cast button (trigger 0) and catch button (trigger 1):
// the checks before a cast, the stop of the casting bar with its one request per round, the
// catch tap, and the vibration's end after the cast.
#include "core/ui/ButtonManager.h"

class IngameInvoke : public ButtonManager {
 public:
  IngameInvoke();
  static constexpr int OnClickedCastingBtn = 0;
  static constexpr int OnClickedCatchBtn = 1;
  static constexpr float kVibrationStop = 0.7f;

  int trigger = OnClickedCastingBtn;  ///< set in the scene

  void OnPress(bool pressed) override;
  void OnClick() override {}
  void Update() override;

  /// The checks before a cast: tutorial, broken kit, missing line or bait; then the bar starts.
  void CheckFishingState();
  /// Stops the bar, judges it and sends the round's casting request.
  void CastingStart();
  /// The catch tap: grades it by the float and hands the grade to the round.
  void CatchBtnClick();

  float m_fDropTime = 0;       ///< time since the cast was shown with the bar stopped
  bool m_bVibStopped = false;  ///< the vibration was stopped this round

 private:
  bool Ignored() const;
  void HideAlarms();
  void DropUsedUpChum();
  void CastPress();
};
