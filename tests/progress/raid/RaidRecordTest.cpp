// The raid record window: the fish panel, the build passes, the countdown, the reward order and
// the reward claim.
#include <gtest/gtest.h>

#include "RaidFixture.h"
#include "core/globalfunc/GlobalFunc.h"
#include "platform/Log.h"
#include "platform/UIControls.h"
#include "progress/raid/ClickReward.h"
#include "progress/raid/RaidRewardOrder.h"
#include "progress/raid/SuperRaidRecordList.h"

namespace raidtest {
namespace {

// Feeds record answers to the raid's detail window and checks what it shows and sends. An answer
// fills the fish panel at once and queues rank and reward entries, which later frames build side
// by side, one of each per pass, behind a placeholder. Hit points come from the shared strings
// that the list's record button sets, while the time comes from the answer and then runs down on
// the window's own clock. The last test goes back to the raid list, where a claim is sent and its
// answer reloads that list.
const std::string kInfo = kRecordWindow + "/Panel_Raid_Info/";
const std::string kRankGrid = kRecordWindow + "/Window Root_Rank/Rank View/UIGrid";
const std::string kRewardGrid = kRecordWindow + "/Window Root_Rank/Reward View/UIGrid";
const std::string kLeftFake = kRecordWindow + "/Window Root_Rank/UIPanel (Window)/Left_Fake_List";
const std::string kTime = kRecordWindow + "/Background/Progress Bar_Time";

// The rank is "1" in each row, so the tests on row order check the order of the answer and not a
// sort by rank.
json Rank(const std::string& name, const std::string& deal) {
  return {{"rank", "1"},     {"deal", deal},    {"deal_cnt", "3"},
          {"char_id", name}, {"char_lvl", "9"}, {"friend_flag", "N"}};
}
json Reward(const std::string& type, const std::string& grade, const std::string& level,
            const std::string& id = "bait_004") {
  // Grade and level stay strings, which lets the sorting test pass values such as "" and "x".
  return {{"reward_type", type}, {"reward_id", id},  {"reward_qty", "1"},
          {"parts", "2"},        {"req_lvl", level}, {"item_grade", grade}};
}

class RaidRecord : public RaidTest {
 protected:
  void SetUp() override {
    RaidTest::SetUp();
    // The window takes its hit points from these two strings and not from the answer's "max_hp"
    // and "remain_hp", so they must be set before any Records call.
    so().g_RaidMaxHP = "5000";
    so().g_RaidCurHP = "3200";
  }
  static json Info(const std::string& remainSec = "65", const std::string& grade = "4",
                   const std::string& fishId = "1003") {
    // With "max_sec" at 130, the default 65 seconds fill exactly half of the time bar.
    return {{"super_raid_seq", "901"}, {"owner_id", "Mika"}, {"fish_id", fishId},       {"max_hp", "5000"},
            {"remain_hp", "3200"},     {"height", "88.5"},   {"weight", "7.5"},         {"grade", grade},
            {"rarity", "2"},           {"factor", "1.0"},    {"remain_sec", remainSec}, {"max_sec", "130"},
            {"enable_reward_yn", "Y"}, {"region_id", "1"},   {"stage_id", "1"},         {"time_limit", "8"},
            {"fish_class", "4"}};
  }
  void Records(const std::vector<json>& rank, const std::vector<json>& rewards, const json& info = Info()) {
    // The chum part goes with every answer; its "chum_id" supplies the bait name shown in the fish
    // panel.
    Answer("super_raid_info_ok",
           {{"rank", rank},
            {"reward_list", rewards},
            {"info", info},
            {"chum", {{"casting_type", "2"}, {"chum_id", "bait_004"}, {"item_grade", "1"}}}});
  }
  static SuperRaidRecordList& Window() { return *At(kRecordWindow)->GetComponent<SuperRaidRecordList>(); }
  static float TimeBar() { return At(kTime)->GetComponent<engine::UIProgressBar>()->value(); }
};

TEST_F(RaidRecord, TheAnswerFillsTheFishPanel) {
  Records({}, {});
  EXPECT_TRUE(ShownSelf(kRecordWindow));
  EXPECT_EQ(Text(kInfo + "Panel_First_person/Label_First_person"), "Mika");
  EXPECT_EQ(Text(kInfo + "Panel_Use_Gbait/Label_Use_Gbait"), GlobalFunc::GetItemNameByItemID("bait_004"));
  EXPECT_EQ(Text(kInfo + "Label_FishHeight"), "88.5");
  EXPECT_EQ(Text(kRecordWindow + "/Background/Label_FishName"), "Stone Cod");
  EXPECT_EQ(so().g_SuperRaidFishID, "1003");
  EXPECT_EQ(so().g_CurClickRaidFishGrade, "4");
  EXPECT_FALSE(ShownSelf(kInfo + "Sprite (superraid_icon_finish_s)"));
  EXPECT_TRUE(ShownSelf(kRecordWindow + "/Background/Button_Reward"));
  EXPECT_EQ(Text(kRecordWindow + "/Background/Progress Bar_Fish/Label_Max"), "5000");
  EXPECT_EQ(Text(kRecordWindow + "/Background/Progress Bar_Fish/Label_Now"), "3200");
  EXPECT_FLOAT_EQ(
      At(kRecordWindow + "/Background/Progress Bar_Fish")->GetComponent<engine::UIProgressBar>()->value(),
      0.64f);
  engine::GameObject* dummy = At(kInfo + "SuperRaid_Dummy");
  // This must stop the test if no model was made, because the next line reads the first child.
  ASSERT_EQ(dummy->childCount(), 1);
  // The name is kept as a copy, because the model itself is destroyed when the next fish replaces
  // it.
  const std::string first = dummy->GetChild(0)->name();

  // Grades by value; one outside "1".."5" keeps the sprite before it.
  for (const auto& [grade, sprite] : std::vector<std::pair<std::string, std::string>>{{"1", "grade_c"},
                                                                                      {"2", "grade_b"},
                                                                                      {"3", "grade_a"},
                                                                                      {"5", "grade_ss"},
                                                                                      {"9", "grade_ss"},
                                                                                      {"", "grade_ss"}}) {
    // The fish changes to "1002" here, so the same loop also replaces the model, several times
    // within one frame.
    Records({}, {}, Info("65", grade, "1002"));
    EXPECT_EQ(Sprite(kInfo + "Sprite (grade_s)"), sprite) << grade;
  }
  // Replaced models may stay attached until the frame ends, so the children are counted after a
  // step.
  Step();
  EXPECT_EQ(dummy->childCount(), 1) << "the model is replaced, not added";
  EXPECT_NE(dummy->GetChild(0)->name(), first);
  EXPECT_EQ(Text(kRecordWindow + "/Background/Label_FishName"), "Blue Herring");

  // A beaten fish, a closed reward, and a fish the table lacks.
  so().g_RaidCurHP = "0";
  // "4242" is not in the fish table: the name must go blank instead of keeping "Blue Herring", the
  // old model must go, and one warning is logged.
  json info = Info("65", "4", "4242");
  info["enable_reward_yn"] = "N";
  engine::LogCapture log;
  Records({}, {}, info);
  Step();
  // The finish mark follows the shared "0", although the answer still carries 3200 hit points.
  EXPECT_TRUE(ShownSelf(kInfo + "Sprite (superraid_icon_finish_s)"));
  EXPECT_FALSE(ShownSelf(kRecordWindow + "/Background/Button_Reward"));
  EXPECT_EQ(Text(kRecordWindow + "/Background/Label_FishName"), "");
  EXPECT_EQ(dummy->childCount(), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "not in the fish table"), 1);
}

TEST_F(RaidRecord, HitPointsAndTimesThatAreNoNumbersReadAsZero) {
  // The answer below still holds readable hit points, so a bar at zero shows that these strings
  // are what gets parsed. A maximum of zero must also give an empty bar.
  so().g_RaidMaxHP = "many";
  so().g_RaidCurHP = "some";
  json info = Info("soon");
  // An empty maximum reads as zero too, and the time bar must then stay at zero.
  info["max_sec"] = "";
  Records({}, {}, info);
  EXPECT_FLOAT_EQ(
      At(kRecordWindow + "/Background/Progress Bar_Fish")->GetComponent<engine::UIProgressBar>()->value(), 0);
  EXPECT_FLOAT_EQ(TimeBar(), 0);
  EXPECT_EQ(Text(kTime + "/Label_TimeNum"), "0 : 00");
  // With no time left, the first tick stops the countdown.
  Step(1);
  EXPECT_FALSE(Window().m_TimeSettingFlage);
}

TEST_F(RaidRecord, AnAnswerWithoutTheMenuIsIgnored) {
  // Renaming the root makes each path that starts with "UI" fail, as if the menu were not loaded.
  At("UI")->SetName("UI_away");
  Records({Rank("Ren", "10")}, {});
  // The name has to be back before the checks, since At and Window look things up by the same
  // paths.
  At("UI_away")->SetName("UI");
  EXPECT_FALSE(ShownSelf(kRecordWindow));
  EXPECT_TRUE(Window().m_SuperRaidInfoList.empty());
}

TEST_F(RaidRecord, EmptyListsEndTheFirstPassLaidOut) {
  engine::LogCapture log;
  Records({}, {});
  EXPECT_TRUE(ShownSelf(kLeftFake));
  // Building goes by frames and not by time, so frames of zero length are enough and leave the
  // countdown alone.
  for (int i = 0; i < 4; ++i) Step(0);
  EXPECT_FALSE(ShownSelf(kLeftFake));
  EXPECT_FALSE(ShownSelf(kRecordWindow + "/Window Root_Rank/UIPanel (Window)/Right_Fake_List"));
  EXPECT_EQ(log.Count(engine::LogLevel::Debug, "CreateDone"), 1);
  // Count finds "CreateDone" inside "NotCreateDone" as well, so the one match above is a true
  // finish only if this count is zero.
  EXPECT_EQ(log.Count(engine::LogLevel::Debug, "NotCreateDone"), 0);
}

TEST_F(RaidRecord, EachPassBuildsOneRankRowAndOneRewardRow) {
  engine::LogCapture log;
  Records({Rank("Ren", "1200"), Rank("Mika", "800"), Rank("Tide", "300")}, {Reward("item", "0", "5")});
  // A single pass takes one entry from each list, so both grids have one row although two ranks
  // still wait.
  Step(0);
  EXPECT_EQ(Rows(kRankGrid).size(), 1u);
  EXPECT_EQ(Rows(kRewardGrid).size(), 1u);
  // More frames than the two remaining ranks need. The reward list is used up by now and must not
  // gain rows.
  for (int i = 0; i < 8; ++i) Step(0);
  ASSERT_EQ(Rows(kRankGrid).size(), 3u);
  EXPECT_EQ(Rows(kRewardGrid).size(), 1u);
  engine::GameObject* first = At(kRankGrid)->GetChild(0);
  EXPECT_EQ(first->Child("Label_Name")->GetComponent<engine::UILabel>()->text, "Ren");
  EXPECT_EQ(first->Child("Label_DamageNum")->GetComponent<engine::UILabel>()->text, "1200");
  EXPECT_EQ(first->Child("Label_JoinNum")->GetComponent<engine::UILabel>()->text, "3");
  EXPECT_FALSE(ShownSelf(kLeftFake));
  // Passes that end with entries still waiting log this text, and with three ranks there is at
  // least one such pass.
  EXPECT_GE(log.Count(engine::LogLevel::Debug, "NotCreateDone"), 1);
  // The shorter text also matches inside the longer one, so the difference leaves the number of
  // true finishes, which must be one.
  EXPECT_EQ(
      log.Count(engine::LogLevel::Debug, "CreateDone") - log.Count(engine::LogLevel::Debug, "NotCreateDone"),
      1);
}

TEST_F(RaidRecord, AMissingTemplateHoldsItsListBackAndTheOtherIsBuilt) {
  // A first, empty build hides the placeholder, so the last check proves that the second answer
  // shows it again.
  Records({}, {});
  for (int i = 0; i < 4; ++i) Step(0);
  // Without a template no rank row can be made, so the entry must stay in its list while the
  // rewards go on.
  Window().m_RankObj = nullptr;
  Records({Rank("Ren", "10")}, {Reward("item", "0", "5"), Reward("item", "1", "5")});
  for (int i = 0; i < 8; ++i) Step(0);
  EXPECT_TRUE(Rows(kRankGrid).empty());
  EXPECT_EQ(Rows(kRewardGrid).size(), 2u);
  EXPECT_EQ(Window().m_SuperRaidInfoList.size(), 1u);
  // The placeholder waits for both lists, and the held rank keeps it up.
  EXPECT_TRUE(ShownSelf(kLeftFake));
}

TEST_F(RaidRecord, ASecondAnswerMidBuildDropsTheRowsOfTheFirst) {
  Records({Rank("Ren", "1"), Rank("Mika", "2"), Rank("Tide", "3")}, {});
  // One row is built and two entries still wait when the next answer comes. Both kinds must go,
  // unlike in the raid list, where waiting entries survive a new request.
  Step(0);
  Records({Rank("Sol", "4"), Rank("Kai", "5")}, {});
  for (int i = 0; i < 8; ++i) Step(0);
  std::vector<std::string> names;
  // Rows of the first answer may still be attached but destroyed, so they are skipped.
  for (engine::GameObject* row : At(kRankGrid)->children())
    if (!row->destroyed()) names.push_back(row->Child("Label_Name")->GetComponent<engine::UILabel>()->text);
  EXPECT_EQ(names, (std::vector<std::string>{"Sol", "Kai"}));
}

// Each frame here lasts a whole second.
TEST_F(RaidRecord, TheTimeLabelRunsOneSecondBehindTheBarAndStopsAtZero) {
  Records({}, {}, Info("65"));
  const std::string label = kTime + "/Label_TimeNum";
  EXPECT_EQ(Text(label), "1 : 05");
  EXPECT_FLOAT_EQ(TimeBar(), 65.0f / 130);
  // The first tick takes the bar to 64 but writes the label from the value before it, so the label
  // still reads 65 seconds.
  Step(1);
  EXPECT_EQ(Text(label), "1 : 05");
  EXPECT_FLOAT_EQ(TimeBar(), 64.0f / 130);
  Step(1);
  EXPECT_EQ(Text(label), "1 : 04");
  // 63 more ticks make 65 in all. One second behind, the label would now read "0 : 01", so
  // reaching zero must write "0 : 00" itself and stop the clock.
  for (int i = 2; i < 65; ++i) Step(1);
  EXPECT_EQ(Text(label), "0 : 00");
  EXPECT_FALSE(Window().m_TimeSettingFlage);

  // The clock had stopped, so this also shows that a new answer starts it again. 3725 seconds lose
  // their full hour and leave 125, or "2 : 05".
  Records({}, {}, Info("3725"));
  EXPECT_EQ(Text(label), "2 : 05");
  // A beaten fish starts at "0" and stops at its first tick.
  so().g_RaidCurHP = "0";
  Records({}, {}, Info("3725"));
  EXPECT_EQ(Text(label), "0 : 00");
  Step(1);
  EXPECT_EQ(Text(label), "0 : 00");
  EXPECT_FALSE(Window().m_TimeSettingFlage);
}

TEST_F(RaidRecord, RewardsAreSortedNonSuppliesFirstByGradeWeightThenFallingLevel) {
  struct Case {
    const char* what;
    std::vector<json> rewards;
    std::vector<std::string> order;  ///< "type grade level"
  };
  // An empty grade leaves two spaces in a row, as in the expected "item  9".
  const auto key = [](const SuperRaidRewardInfoData& d) {
    return d.m_RewardType + " " + d.m_ItemGrade + " " + d.m_ReqLev;
  };
  // In the mixed case the supply goes last in spite of its grade "1", and the two items of grade
  // "1" stand before "0" with level 20 ahead of 5. Among supplies, grade "3" beats "2" although
  // its level is lower, so level just breaks ties. Grades "7" and "" share the lowest place and
  // are ordered by level, 50 before 9. The level "x" sorts below "2", as zero would.
  const std::vector<Case> cases = {
      {"the mixed example",
       {Reward("supply", "1", "10"), Reward("item", "0", "30"), Reward("item", "1", "5"),
        Reward("item", "1", "20")},
       {"item 1 20", "item 1 5", "item 0 30", "supply 1 10"}},
      {"two supplies",
       {Reward("supply", "2", "10"), Reward("supply", "3", "1"), Reward("item", "0", "1")},
       {"item 0 1", "supply 3 1", "supply 2 10"}},
      {"unknown grades and levels",
       {Reward("item", "7", "50"), Reward("item", "0", "x"), Reward("item", "0", "2"),
        Reward("item", "", "9")},
       {"item 0 2", "item 0 x", "item 7 50", "item  9"}},
  };
  Window().m_RewardObj = nullptr;  // the entries stay listed
  for (const Case& c : cases) {
    // Each answer replaces the list, so the order read below holds this case's rewards alone. The
    // sort is done when the answer is handled, as no frame is stepped.
    Records({}, c.rewards);
    std::vector<std::string> order;
    for (const SuperRaidRewardInfoData& d : Window().m_SuperRaidRewardList) order.push_back(key(d));
    EXPECT_EQ(order, c.order) << c.what;
  }
}

TEST_F(RaidRecord, TheClaimSendsOnceForASeqAndTheAnswerReloadsTheList) {
  const std::string button = kGrid + "/901/Button_end";
  Raids().SetRaidListInMenu();
  // No hit points are left, which makes the row show the reward button.
  List({Raid("901", "0")});
  BuildList();
  auto* claim = At(button)->GetComponent<ClickReward>();
  ASSERT_NE(claim, nullptr);
  engine::LogCapture log;
  Click(button, "ClickReward");
  // Calls the handler directly, because Click would first wait out the debounce and the repeat
  // would go through.
  claim->OnClick();  // inside the debounce
  EXPECT_EQ(SentTexts(),
            std::vector<std::string>{
                R"({"category":"Fnd","req_id":"super_raid_reward","char_id":"c1","super_raid_seq":"901"})"});
  // One line in the log shows that the repeated click ended before it got as far as logging.
  EXPECT_EQ(log.Count(engine::LogLevel::Debug, "=====================> m_RaidFishSeq : 901"), 1);

  // Click gets past the debounce, so the empty seq is the one thing that can hold this claim back.
  claim->m_RaidFishSeq.clear();
  Click(button, "ClickReward");
  EXPECT_TRUE(SentTexts().empty()) << "an empty seq claims nothing";

  // Opens the record window with known contents, so that the checks at the end can tell whether
  // the reward answer touched it.
  Records({Rank("Ren", "1")}, {});
  const std::string owner = Text(kInfo + "Panel_First_person/Label_First_person");
  // Clears the queue so that the next check sees exactly the two requests the reward answer makes,
  // in their order.
  so().m_SendPacketList.clear();
  Answer("super_raid_reward_ok", json::object());
  EXPECT_EQ(SentIds(), (std::vector<std::string>{"super_raid_list", "main_scene_info"}));
  EXPECT_EQ(so().SendScene, eScene::SCENE_MAIN_MENU);
  // The old row goes at once and the placeholder returns, since the reloaded list has no answer
  // yet.
  EXPECT_TRUE(Rows(kGrid).empty());
  EXPECT_TRUE(ShownSelf(kFake));
  EXPECT_TRUE(ShownSelf(kWindow + "/UIPanel (Window)/popup_RewardComp"));
  EXPECT_TRUE(ShownSelf(kRecordWindow)) << "the record window is left as it is";
  EXPECT_EQ(Text(kInfo + "Panel_First_person/Label_First_person"), owner);
}

}  // namespace
}  // namespace raidtest
