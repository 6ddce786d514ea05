/*
 * Checks how QuestInfos reads mainquest.csv into rows, finds them by world, stage and number, and
 * refills them when the language changes. The tests write a table into temporary folders, start
 * the component so that it loads the file, and query the static list and lookup. The last test
 * reads the sample tables of each language instead.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/language/LocalHelper.h"
#include "core/language/LocalTableList.h"
#include "data/TableFixture.h"
#include "progress/quest/QuestInfos.h"

using engine::OptString;

namespace {

// One table line of `cells` cells: the key in columns 1, 2 and 4, column x holding "c<x>" unless
// `set` gives it.
std::string Line(const std::string& world, const std::string& stage, const std::string& num,
                 std::map<int, std::string> set = {}, int cells = 24) {
  // try_emplace does not replace an entry that is already there, so a cell given in `set` wins
  // over the key arguments.
  set.try_emplace(1, world);
  set.try_emplace(2, stage);
  set.try_emplace(4, num);
  std::string line;
  // For key 1, 1, 2 with {0, "12"} the line starts 12,1,1,c3,2,c5. Fewer or more cells than 24
  // make a short or an overlong row.
  for (int x = 0; x < cells; ++x) {
    if (x) line += ',';
    line += set.count(x) ? set[x] : "c" + std::to_string(x);
  }
  return line + "\n";
}

class QuestInfosTest : public testenv::TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    UseTempFolders();
  }
  // The file has to exist before the component starts, because the start reads it.
  void Load(const std::string& lines) {
    WriteDoc("en", "mainquest.csv", std::string(kHeader) + "\n" + lines);
    Start<QuestInfos>();
  }
  static constexpr const char* kHeader = "idx,world,stage,header,is,never,read";
};

TEST_F(QuestInfosTest, AHeaderOnlyTableHasNoQuests) {
  WriteDoc("en", "mainquest.csv", kHeader);
  Start<QuestInfos>();
  EXPECT_TRUE(QuestInfos::GetQuestList().empty());
  EXPECT_EQ(QuestInfos::GetMainQuestInfo("idx", "world", "is"), nullptr);  // the header is no row
  EXPECT_EQ(QuestInfos::GetMainQuestInfo("1", "1", "1"), nullptr);
}

TEST_F(QuestInfosTest, CellsAreTakenByPositionAndTheFirstOfTwoKeysWins) {
  // Row 11 has 30 cells and row 12 only 20. Row 13 repeats the key of row 11, and row 14 differs
  // from it by the stage text "02".
  Load(Line("1", "1", "1", {{0, "11"}, {8, "Before\\nyou go"}, {9, "After\\nall"}, {10, "Keep\\nthis"}}, 30) +
       Line("1", "1", "2", {{0, "12"}}, 20) + Line("1", "1", "1", {{0, "13"}}) +
       Line("1", "02", "1", {{0, "14"}}));
  const QuestInfo* first = QuestInfos::GetMainQuestInfo("1", "1", "1");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->idx, OptString("11"));
  // The table holds a backslash and an n. BC and AC turn the pair into a real line break, while
  // condition keeps both characters.
  EXPECT_EQ(first->BC, OptString("Before\nyou go"));
  EXPECT_EQ(first->AC, OptString("After\nall"));
  EXPECT_EQ(first->condition, OptString("Keep\\nthis"));
  EXPECT_EQ(first->comp_type, OptString("c11"));
  EXPECT_EQ(first->comp_cond, OptString("c12"));
  EXPECT_EQ(first->m_RewardCoponIDCnt, OptString("c23"));  // cells 24 to 29 are dropped
  // Progress fields have no column in the table and start unset.
  EXPECT_FALSE(first->level);
  EXPECT_FALSE(first->success);

  const QuestInfo* shortRow = QuestInfos::GetMainQuestInfo("1", "1", "2");
  ASSERT_NE(shortRow, nullptr);
  EXPECT_EQ(shortRow->rewardnum, OptString("c19"));
  // Cells 20 to 23 do not exist in this row, so their fields stay unset and do not become empty
  // texts.
  for (const OptString& unset : {shortRow->skip_price, shortRow->condition_icon, shortRow->m_RewardCoponID,
                                 shortRow->m_RewardCoponIDCnt})
    EXPECT_FALSE(unset);

  // Keys are exact texts.
  EXPECT_EQ(QuestInfos::GetMainQuestInfo("1", "2", "1"), nullptr);
  ASSERT_NE(QuestInfos::GetMainQuestInfo("1", "02", "1"), nullptr);
  EXPECT_EQ(QuestInfos::GetMainQuestInfo("1", "02", "1")->idx, OptString("14"));
  // The rows in file order, the line after the final line break too.
  ASSERT_GE(QuestInfos::GetQuestList().size(), 4u);
  // The row with the repeated key stays in the list, although the lookup returns row 11.
  EXPECT_EQ(QuestInfos::GetQuestList()[2].idx, OptString("13"));
}

TEST_F(QuestInfosTest, AReloadAfterALanguageChangeDropsMergedProgress) {
  // Same key in both languages, with the name in column 5 telling them apart.
  WriteDoc("kr", "mainquest.csv", "h\n" + Line("1", "1", "1", {{5, "첫 낚시"}}));
  Load(Line("1", "1", "1", {{5, "First Catch"}}));
  std::vector<QuestInfo>& list = QuestInfos::GetQuestList();
  QuestInfo* row = QuestInfos::GetMainQuestInfo("1", "1", "1");
  ASSERT_NE(row, nullptr);
  row->success = "Y";
  row->curr_num = "1";

  // The language has to be switched before SetLocalTabel, which loads the tables for the language
  // set at that time.
  LocalHelper::langIDX = RESOURCE_IDX::DOC_KR;
  LocalTableList::Active().SetLocalTabel();
  EXPECT_EQ(&list, &QuestInfos::GetQuestList());  // the same list, refilled
  // Looked up again, because the refill replaced the rows the old pointer referred to.
  row = QuestInfos::GetMainQuestInfo("1", "1", "1");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->name, OptString("첫 낚시"));
  EXPECT_FALSE(row->success);
  EXPECT_FALSE(row->curr_num);
}

// The sample table of every language holds map 1's first quests as the guided tutorials read them.
using SampleQuestTables = testenv::TableTest;
TEST_F(SampleQuestTables, HoldTheFirstStagesQuests) {
  for (LOCAL_LANGUAGE language : kSampleLanguages) {
    SCOPED_TRACE(EnumName(language));
    UseSampleLanguage(language);
    // A new component for each language; the step after it lets it load that language's table.
    engine::GameObject::Create("SceneManager")->AddComponent<QuestInfos>();
    Step();
    const QuestInfo* first = QuestInfos::GetMainQuestInfo("1", "1", "1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->idx, OptString("1"));
    EXPECT_EQ(first->comp_type, OptString("8"));
    // The cell's text "NULL" is kept as it is and not turned into an unset value.
    EXPECT_EQ(first->comp_cond, OptString("NULL"));
    for (const char* num : {"2", "3", "4", "5"})
      EXPECT_NE(QuestInfos::GetMainQuestInfo("1", "1", num), nullptr);
    EXPECT_NE(QuestInfos::GetMainQuestInfo("1", "2", "1"), nullptr);
  }
}

}  // namespace
