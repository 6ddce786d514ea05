#pragma once
// The player's stat totals while a product's detail is shown: the totals as the last stat answer
// gave them plus the product on show, never plus every product viewed before it.
#include "character/stats/SStatusInfo.h"

class ShownTotals {
 public:
  /// Sets the totals to the kept copy plus the stats of CCharacterStatusInfo::Operand. A copy is
  /// taken first unless one is held and the totals are still the ones last shown.
  void Add();
  /// Puts the kept copy back, unless an answer has replaced the totals since they were shown.
  void Restore();
  bool Held() const { return held_; }

 private:
  SStatusInfo copy_;
  SStatusInfo shown_;
  bool held_ = false;
};
