/*
 * Forwards the IQuests calls to the static quest classes and keeps no state of its own. Lists and
 * table rows leave as copies, so callers neither change the shared data nor hold on to it.
 */
#include "progress/quest/QuestSubsystem.h"

#include "progress/quest/NextQuestPopup.h"
#include "progress/quest/QuestExec.h"
#include "progress/quest/QuestInfos.h"
#include "progress/quest/QuestPackets.h"
#include "progress/quest/buttons/IconQuestShow.h"
#include "progress/quest/buttons/QuestButtons.h"
#include "progress/quest/popups/CompQuestPopup.h"

void QuestSubsystem::CheckCompQuest() { CompQuestPopup::CheckCompQuest(); }

// The copy is a snapshot: it stays whole when the list is refilled, but doesn't show the new
// content.
std::vector<EnableQuestInfo> QuestSubsystem::EnableQuestlist() { return QuestInfos::EnableQuestlist; }

std::optional<QuestInfo> QuestSubsystem::GetMainQuestInfo(const std::string& world, const std::string& stage,
                                                          const std::string& Qnum) {
  // The pointer is valid only until the table is read again, hence the copy; an unknown key gives
  // nullopt.
  const QuestInfo* row = QuestInfos::GetMainQuestInfo(world, stage, Qnum);
  return row ? std::optional<QuestInfo>(*row) : std::nullopt;
}

void QuestSubsystem::SendQuestExec(eScene scene, int questid, const std::string& region_stage) {
  QuestPackets::SendQuestExec(scene, questid, region_stage);
}

std::vector<SubQuestInfo> QuestSubsystem::EnableSubQuestlist() { return QuestInfos::EnableSubQuestlist; }

void QuestSubsystem::SendSubQuestExec(int questSeq, const std::string& region_stage) {
  QuestPackets::SendSubQuestExec(questSeq, region_stage);
}

// Inside this class the plain name QuestExec finds this method, so the class needs the leading
// "::". Passing *this makes the reports come back through the interface.
void QuestSubsystem::QuestExec(const std::string& quest_comptype, bool IsCondition,
                               const std::string& quest_cond) {
  ::QuestExec::Report(quest_comptype, IsCondition, quest_cond, *this);
}

void QuestSubsystem::SetQuestIcon() { QuestButtons::SetQuestIcon(); }

void QuestSubsystem::CheckNextQuest() { NextQuestPopup::CheckNextQuest(); }

void QuestSubsystem::QuestButtonMove() { QuestButtons::QuestButtonMove(); }

void QuestSubsystem::ShowMainQuest(const std::string& world, const std::string& stage,
                                   const std::string& num) {
  IconQuestShow::ShowMainQuest(world, stage, num);
}

void QuestSubsystem::SendQuestInfo() { QuestPackets::SendQuestInfo(); }
