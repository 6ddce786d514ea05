/*
 * Checks which quests are reported for a landed fish, and in what order. One part calls Met
 * directly with a fixed catch and a table of types and values. The other fills a FakeProgress with
 * quests, runs Main, Daily, Friend or Kept, and reads the outcome back from the packet list of
 * SharedObject2. That list belongs to a singleton, so the fixture empties it around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "fishing/fight/results/LandingQuests.h"
#include "support/fakes/FakeProgress.h"

namespace {

using L = LandingQuests;

/// Fish 12, category 3, rarity 3, grade 3, on map 2 stage 4 in the rain.
L::Catch Landed() {
  return L::Catch{.fishIndex = "12",
                  .category = "3",
                  .rarity = 3,
                  .grade = 3,
                  .mapId = "2",
                  .stage = "4",
                  .weather = "rain"};
}

class LandingQuestsTest : public ::testing::Test {
 protected:
  void SetUp() override { SharedObject2::GetInstance()->m_SendPacketList.clear(); }
  void TearDown() override { SharedObject2::GetInstance()->m_SendPacketList.clear(); }

  /// A main quest in progress of type `type` on `region`/`stage` whose table row holds `cond`.
  void MainQuest(const std::string& id, const std::string& type, const std::string& cond,
                 const std::string& region = "2", const std::string& stage = "4") {
    // The number comes from the table's size before the row is added, so the first quest gets "1"
    // and the second "2". The list entry and its row share region, stage and number, which keeps
    // two quests on one stage apart.
    const std::string num = std::to_string(quests.mainQuests.size() + 1);
    quests.enableQuests.push_back(EnableQuestInfo{
        .quest_id = id, .region_id = region, .stage_id = stage, .quest_num = num, .comp_type = type});
    QuestInfo row;
    row.world = region;
    row.stage = stage;
    row.num = num;
    row.comp_cond = cond;
    quests.mainQuests.push_back(row);
  }
  void DailyQuest(const std::string& seq, const std::string& type, const std::string& cond,
                  const std::string& success = "N") {
    // A daily quest carries its own condition and needs no table row. Its region "9_9" differs
    // from the catch's "2_4", so a report shows that no stage check was made.
    quests.enableSubQuests.push_back(SubQuestInfo{
        .quest_seq = seq, .comp_type = type, .comp_cond = cond, .success = success, .region_stage = "9_9"});
  }
  /// The quest reports sent, in order: "<id> <region_stage>" or "daily <seq> <region_stage>".
  static std::vector<std::string> Reports() {
    std::vector<std::string> out;
    for (const PacketData& p : SharedObject2::GetInstance()->m_SendPacketList)
      if (p.m_ReqID == "quest_exec") out.push_back(p.m_PackData);
    return out;
  }

  testenv::FakeProgress quests;
};

TEST(LandingQuestConditions, EachTypeTestsItsOwnPartOfTheCatch) {
  const L::Catch c = Landed();
  // Each row holds a type, a value and whether main and daily quests count it as met. "NULL" is
  // accepted for types 8, 14 and 18, but for type 10 on the daily list only. Fish "12" does not
  // match "012". Type 13 needs map and stage: "2_4_1" passes on its first two parts, while "24"
  // has no separator and fails.
  const struct {
    const char* type;
    const char* value;
    bool main, daily;
  } cases[] = {
      {"8", "12", true, true},       {"8", "NULL", true, true},    {"8", "13", false, false},
      {"8", "012", false, false},    {"9", "3", true, true},       {"9", "4", false, false},
      {"9", "Dragon", false, false},  // the category's number, never its name
      {"10", "3", true, true},       {"10", "2", true, true},      {"10", "4", false, false},
      {"10", "NULL", false, true},   {"10", "", false, false},     {"11", "3", true, true},
      {"11", "4", false, false},     {"11", "NULL", false, false}, {"11", "x1", false, false},
      {"12", "rain", true, true},    {"12", "Rain", false, false}, {"13", "2_4", true, true},
      {"13", "2_5", false, false},   {"13", "3_4", false, false},  {"13", "24", false, false},
      {"13", "2_4_1", true, true},   {"13", "_", false, false},    {"18", "12", true, true},
      {"18", "NULL", true, true},    {"18", "7", false, false},    {"7", "12", false, false},
      {"", "12", false, false},      {"14", "12", true, true},     {"14", "NULL", true, true},
      {"14", "13", false, false},    {"15", "3", true, true},      {"15", "4", false, false},
      {"16", "3", true, true},       {"16", "4", false, false},    {"16", "NULL", false, false},
      {"17", "3", true, true},       {"17", "4", false, false},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(L::Met(k.type, k.value, c, L::List::Main), k.main) << k.type << " \"" << k.value << "\" main";
    EXPECT_EQ(L::Met(k.type, k.value, c, L::List::Daily), k.daily)
        << k.type << " \"" << k.value << "\" daily";
  }
}

// Only the grade moves while the rarity stays 3, which ties type 10 to the grade. With the value
// "3", grades 1 and 2 fail and 3 to 5 pass.
TEST(LandingQuestConditions, GradeTenMeetsItsValueAndEveryGradeAbove) {
  L::Catch c = Landed();
  for (int grade = 1; grade <= 5; ++grade) {
    c.grade = grade;
    EXPECT_EQ(L::Met("10", "3", c, L::List::Main), grade >= 3) << grade;
  }
}

TEST_F(LandingQuestsTest, MainQuestsOfTypesEightToTwelveCountOnlyOnTheirOwnStage) {
  MainQuest("101", "8", "12");
  MainQuest("102", "8", "12", "2", "5");
  MainQuest("103", "12", "rain", "1", "4");
  MainQuest("104", "13", "2_4", "7", "7");  // the value decides, not where the quest lives
  MainQuest("105", "9", "3");
  MainQuest("106", "3", "12");  // not a landing type
  L::Main(Landed(), quests);
  EXPECT_EQ(Reports(), (std::vector<std::string>{"101 2_4", "104 7_7", "105 2_4"}));
}

// Quest 7 passes through the daily rule for "NULL" at type 10, while 8 fails because type 11 has
// no such rule. Quest 9 fits the fish, but Daily leaves type 18 out.
TEST_F(LandingQuestsTest, DailyQuestsUseTheirOwnValueSkipDoneOnesAndAreSentWithTheirRegion) {
  DailyQuest("5", "8", "12");
  DailyQuest("6", "8", "12", "Y");
  DailyQuest("7", "10", "NULL");
  DailyQuest("8", "11", "NULL");
  DailyQuest("9", "18", "12");
  L::Daily(Landed(), quests);
  EXPECT_EQ(Reports(), (std::vector<std::string>{"daily 5 9_9", "daily 7 9_9"}));
}

// The catch meets both entries of each quest, so the single report is due to the repeated id and
// not to a failed condition. The daily report leads because Daily is called first.
TEST_F(LandingQuestsTest, AQuestListedTwiceIsReportedOncePerLanding) {
  MainQuest("101", "8", "12");
  MainQuest("101", "9", "3");
  DailyQuest("5", "8", "12");
  DailyQuest("5", "9", "3");
  L::Daily(Landed(), quests);
  L::Main(Landed(), quests);
  EXPECT_EQ(Reports(), (std::vector<std::string>{"daily 5 9_9", "101 2_4"}));
  // A later landing reports it again: the main quest stays in the list.
  L::Main(Landed(), quests);
  EXPECT_EQ(Reports().size(), 3u);
}

TEST_F(LandingQuestsTest, AQuestWithoutATableRowOrANumberIdIsNotReported) {
  MainQuest("101", "8", "12");
  // The list entry keeps number "1" while its row now says "99", so no row matches. Quest x gets
  // number "2" with a matching row, which leaves its id as the reason it is skipped.
  quests.mainQuests.back().num = "99";
  MainQuest("x", "8", "12");
  DailyQuest("", "8", "12");
  L::Main(Landed(), quests);
  L::Daily(Landed(), quests);
  EXPECT_TRUE(Reports().empty());
}

// The daily quests are added first, yet the main report leads, so the order comes from Friend
// itself. Quest 103 has the right type but asks for fish 13.
TEST_F(LandingQuestsTest, TheFriendAquariumChecksOnlyTypeEighteenMainFirst) {
  DailyQuest("5", "18", "NULL");
  DailyQuest("6", "18", "12", "Y");
  DailyQuest("7", "8", "12");
  MainQuest("101", "18", "12", "1", "1");  // no stage check
  MainQuest("102", "8", "12");
  MainQuest("103", "18", "13");
  L::Friend(Landed(), quests);
  EXPECT_EQ(Reports(), (std::vector<std::string>{"101 1_1", "daily 5 9_9"}));
}

TEST_F(LandingQuestsTest, KeepingChecksTypesFourteenToSeventeenOnAnyStageMainFirst) {
  DailyQuest("5", "16", "3");
  DailyQuest("6", "17", "1", "Y");  // done: never reported
  DailyQuest("7", "8", "12");       // a landing type
  MainQuest("101", "14", "NULL", "1", "1");
  MainQuest("102", "16", "4");  // grade 3 is below it
  MainQuest("103", "15", "3");
  L::Kept(Landed(), quests);
  EXPECT_EQ(Reports(), (std::vector<std::string>{"101 1_1", "103 2_4", "daily 5 9_9"}));
}

TEST_F(LandingQuestsTest, TheCatchReadsTheFishRecordAndWhereThePlayerFishes) {
  GameDataObject& data = *GameDataObject::GetInstance();
  data.m_iMapID = 3;
  data.m_iSelectedStage = 6;
  data.m_strStageWeather = "fog";
  cFishInfo fish;
  fish.m_iIndex = 40;
  fish.m_eCategoty = static_cast<eFishCategory>(5);
  fish.m_iRarity = 4;
  const L::Catch c = L::Of(fish, 2);
  EXPECT_EQ(c.fishIndex, "40");
  EXPECT_EQ(c.category, "5");
  EXPECT_EQ(c.rarity, 4);
  EXPECT_EQ(c.grade, 2);
  EXPECT_EQ(c.mapId, "3");
  EXPECT_EQ(c.stage, "6");
  EXPECT_EQ(c.weather, "fog");
  // The fixture does not reset GameDataObject, so the test does it here; map 3, stage 6 and the
  // fog would otherwise stay set for later tests. A failed EXPECT does not return, so these lines
  // still run.
  data.m_iMapID = -1;
  data.m_iSelectedStage = 1;
  data.m_strStageWeather.clear();
}

}  // namespace
