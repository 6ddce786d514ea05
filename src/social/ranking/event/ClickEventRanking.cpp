/*
 * Sends three requests for one term; the flag goes up before the last, since RankingPrevRewardOK
 * ignores an answer that finds it down.
 */
#include "social/ranking/event/ClickEventRanking.h"

#include "core/state/SharedObject2.h"
#include "social/ranking/requests/RankingPackets.h"

void ClickEventRanking::OnClick() {
  if (_check_delayTime()) return;
  RankingPackets::SendRankingInfoByTerm(eScene::SCENE_EVENT_AQUA_RANKING, kTerm, "1");
  RankingPackets::SendRankingRewardItem(eScene::SCENE_EVENT_AQUA_RANKING, kTerm);
  SharedObject2::GetInstance()->g_EventAquaRanking = true;
  RankingPackets::SendRankingPrevReward(kTerm);
}
