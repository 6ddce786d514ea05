/*
 * Carries the calls of IRaids onward and keeps no state of its own: the raid list call goes to the
 * ClickRaidFishListBtn component on the button, and the Send methods pass their arguments
 * unchanged to the function of the same name in RaidPackets.
 */
#include "progress/raid/RaidSubsystem.h"

#include "core/ui/SceneLookup.h"
#include "progress/raid/ClickRaidFishListBtn.h"
#include "progress/raid/RaidPackets.h"

void RaidSubsystem::SetRaidListInMenu(engine::GameObject& raidButton) {
  // A button object without the component gives null here, and the list call is skipped.
  if (auto* raids = scenelookup::RequiredComponent<ClickRaidFishListBtn>(raidButton, "ClickRaidFishListBtn"))
    raids->SetRaidListInMenu();
}

void RaidSubsystem::SendRaidInit(const std::string& fishHP, const std::string& fishSeq) {
  RaidPackets::SendRaidInit(fishHP, fishSeq);
}

void RaidSubsystem::SendRaidDealValue(const std::string& dealValue, const std::string& friendRaidFishSeq) {
  RaidPackets::SendRaidDealValue(dealValue, friendRaidFishSeq);
}

void RaidSubsystem::SendRaidCasting(int region, int stage, eScene sendScene, int castingTypeNum) {
  RaidPackets::SendRaidCasting(region, stage, sendScene, castingTypeNum);
}

void RaidSubsystem::SendRaidRewardList(const std::string& fishID) { RaidPackets::SendRaidRewardList(fishID); }

void RaidSubsystem::SendRaidInvite(const std::string& friendRaidFishSeq) {
  RaidPackets::SendRaidInvite(friendRaidFishSeq);
}
