/*
 * Keeps the shared totals at the base plus one product by starting again from the copy each time.
 */
#include "shop/detail/ShownTotals.h"

#include "character/stats/CCharacterStatusInfo.h"

namespace {

// The stats a shown product adds.
bool SameSums(const SStatusInfo& a, const SStatusInfo& b) {
  for (auto field : {&SStatusInfo::Atk, &SStatusInfo::Cri_Per, &SStatusInfo::Exp_Per, &SStatusInfo::Gold_Per,
                     &SStatusInfo::m_TensionRecovery, &SStatusInfo::m_ReelSpeed})
    if (a.*field != b.*field) return false;
  return true;
}

}  // namespace

void ShownTotals::Add() {
  SStatusInfo& total = CCharacterStatusInfo::Total;
  // From Atk 10, a product of 5 shows 15; the next, of 3, starts from 10 again and shows 13.
  if (!held_ || !SameSums(total, shown_)) copy_ = total;
  total = copy_;
  CCharacterStatusInfo::StatusPlusMinus(true);
  shown_ = total;
  held_ = true;
}

void ShownTotals::Restore() {
  if (!held_) return;
  if (SameSums(CCharacterStatusInfo::Total, shown_)) CCharacterStatusInfo::Total = copy_;
  held_ = false;
}
