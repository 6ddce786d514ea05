#pragma once
// What the lower layers may ask of the quests.
// Filled by subsystem 13; changed only by it.
#include <optional>
#include <string>
#include <vector>

#include "core/interfaces/Subsystems.h"
#include "core/records/EnableQuestInfo.h"
#include "core/records/QuestInfo.h"
#include "core/records/SubQuestInfo.h"
#include "core/records/eScene.h"

class IQuests {
 public:
  static constexpr const char* kName = "IQuests";
  static constexpr int kSubsystem = 13;
  virtual ~IQuests() = default;

  /// Per frame: shows the first queued quest completion when no completion popup is open.
  /// Nothing when unavailable.
  virtual void CheckCompQuest() { Subsystems::Skipped(this, "IQuests.CheckCompQuest"); }
  /// The main quests in progress, in the server's order; empty when unavailable.
  virtual std::vector<EnableQuestInfo> EnableQuestlist() {
    Subsystems::Skipped(this, "IQuests.EnableQuestlist");
    return {};
  }
  /// The first main-quest table row of that world, stage and number; none when the table has
  /// none, and when unavailable.
  virtual std::optional<QuestInfo> GetMainQuestInfo(const std::string& world, const std::string& stage,
                                                    const std::string& Qnum) {
    Subsystems::Skipped(this, "IQuests.GetMainQuestInfo", world, stage, Qnum);
    return std::nullopt;
  }
  /// Reports progress of main quest `questid` ("quest_exec") after storing `scene` in
  /// SharedObject2::SendScene. Nothing when unavailable.
  virtual void SendQuestExec(eScene scene, int questid, const std::string& region_stage) {
    Subsystems::Skipped(this, "IQuests.SendQuestExec", scene, questid, region_stage);
  }
  /// The daily quests in progress, in the server's order; empty when unavailable.
  virtual std::vector<SubQuestInfo> EnableSubQuestlist() {
    Subsystems::Skipped(this, "IQuests.EnableSubQuestlist");
    return {};
  }
  /// Reports progress of daily quest `questSeq` ("quest_exec"). Nothing when unavailable.
  virtual void SendSubQuestExec(int questSeq, const std::string& region_stage) {
    Subsystems::Skipped(this, "IQuests.SendSubQuestExec", questSeq, region_stage);
  }

  /// Reports an event that completes quests of type `quest_comptype` (with `IsCondition`, only
  /// those whose condition is `quest_cond`). Nothing when unavailable.
  virtual void QuestExec(const std::string& quest_comptype, bool IsCondition, const std::string& quest_cond) {
    Subsystems::Skipped(this, "IQuests.QuestExec", quest_comptype, IsCondition, quest_cond);
  }

  // For the fishing scene.
  /// Fills the fishing scene's quest buttons. Nothing when unavailable.
  virtual void SetQuestIcon() { Subsystems::Skipped(this, "IQuests.SetQuestIcon"); }
  /// Per frame: opens the next-quest popup of a newly recorded main quest once it is due. Nothing
  /// when unavailable.
  virtual void CheckNextQuest() { Subsystems::Skipped(this, "IQuests.CheckNextQuest"); }
  /// Slides the fishing scene's quest panel in or out. Nothing when unavailable.
  virtual void QuestButtonMove() { Subsystems::Skipped(this, "IQuests.QuestButtonMove"); }
  /// Opens the quest popup of main quest `world`/`stage`/`num` with its progress. Nothing when
  /// unavailable.
  virtual void ShowMainQuest(const std::string& world, const std::string& stage, const std::string& num) {
    Subsystems::Skipped(this, "IQuests.ShowMainQuest", world, stage, num);
  }
  /// Asks for the quests in progress ("quest_in_progress"); nothing during the tutorial, and when
  /// unavailable.
  virtual void SendQuestInfo() { Subsystems::Skipped(this, "IQuests.SendQuestInfo"); }

  /// What an empty slot answers: each operation's default above, logged once.
  static IQuests& StandIn() { return Subsystems::StandIn<IQuests>(); }
};
