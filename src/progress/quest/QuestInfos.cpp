/*
 * Loads the main-quest table into the static Questlist and answers lookups by world, stage and
 * number through an index. The index holds row positions, not rows, so loading clears the list,
 * appends the rows in file order and builds the index last. Code that changes Questlist in another
 * way has to call Reindex before the next lookup.
 */
#include "progress/quest/QuestInfos.h"

#include <optional>

#include "data/csv/GameTable.h"

namespace {

// One text for the three key fields; a row missing one of them gets none and never matches.
std::optional<std::string> KeyOf(const engine::OptString& world, const engine::OptString& stage,
                                 const engine::OptString& num) {
  if (!world || !stage || !num) return std::nullopt;
  std::string key = *world;
  // The separator keeps the fields apart: without it "1", "12", "3" and "11", "2", "3" would both
  // give "1123".
  key += '\0';
  key += *stage;
  key += '\0';
  key += *num;
  return key;
}

}  // namespace

void QuestInfos::SetTabel() {
  Questlist.clear();
  gametable::Read(quest_script, "mainquest");
  // An entry's position here is the column it is read from, so moving or inserting one shifts all
  // that follow. BC and AC stand at 8 and 9, the two positions the loop below singles out.
  engine::OptString QuestInfo::*const columns[] = {&QuestInfo::idx,
                                                   &QuestInfo::world,
                                                   &QuestInfo::stage,
                                                   &QuestInfo::stagename,
                                                   &QuestInfo::num,
                                                   &QuestInfo::name,
                                                   &QuestInfo::npcname,
                                                   &QuestInfo::npcnum,
                                                   &QuestInfo::BC,
                                                   &QuestInfo::AC,
                                                   &QuestInfo::condition,
                                                   &QuestInfo::comp_type,
                                                   &QuestInfo::comp_cond,
                                                   &QuestInfo::comp_num,
                                                   &QuestInfo::exp,
                                                   &QuestInfo::gold,
                                                   &QuestInfo::cash,
                                                   &QuestInfo::rewarditem,
                                                   &QuestInfo::rewardname,
                                                   &QuestInfo::rewardnum,
                                                   &QuestInfo::skip_price,
                                                   &QuestInfo::condition_icon,
                                                   &QuestInfo::m_RewardCoponID,
                                                   &QuestInfo::m_RewardCoponIDCnt};
  constexpr int kColumns = static_cast<int>(std::size(columns));
  gametable::ForEachRow(quest_script, 1, [&](const CSVRow& c) {
    QuestInfo q;
    for (int x = 0; x < kColumns; ++x) {
      // Only the two story texts turn "\n" into line breaks.
      q.*columns[x] = (x == 8 || x == 9) ? gametable::WithLineBreaks(c[x]) : c[x];
    }
    Questlist.push_back(std::move(q));
  });
  Reindex();
}

void QuestInfos::Reindex() {
  keys_.Clear();
  // Rows are added by ascending position, so the earlier of two rows with the same key is the one
  // to be found.
  for (std::size_t i = 0; i < Questlist.size(); ++i) {
    const QuestInfo& q = Questlist[i];
    if (auto key = KeyOf(q.world, q.stage, q.num)) keys_.Add(*key, i);
  }
}

QuestInfo* QuestInfos::GetMainQuestInfo(const std::string& world, const std::string& stage,
                                        const std::string& Qnum) {
  // All three texts are present here, so KeyOf returns a key and the dereference holds. The result
  // points into Questlist and dies when the list is cleared.
  const auto at = keys_.Find(*KeyOf(world, stage, Qnum));
  return at ? &Questlist[*at] : nullptr;
}

void QuestInfos::Reset() {
  Questlist.clear();
  keys_.Clear();
  WorldComplist.clear();
  EnableQuestlist.clear();
  EnableSubQuestlist.clear();
}
