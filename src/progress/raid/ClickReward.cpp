/*
 * Claims the stored raid's reward on a click, unless _check_delayTime() holds the click back.
 */
#include "progress/raid/ClickReward.h"

#include "platform/Log.h"
#include "progress/raid/RaidPackets.h"

void ClickReward::OnClick() {
  if (_check_delayTime()) return;
  engine::Log::Debug("=====================> m_RaidFishSeq : " + m_RaidFishSeq);
  RaidPackets::SendRaidReward(m_RaidFishSeq);
}
