#pragma once
// The super-raid requests. Only the raid cast names an asking screen.
#include <string>

#include "core/records/eScene.h"

class RaidPackets {
 public:
  static void SendSuperRaidList();  ///< "super_raid_list" with "char_id"
  /// "super_raid_info" with "char_id" and "super_raid_seq" `seq`, sent unchecked.
  static void SendSuperRaidRecordList(const std::string& seq);
  /// "super_raid_join" with "char_id" and "super_raid_seq" (`g_FriendRaidFishSeq`).
  static void SendSuperRaidJoin();
  /// "super_raid_bait_list" with "fish_id" only: no "char_id".
  static void SendRaidBaitInfo(const std::string& fishID);
  /// "super_raid_casting" for `sendScene` with "char_id", "region_id", "stage_id" and
  /// "casting_type" in decimal.
  static void SendRaidCasting(int region, int stage, eScene sendScene, int castingTypeNum);
  /// "super_raid_init" with "char_id", "max_hp" and "super_raid_seq".
  static void SendRaidInit(const std::string& fishHP, const std::string& fishSeq);
  /// "super_raid_deal" with "char_id", "deal" and "super_raid_seq".
  static void SendRaidDealValue(const std::string& dealValue, const std::string& friendRaidFishSeq);
  /// "super_raid_invite" with "char_id" and "super_raid_seq".
  static void SendRaidInvite(const std::string& friendRaidFishSeq);
  /// "super_raid_reward" with "char_id" and "super_raid_seq"; the seq goes to the debug log first,
  /// and an empty one sends nothing.
  static void SendRaidReward(const std::string& seq);
  /// "raid_reward_list" with "char_id" and "fish_id".
  static void SendRaidRewardList(const std::string& fishID);
};
