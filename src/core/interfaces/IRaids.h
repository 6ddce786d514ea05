#pragma once
// What the lower layers may ask of the raids.
// Filled by subsystem 13; changed only by it.
#include <string>

#include "core/interfaces/Subsystems.h"
#include "core/records/eScene.h"
#include "platform/GameObject.h"

class IRaids {
 public:
  static constexpr const char* kName = "IRaids";
  static constexpr int kSubsystem = 13;
  virtual ~IRaids() = default;

  /// Opens the main menu's super-raid list through its raid button `raidButton`. Nothing when
  /// unavailable.
  virtual void SetRaidListInMenu(engine::GameObject& raidButton) {
    Subsystems::Skipped(this, "IRaids.SetRaidListInMenu", raidButton);
  }

  // For the fishing session's casting answer during a raid alarm.
  /// Reports a super-raid fish's full hit points ("super_raid_init"). Nothing when unavailable.
  virtual void SendRaidInit(const std::string& fishHP, const std::string& fishSeq) {
    Subsystems::Skipped(this, "IRaids.SendRaidInit", fishHP, fishSeq);
  }
  /// Reports the damage a fight dealt to a raid fish ("super_raid_deal"). Nothing when unavailable.
  virtual void SendRaidDealValue(const std::string& dealValue, const std::string& friendRaidFishSeq) {
    Subsystems::Skipped(this, "IRaids.SendRaidDealValue", dealValue, friendRaidFishSeq);
  }
  /// Sends the cast during a raid alarm ("super_raid_casting"), answered to `sendScene`. Nothing
  /// when unavailable.
  virtual void SendRaidCasting(int region, int stage, eScene sendScene, int castingTypeNum) {
    Subsystems::Skipped(this, "IRaids.SendRaidCasting", region, stage, sendScene, castingTypeNum);
  }

  // For the stage-select screen's raid rewards button.
  /// Asks for the possible rewards of raid fish `fishID` ("raid_reward_list"). Nothing when
  /// unavailable.
  virtual void SendRaidRewardList(const std::string& fishID) {
    Subsystems::Skipped(this, "IRaids.SendRaidRewardList", fishID);
  }

  // For the failed-landing screen's give-up.
  /// Invites friends to the super raid on fish `friendRaidFishSeq` ("super_raid_invite"). Nothing
  /// when unavailable.
  virtual void SendRaidInvite(const std::string& friendRaidFishSeq) {
    Subsystems::Skipped(this, "IRaids.SendRaidInvite", friendRaidFishSeq);
  }

  /// What an empty slot answers: each operation's default above, logged once.
  static IRaids& StandIn() { return Subsystems::StandIn<IRaids>(); }
};
