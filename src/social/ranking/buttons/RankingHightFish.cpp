/*
 * Sends the boss fish request, whose answer RecvStageBossFishOK turns into rows.
 */
#include "social/ranking/buttons/RankingHightFish.h"

#include "social/ranking/requests/RankingPackets.h"

void RankingHightFish::OnClick() {
  if (_check_delayTime()) return;
  RankingPackets::SendRankingBossFish();
}
