#pragma once
// The five quest requests. The progress and stage-count requests are not sent while the
// tutorial runs.
#include <string>

#include "core/records/eScene.h"

class QuestPackets {
 public:
  static void SendQuestInfo();   ///< "quest_in_progress"
  static void SendQuestStage();  ///< "quest_stage"
  /// "quest_list": the quests of one stage, with the server's progress.
  static void SendStageQuestInfo(const std::string& region, const std::string& stage);
  /// "quest_exec" for main quest `questid`, its answer acted on for `scene`. The region and stage
  /// sent are always where the player fishes now: `region_stage` is not read.
  static void SendQuestExec(eScene scene, int questid, const std::string& region_stage);
  /// "quest_exec" for daily quest `questseq`; the region and stage as for a main quest.
  static void SendSubQuestExec(int questseq, const std::string& region_stage);
  /// "quest_complete": claims (`immediate` "N") or finishes at once ("Y") a main quest
  /// (`main_yn` "Y", by `quest_id`) or a daily one (by `quest_seq`).
  static void SendReword(int quest_id, int quest_seq, const std::string& main_yn,
                         const std::string& immediate);

  /// "<map>_<stage>" of the fishing scene.
  static std::string CurrentRegionStage();
};
