#pragma once
// The fishing session's requests: the map's stage list, entering a stage, the cast, the end of
// a fight, the paid retry, selling the landed fish, giving up a nibble and the fishing scene's
// combined status. Each builds one request through PacketSender and returns at once.
#include <string>

#include "core/records/eScene.h"

class FishingPackets {
 public:
  static void SendStageInfo();  ///< "region_info", "region_id" before "char_id"
  /// "enter_stage"; also remembers the region and stage, and whether it is the first tutorial stage.
  static void SendStageSelect(int region, int stage, eScene scene);
  /// "casting"; "weather" from the current stage's weather ("" outside sunny, rain and snow).
  static void SendCasting(bool autocasting, int region, int stage, eScene sendScene, int castingTypeNum);
  /// "retry" of the fish `seq` (its decimal sequence text). A text that is no decimal number is
  /// logged and nothing is sent; false then.
  static bool SendRetry(const std::string& seq);
  /// "fishing_done" of the hooked fish; sets the request-side fishing state first.
  static void SendLanding(const std::string& Success);
  /// The boss form of "fishing_done", with the fish's remaining hit points.
  static void SendLandingBoss(const std::string& Success, const std::string& bossFishLife);
  static void SendSellFish(const std::string& seq);  ///< "sell_fish"
  static void SendNibbleGiveUp();                    ///< "giveup_nibble"
  static void SendIngameCombined();                  ///< "combined", "commands" before "char_id"
};
