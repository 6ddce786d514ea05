#pragma once
// The main-quest table ("mainquest", reloaded after every language change) and the server's
// quest lists. The lists are static and only ever emptied and refilled, so every holder of a
// reference sees the current content.
#include <string>
#include <vector>

#include "core/language/LocalTableSetter.h"
#include "core/records/EnableQuestInfo.h"
#include "core/records/QuestInfo.h"
#include "core/records/SubQuestInfo.h"
#include "core/util/FirstMatchIndex.h"
#include "data/csv/CSVReader.h"
#include "progress/quest/WorldComp.h"

class QuestInfos : public LocalTableSetter {
 public:
  CSVReader quest_script;

  /// Empties the table and reads it again, the header line skipped: columns 0 to 23 by
  /// position, line breaks in the two story texts.
  void SetTabel() override;

  static std::vector<QuestInfo>& GetQuestList() { return Questlist; }
  /// The first row of the file whose world, stage and number equal the three texts exactly, or
  /// null. Valid until the table is read again.
  static QuestInfo* GetMainQuestInfo(const std::string& world, const std::string& stage,
                                     const std::string& Qnum);

  static inline std::vector<QuestInfo> Questlist;
  static inline std::vector<WorldComp> WorldComplist;
  static inline std::vector<EnableQuestInfo> EnableQuestlist;
  static inline std::vector<SubQuestInfo> EnableSubQuestlist;

  /// Indexes the rows of Questlist as they stand (the loader does it after reading them).
  static void Reindex();
  /// Empties the table and the lists.
  static void Reset();

 private:
  static inline FirstMatchIndex keys_;
};
