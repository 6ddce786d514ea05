#pragma once
// The answers to the five quest requests: the server's lists rebuilt, its progress merged into
// the main-quest table, a newly succeeded main quest queued for its popup, the claim's reward.
#include <string>

#include "net/dispatch/DispatchTable.h"
#include "progress/quest/WorldComp.h"

namespace questanswers {

void RecvQuestProgressOK(const PacketReply& r);   ///< "quest_in_progress_ok"
void RecvQuestStageOK(const PacketReply& r);      ///< "quest_stage_ok"
void RecvStageQuestListOK(const PacketReply& r);  ///< "quest_list_ok"
void RecvQuestExecOK(const PacketReply& r);       ///< "quest_exec_ok"
void RecvQuestCompleteOK(const PacketReply& r);   ///< "quest_complete_ok"

/// Region order, then stage number: negative, zero or positive. A stage that is not a decimal
/// number comes after the numbered stages of its region.
int SortQuest(const WorldComp& i1, const WorldComp& i2);
/// The region's place in "1", "2", "3", "4", "101", "102", "5", "6"; 10000 for any other.
int GetRegionSortIdx(const std::string& strRegion);

void Bind();

}  // namespace questanswers
