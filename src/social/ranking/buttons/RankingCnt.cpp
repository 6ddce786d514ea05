/*
 * Asks for type "cnt" without a fish; the kept boss fish stays.
 */
#include "social/ranking/buttons/RankingCnt.h"

#include "social/ranking/buttons/RecordRequests.h"

void RankingCnt::OnClick() {
  if (_check_delayTime()) return;
  recordrequests::AskType("cnt", "");
}
