/*
 * Asks for type "rarity" without a fish; the kept boss fish stays.
 */
#include "social/ranking/buttons/RankingRarity.h"

#include "social/ranking/buttons/RecordRequests.h"

void RankingRarity::OnClick() {
  if (_check_delayTime()) return;
  recordrequests::AskType("rarity", "");
}
