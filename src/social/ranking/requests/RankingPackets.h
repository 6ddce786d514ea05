#pragma once
// The ranking scene's requests. The term and record rankings remember the screen that asked.
#include <string>

#include "core/records/eScene.h"

class RankingPackets {
 public:
  /// "ranking_curr": one page of the term ranking ("term", "page", "char_id", the id last).
  static void SendRankingInfoByTerm(eScene scene, const std::string& term, const std::string& page);
  /// "ranking_curr_prize": the term's prizes ("term", "char_id").
  static void SendRankingRewardItem(eScene scene, const std::string& term);
  /// "ranking_prev_reward": whether the previous term left a reward; the asking screen is kept.
  static void SendRankingPrevReward(const std::string& term);
  /// "ranking_prev": one page of the previous week's final standings ("char_id", "term" "week",
  /// "page"); the asking screen is kept.
  static void SendRankingPrev(const std::string& page);
  /// "ranking": a record ranking ("char_id", "type", "fish_id", "dur", "page").
  static void SendRankingInfo(eScene scene, const std::string& type, const std::string& fishID,
                              const std::string& dur, const std::string& page);
  /// "stage_boss_fish": the boss fish of the stages.
  static void SendRankingBossFish();
};
