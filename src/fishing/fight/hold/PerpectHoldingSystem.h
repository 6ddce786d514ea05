#pragma once
// The perfect hold on "Ingame". Its own issue fills the hold; until then no hold ever runs, so
// judging one does nothing and no penalty or combo damage is dealt.
#include "platform/GameObject.h"

class PerpectHoldingSystem : public engine::Component {
 public:
  int counter_perfect_holding = 0;

  void PerfectHolding() {}
  bool IsHoldingOver() const { return false; }
  void PerfectHoldingOverTension() {}
  void CheckPerfectHolding() {}
  void PerfectHoldingComboCounter(int, bool, float) {}
  void InitProgressBar() {}
  void InitHoldingEffect() {}
  void InitHoldGage() {}
};
