#pragma once
// Fills IRaids: the main menu's raid list opened through its raid button, and the raid
// reports the fishing scene sends.
#include "core/interfaces/IRaids.h"

class RaidSubsystem final : public IRaids {
 public:
  void SetRaidListInMenu(engine::GameObject& raidButton) override;
  void SendRaidInit(const std::string& fishHP, const std::string& fishSeq) override;
  void SendRaidDealValue(const std::string& dealValue, const std::string& friendRaidFishSeq) override;
  void SendRaidCasting(int region, int stage, eScene sendScene, int castingTypeNum) override;
  void SendRaidRewardList(const std::string& fishID) override;
  void SendRaidInvite(const std::string& friendRaidFishSeq) override;
};
