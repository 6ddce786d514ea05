#pragma once
// The daily quests of "dailyquest", reloaded after every language change.
#include <memory>
#include <string>
#include <vector>

#include "core/language/LocalTableSetter.h"
#include "core/records/QuestInfo.h"
#include "core/util/FirstMatchIndex.h"
#include "data/csv/CSVReader.h"

class DailyQuests : public LocalTableSetter {
 public:
  CSVReader reader;

  /// Empties the list and reads it again: columns 0 to 13 into idx, name, npcname, BC (with
  /// line breaks), condition, level, comp_type, comp_cond, comp_num, exp, gold, cash,
  /// skip_price, condition_icon.
  void SetTabel() override;

  /// The first quest whose idx equals `quest_id`, or null.
  static std::shared_ptr<const QuestInfo> GetQuestInfo(const std::string& quest_id) {
    return Questlist.Find(quest_id);
  }
  /// The same row, writable: the daily popup merges the server's entry into it, so the next look
  /// shows the server's count. Null when there is none.
  static QuestInfo* GetWritableQuestInfo(const std::string& quest_id) {
    return Questlist.FindWritable(quest_id);
  }
  static std::shared_ptr<const std::vector<QuestInfo>> GetQuestList() { return Questlist.rows(); }

  static void ResetForTests() { Questlist.Clear(); }

 private:
  static inline KeyedRows<QuestInfo, engine::OptString> Questlist{&QuestInfo::idx};
};
