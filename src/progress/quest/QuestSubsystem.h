#pragma once
// Fills IQuests: the quest lists, the main-quest table, the reports, the completion and
// next-quest popups and the fishing scene's quest buttons.
#include "core/interfaces/IQuests.h"

class QuestSubsystem final : public IQuests {
 public:
  void CheckCompQuest() override;
  std::vector<EnableQuestInfo> EnableQuestlist() override;
  std::optional<QuestInfo> GetMainQuestInfo(const std::string& world, const std::string& stage,
                                            const std::string& Qnum) override;
  void SendQuestExec(eScene scene, int questid, const std::string& region_stage) override;
  std::vector<SubQuestInfo> EnableSubQuestlist() override;
  void SendSubQuestExec(int questSeq, const std::string& region_stage) override;
  void QuestExec(const std::string& quest_comptype, bool IsCondition, const std::string& quest_cond) override;
  void SetQuestIcon() override;
  void CheckNextQuest() override;
  void QuestButtonMove() override;
  void ShowMainQuest(const std::string& world, const std::string& stage, const std::string& num) override;
  void SendQuestInfo() override;
};
