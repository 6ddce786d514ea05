#pragma once
// The fight HUD operations the fish calls, passed to the HUD on "Ingame" when the fishing scene
// runs. Without it the last reported state is kept and the health gauge reads what it would
// show: the remaining strength over the full strength of the fish being fought.
#include "core/records/eFightingFishState.h"
#include "platform/Math.h"

class FightHud {
 public:
  /// Places the fish info panel over the fish's world position.
  static void UpdateFishUI(const engine::Vector3& pos);
  /// Shows the fish's state.
  static void SetFishPatternUI(eFightingFishState eState);
  /// The health gauge's value, 0 to 1.
  static float GetCurFishHelth();

  /// The state last shown (None before any).
  static eFightingFishState ShownState() { return shown_; }
  static void ResetForTests() { shown_ = eFightingFishState::eFightingFishState_None; }

 private:
  static inline eFightingFishState shown_ = eFightingFishState::eFightingFishState_None;
};
