/*
 * Drives the quest panel on the client's persistent scene with no server behind it. The tests put
 * data into QuestInfos, raise the flags that an answer would raise in SharedObject2, and step the
 * runtime so that the panel picks them up. Raising both main menu flags opens the world list;
 * choosing a stage by row, drop-down or paging records the selection and queues a quest_list
 * request, and the stage list is built once bStageQuestRecv is up. Data has to be in place before
 * the step that follows its flag, since the rows are built from it in that step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "main/ClientRoot.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/UIControls.h"
#include "platform/UIWidgets.h"
#include "progress/quest/Quest.h"
#include "progress/quest/QuestComp.h"
#include "progress/quest/QuestInfos.h"
#include "progress/quest/panel/ListItemChange.h"
#include "progress/quest/panel/MoveToStageSelect.h"
#include "progress/quest/panel/QuestBtn.h"
#include "progress/quest/panel/QuestTabs.h"
#include "progress/quest/panel/WorldChange.h"
#include "support/ClientTest.h"
#include "support/PersistentScene.h"
#include "support/ScenePaths.h"
#include "support/SceneSteps.h"

using engine::GameObject;

namespace {

// The Camera in this path is the part switched on when the panel opens, so the tests check
// "GlobalQuest/Camera" to see whether it is open.
const std::string kPanel = "GlobalQuest/Camera/Anchor/PanelQuest";

// All three marks start as "N"; a test turns on only those it is about.
QuestInfo Row(const char* world, const char* stage, const char* stagename, const char* num,
              const char* name) {
  QuestInfo q;
  q.world = world;
  q.stage = stage;
  q.stagename = stagename;
  q.num = num;
  q.name = name;
  q.enable = "N";
  q.success = "N";
  q.clear = "N";
  return q;
}

// The parameters follow reading order, not member order: comp and all come last in WorldComp but
// second and third here. The first two members stay empty, so a world row has to get its world and
// stage numbers from Questlist.
WorldComp Stage(const char* nm, const char* comp, const char* all, const char* compYN, const char* reward) {
  return WorldComp{"", "", nm, compYN, reward, comp, all};
}

// The client on its persistent scene, a main menu quest button, and a table of three stages:
// world 1 stages 1 and 2, world 2 stage 1.
class QuestPanelTest : public testenv::ClientTest {
 protected:
  // The scene is loaded after the client and its content are in place. If the ASSERT fails, gtest
  // skips the test body, so the helpers below may dereference what they look up.
  void SetUp() override {
    ClientTest::SetUp();
    InstallClient();
    testenv::UseBuiltInContent();
    ASSERT_TRUE(testenv::LoadPersistentScene());
    so().m_IsTutorial = false;
    // Drops whatever the set-up queued, so the request counts in the tests start from zero.
    so().m_SendPacketList.clear();
    // Four quests in three stages: the world list must join the first two rows into one entry. The
    // entries of WorldComplist belong to these stages by position, so Lake goes with Quiet Lake,
    // Bay with Mist Bay and Reef with Far Reef.
    QuestInfos::Questlist = {
        Row("1", "1", "Quiet Lake", "1", "First"), Row("1", "1", "Quiet Lake", "2", "Second"),
        Row("1", "2", "Mist Bay", "1", "Third"), Row("2", "1", "Far Reef", "1", "Fourth")};
    QuestInfos::WorldComplist = {Stage("Lake", "1", "2", "N", "N"), Stage("Bay", "0", "0", "N", "N"),
                                 Stage("Reef", "3", "3", "Y", "Y")};
    button = GameObject::Create("ButtonQuest")->AddComponent<QuestBtn>();
  }
  static SharedObject2& so() { return *SharedObject2::GetInstance(); }
  static void Step() { engine::Runtime::Get().Step(); }
  static Quest& Panel() { return *testenv::At(kPanel)->GetComponent<Quest>(); }
  static GameObject& WorldGrid() { return *Panel().WorldQuestGrid.get(); }
  static GameObject& StageGrid() { return *Panel().StageQuestGrid.get(); }
  // A rebuild destroys the old rows, but they can still be listed among the grid's children;
  // without this filter they would be counted along with the new ones.
  static std::vector<GameObject*> Rows(GameObject& grid) {
    std::vector<GameObject*> out;
    for (GameObject* c : grid.children())
      if (!c->destroyed()) out.push_back(c);
    return out;
  }
  // A missing object or label gives a marker text, so a comparison fails with a readable message
  // instead of a null access, and a missing label differs from an empty one.
  static std::string Label(GameObject& row, const char* path) {
    GameObject* o = row.Child(path);
    auto* l = o ? o->GetComponent<engine::UILabel>() : nullptr;
    return l ? l->text : "<no label>";
  }
  // Looks at the object's own switch, not at its parents. It is also false for a path that does
  // not exist, so a false result alone does not prove that the object is there.
  static bool On(GameObject& row, const char* path) {
    GameObject* o = row.Child(path);
    return o && o->activeSelf();
  }
  static std::string Bar(GameObject& row) {
    return row.Child("SlicedSprite (bg_goldbar)")->GetComponent<engine::UISprite>()->spriteName;
  }
  static std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const PacketData& p : so().m_SendPacketList) out.push_back(p.m_PackData);
    return out;
  }
  // Both flags are needed, and the panel clears them when it opens, so each call opens it anew.
  // The rows are rebuilt, so pointers taken from Rows before the call must not be used after it.
  static void Open() {
    so().g_MainMenuQuestProgressPacketDone = true;
    so().g_MainMenuQuestStagePacketDone = true;
    Step();
  }
  template <class H>
  static void Click(GameObject& obj) {
    // The wait runs before the click, so a test sees the click's direct effects with no frame in
    // between. Frames do pass during it, and a flag raised earlier is handled before the click.
    engine::Runtime::Get().StepSeconds(0.6);  // past the half-second debounce
    obj.GetComponent<H>()->OnClick();
  }
  QuestBtn* button = nullptr;
};

TEST_F(QuestPanelTest, EveryObjectThePanelNamesIsInTheScene) {
  // The panel finds its parts through these references and by child path, so renaming an object in
  // the scene would break it at run time; this test catches that first.
  Quest& q = Panel();
  for (const auto* ref : {&q.BG, &q.WorldQuestList, &q.WorldQuestGrid, &q.StageQuestList, &q.StageQuestGrid,
                          &q.DailyQuest, &q.questpopup, &q.StageQuestName, &q.Panel_money})
    EXPECT_NE(ref->get(), nullptr);
  GameObject& panel = *testenv::At(kPanel);
  for (const char* path :
       {"Panel_background/main_on", "Panel_background/main_off", "Panel_background/daily_on",
        "Panel_background/daily_off", "Panel_background/reward_main", "Panel_background/reward_sub",
        "Panel_Main1", "Panel_Main2", "Panel_daily", "PanelSideBlack", "Popup/Panel_immediate commit",
        "popup_mainbasic", "Panel_Main2/StageQuestName/Label_StageName",
        "Panel_Main2/StageQuestName/Label_Now", "Panel_Main2/StageQuestName/Label_Max"})
    EXPECT_NE(panel.Child(path), nullptr) << path;
  // The three daily rows are numbered 1, 3 and 5, not 1 to 3.
  for (const char* row : {"Button_DailyQuest1", "Button_DailyQuest3", "Button_DailyQuest5"})
    for (const char* child : {"Label_quest", "Label_desc", "Label_CountNow", "Label_CountMax",
                              "Sprite (q_icon_clear)", "Sprite (q_icon_now)", "Sprite (q_icon_reward)"})
      EXPECT_NE(q.DailyQuest->Child(std::string(row) + "/" + child), nullptr) << row << "/" << child;
}

TEST_F(QuestPanelTest, BothAnswersInEitherOrderOpenTheWorldListAndOneAloneDoesNothing) {
  so().g_MainMenuQuestStagePacketDone = true;
  Step();
  EXPECT_FALSE(testenv::ShownSelf("GlobalQuest/Camera"));
  so().g_MainMenuQuestProgressPacketDone = true;
  // One main reward and no daily one, hence reward_main on and reward_sub off below.
  so().iQuestMain = 1;
  Step();
  EXPECT_TRUE(testenv::ShownSelf("GlobalQuest/Camera"));
  // Both flags are used up by the opening; left raised, they would open the panel again on the
  // next frame.
  EXPECT_FALSE(so().g_MainMenuQuestProgressPacketDone || so().g_MainMenuQuestStagePacketDone);
  EXPECT_EQ(so().prevQuestList, "main");
  EXPECT_TRUE(testenv::ShownSelf(kPanel + "/Panel_background/reward_main"));
  EXPECT_FALSE(testenv::ShownSelf(kPanel + "/Panel_background/reward_sub"));
  EXPECT_TRUE(testenv::ShownSelf(kPanel + "/PanelSideBlack"));
  EXPECT_TRUE(testenv::ShownSelf(kPanel + "/Panel_Main1"));
  EXPECT_EQ(Rows(WorldGrid()).size(), 3u);

  // The claim's answer hides the panel's parts; the next pair opens the world list again.
  so().prevQuestList = "daily";
  for (const char* child :
       {"PanelSideBlack", "Panel_daily", "Panel_Main1", "Panel_Main2", "Panel_background", "popup_mainbasic"})
    testenv::At(kPanel)->Child(child)->SetActive(false);
  Open();
  EXPECT_TRUE(testenv::ShownSelf(kPanel + "/Panel_Main1"));
  EXPECT_TRUE(testenv::ShownSelf(kPanel + "/Panel_background"));
  EXPECT_TRUE(testenv::ShownSelf(kPanel + "/Panel_background/main_on"));
  EXPECT_FALSE(testenv::ShownSelf(kPanel + "/Panel_background/daily_on"));
  // The test had set this to "daily", so the reopening itself must have put it back to "main".
  EXPECT_EQ(so().prevQuestList, "main");
  EXPECT_EQ(Rows(WorldGrid()).size(), 3u);
}

TEST_F(QuestPanelTest, WorldRowsAreNumberedAndShowTheirStageState) {
  Open();
  const auto rows = Rows(WorldGrid());
  ASSERT_EQ(rows.size(), 3u);
  // One world row as it should look. The counts show only while a stage has quests left: Lake with
  // 1 of 2 shows them, while Bay with 0 of 0 and Reef with 3 of 3 do not. Only the stage without
  // quests gets the dimmed bar and enable "N".
  struct Case {
    const char* num;
    const char* name;
    bool counts, clear, reward;
    const char* bar;
    const char* enable;
  };
  const Case cases[] = {
      {"1", "Lake", true, false, false, "bg_questlist_1", "Y"},
      {"2", "Bay", false, false, false, "bg_questlist_1_off", "N"},  // a stage without quests
      {"3", "Reef", false, true, true, "bg_questlist_1", "Y"},       // complete, reward waiting
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    GameObject& r = *rows[i];
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Label(r, "Label_Num"), c.num);
    EXPECT_EQ(Label(r, "Label_quest"), c.name);
    EXPECT_EQ(On(r, "Label_Now"), c.counts);
    EXPECT_EQ(On(r, "Label_Max"), c.counts);
    EXPECT_EQ(On(r, "Sprite (q_icon_clear)"), c.clear);
    EXPECT_EQ(On(r, "Sprite (q_icon_reward)"), c.reward);
    EXPECT_FALSE(On(r, "Sprite (q_icon_now)"));
    EXPECT_EQ(Bar(r), c.bar);
    EXPECT_EQ(r.GetComponent<QuestComp>()->enable, c.enable);
  }
  EXPECT_EQ(Label(*rows[0], "Label_Now"), "1");
  EXPECT_EQ(Label(*rows[0], "Label_Max"), "2");
  // The number on the row runs on across worlds, while the component keeps the real position: row
  // 3 is world 2, stage 1. The row's label comes from the server's list, "Reef", but stagenm comes
  // from the table, "Far Reef".
  const QuestComp& third = *rows[2]->GetComponent<QuestComp>();
  EXPECT_EQ(third.WorldIdx, 2);
  EXPECT_EQ(third.StageIdx, 1);
  EXPECT_EQ(third.stagenm, "Far Reef");
  // The highest world that got a row. With the server list cut to two stages, the next test finds
  // 1 here.
  EXPECT_EQ(so().maxWorldIdx, 2);

  // A complete stage whose reward was taken shows no badge.
  QuestInfos::WorldComplist[2].m_RewardEnable = "N";
  Open();
  EXPECT_FALSE(On(*Rows(WorldGrid())[2], "Sprite (q_icon_reward)"));
}

TEST_F(QuestPanelTest, AShorterServerListBuildsOnlyTheStagesItHasAndAnEmptyOneNone) {
  // The table still holds all three stages; the length of the server's list decides how many rows
  // are built.
  QuestInfos::WorldComplist.resize(2);
  Open();
  EXPECT_EQ(Rows(WorldGrid()).size(), 2u);
  EXPECT_EQ(so().maxWorldIdx, 1);
  QuestInfos::WorldComplist.clear();
  Open();
  EXPECT_TRUE(Rows(WorldGrid()).empty());
  // With nothing to build from, reset is up after the step, unlike reset3, which is found down
  // once the stage rows are built.
  EXPECT_TRUE(Panel().reset);
}

TEST_F(QuestPanelTest, ChoosingAStageWaitsForItsListAcrossFramesThenBuildsIt) {
  Open();
  GameObject& lake = *Rows(WorldGrid())[0];
  // Emptied after the opening, so the single request expected below is the click's.
  so().m_SendPacketList.clear();
  Click<MoveToStageSelect>(lake);
  EXPECT_EQ(so().curSelectWorldIdx, 1);
  EXPECT_EQ(so().curSelectStageIdx, 1);
  EXPECT_EQ(testenv::LabelText(kPanel + "/Panel_Main2/StageQuestName/Label_StageName"), "Quiet Lake");
  EXPECT_EQ(testenv::LabelText(kPanel + "/Panel_Main2/StageQuestName/Label_Max"), "2");
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_NE(Sent()[0].find("quest_list"), std::string::npos);
  EXPECT_NE(Sent()[0].find("\"region_id\":\"1\""), std::string::npos) << Sent()[0];
  // The world list goes away at once, while the stage list appears only with its answer, so for
  // some frames neither is shown.
  EXPECT_FALSE(testenv::ShownSelf(kPanel + "/Panel_Main1"));

  // No answer yet: the list stays hidden, frame after frame.
  for (int i = 0; i < 3; ++i) Step();
  EXPECT_FALSE(testenv::ShownSelf(kPanel + "/Panel_Main2"));
  EXPECT_TRUE(Rows(StageGrid()).empty());

  // Changed before the flag goes up, because the next step builds the rows from Questlist.
  QuestInfos::Questlist[0].enable = "Y";
  so().bStageQuestRecv = true;
  Step();
  EXPECT_TRUE(testenv::ShownSelf(kPanel + "/Panel_Main2"));
  const auto rows = Rows(StageGrid());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(Label(*rows[0], "Label_quest"), "First");
  EXPECT_EQ(Label(*rows[1], "Label_Num"), "2");
  EXPECT_EQ(rows[1]->GetComponent<QuestComp>()->Questnum, 2);
  // The flag is used up by the build, so the list is not rebuilt on each later frame.
  EXPECT_FALSE(so().bStageQuestRecv);
  EXPECT_FALSE(Panel().reset3);

  // A stage without quests ignores the click.
  so().m_SendPacketList.clear();
  Open();
  // Row 1 is Bay with 0 of 0 quests, whose enable is "N".
  Click<MoveToStageSelect>(*Rows(WorldGrid())[1]);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(testenv::ShownSelf(kPanel + "/Panel_Main1"));
}

// A cleared quest shows only the done mark, whatever the other two fields say. Otherwise enable
// turns on both now and next, and success turns on the reward independently, so "N", "Y", "N"
// shows a reward alone. The bar is dimmed only when the quest is neither enabled nor cleared.
TEST_F(QuestPanelTest, StageRowMarksFollowEnableSuccessAndClear) {
  struct Case {
    const char *enable, *success, *clear;
    bool now, next, reward, done;
    const char* bar;
  };
  const Case cases[] = {
      {"Y", "N", "N", true, true, false, false, "bg_questlist_1"},
      {"Y", "Y", "N", true, true, true, false, "bg_questlist_1"},
      {"N", "N", "N", false, false, false, false, "bg_questlist_1_off"},
      {"N", "Y", "N", false, false, true, false, "bg_questlist_1_off"},
      {"Y", "Y", "Y", false, false, false, true, "bg_questlist_1"},
      {"N", "N", "Y", false, false, false, true, "bg_questlist_1"},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.enable) + c.success + c.clear);
    // Entry 2 is the only quest of world 1, stage 2, so each round must give exactly one row.
    QuestInfos::Questlist[2].enable = c.enable;
    QuestInfos::Questlist[2].success = c.success;
    QuestInfos::Questlist[2].clear = c.clear;
    // Takes world, then stage. It has to come before the flag and the step, as the answer is
    // matched to the stage chosen here.
    Panel().SetStageQuestList(1, 2);
    so().bStageQuestRecv = true;
    Step();
    const auto rows = Rows(StageGrid());
    ASSERT_EQ(rows.size(), 1u);
    GameObject& r = *rows[0];
    EXPECT_EQ(On(r, "Sprite (q_icon_now)"), c.now);
    EXPECT_EQ(On(r, "Sprite (q_icon_next)"), c.next);
    EXPECT_EQ(On(r, "Sprite (q_icon_reward)"), c.reward);
    EXPECT_EQ(On(r, "Sprite (q_icon_clear)"), c.done);
    EXPECT_EQ(Bar(r), c.bar);
    EXPECT_EQ(r.GetComponent<QuestComp>()->clear, c.clear);
  }
}

TEST_F(QuestPanelTest, TheDropDownOpensAStageByNameAndIgnoresAnUnknownName) {
  Open();
  auto& list = *Panel().StageQuestList->Child("PopupList")->GetComponent<ListItemChange>();
  // No stage has this name, so the selection stays at 0 and nothing is asked.
  list.OnSelectionChange("Unknown Shore");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(so().curSelectWorldIdx, 0);
  // The lookup uses the table's stage name; the world row of the same stage is labelled "Reef".
  list.OnSelectionChange("Far Reef");
  EXPECT_EQ(so().curSelectWorldIdx, 2);
  EXPECT_EQ(so().curSelectStageIdx, 1);
  EXPECT_EQ(Panel().m_worldidx, 2);
  EXPECT_TRUE(Panel().reset2);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_NE(Sent()[0].find("\"region_id\":\"2\""), std::string::npos) << Sent()[0];

  // The scene's drop-down hands its pick over on a change.
  auto* popup = Panel().StageQuestList->Child("PopupList")->GetComponent<engine::UIPopupList>();
  // Goes through the drop-down itself rather than the handler, which checks the wiring in the
  // scene. "Mist Bay" is world 1, stage 2.
  popup->SetValue("Mist Bay");
  EXPECT_EQ(so().curSelectStageIdx, 2);
}

TEST_F(QuestPanelTest, PagingStopsAtBothEndsAndAsksForStageOneOfTheNewWorld) {
  // Opening leaves maxWorldIdx at 2, the world where paging to the right stops below.
  Open();
  GameObject& main2 = *Panel().StageQuestList.get();
  so().curSelectWorldIdx = 1;
  so().curSelectStageIdx = 2;
  // Already at world 1: the click must leave the stage at 2 too, not reset it to 1, and ask for
  // nothing.
  Click<WorldChangeLeft>(*main2.Child("Button_Left"));
  EXPECT_EQ(so().curSelectWorldIdx, 1);
  EXPECT_EQ(so().curSelectStageIdx, 2);
  EXPECT_TRUE(Sent().empty());

  Click<WorldChangeRight>(*main2.Child("Button_Right"));
  EXPECT_EQ(so().curSelectWorldIdx, 2);
  EXPECT_EQ(so().curSelectStageIdx, 1);
  EXPECT_EQ(Panel().m_worldidx, 2);
  EXPECT_EQ(Panel().m_stageidx, 1);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_NE(Sent()[0].find("\"region_id\":\"2\",\"stage_id\":\"1\""), std::string::npos) << Sent()[0];

  // At the last world the click changes nothing, so the count stays at 1 until the step back to
  // the left makes it 2.
  Click<WorldChangeRight>(*main2.Child("Button_Right"));
  EXPECT_EQ(so().curSelectWorldIdx, 2);
  EXPECT_EQ(Sent().size(), 1u);
  Click<WorldChangeLeft>(*main2.Child("Button_Left"));
  EXPECT_EQ(so().curSelectWorldIdx, 1);
  EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(QuestPanelTest, DailyTabFillsUpToThreeRowsAndLeavesTheRestAsTheyWere) {
  Open();
  GameObject& daily = *Panel().DailyQuest.get();
  // Four quests for three rows: the fourth must be dropped. The first reports a target of 9, but
  // its row must show the table's 3.
  QuestInfos::EnableSubQuestlist = {{"11", "d1", "", "", "", "", "2", "9", "N", ""},
                                    {"12", "d2", "", "", "", "", "1", "1", "Y", ""},
                                    {"13", "d3", "", "", "", "", "0", "1", "N", ""},
                                    {"14", "d1", "", "", "", "", "0", "1", "N", ""}};
  Click<TapDailyQuest>(*testenv::At(kPanel)->Child("Panel_background/Button_daily"));
  EXPECT_EQ(so().prevQuestList, "daily");
  EXPECT_EQ(Label(daily, "Button_DailyQuest1/Label_quest"), "Morning Catch");
  EXPECT_EQ(Label(daily, "Button_DailyQuest1/Label_CountNow"), "2");
  EXPECT_EQ(Label(daily, "Button_DailyQuest1/Label_CountMax"), "3");  // the table's target
  EXPECT_TRUE(On(daily, "Button_DailyQuest1/Sprite (q_icon_now)"));
  // The second quest goes to the row numbered 3.
  EXPECT_TRUE(On(daily, "Button_DailyQuest3/Sprite (q_icon_clear)"));
  EXPECT_TRUE(On(daily, "Button_DailyQuest3/Sprite (q_icon_reward)"));
  EXPECT_FALSE(On(daily, "Button_DailyQuest3/Sprite (q_icon_now)"));
  EXPECT_EQ(Label(daily, "Button_DailyQuest5/Label_quest"), "Big One");

  // One quest left (and one unknown to the table): the other rows keep what they showed.
  QuestInfos::EnableSubQuestlist = {{"15", "d2", "", "", "", "", "0", "1", "N", ""},
                                    {"16", "zz", "", "", "", "", "0", "1", "N", ""}};
  // Quest d2 now fills row 1. The unknown "zz" writes nothing, so row 3 still shows "Handy Angler"
  // from the earlier fill, when d2 was second, and row 5 keeps "Big One".
  Panel().SetDailyQuest();
  EXPECT_EQ(Label(daily, "Button_DailyQuest1/Label_quest"), "Handy Angler");
  EXPECT_EQ(Label(daily, "Button_DailyQuest3/Label_quest"), "Handy Angler");
  EXPECT_EQ(Label(daily, "Button_DailyQuest5/Label_quest"), "Big One");

  Click<TapMainQuest>(*testenv::At(kPanel)->Child("Panel_background/Button_main"));
  EXPECT_EQ(so().prevQuestList, "main");
}

TEST_F(QuestPanelTest, RegionRewardNeedsTheRegionStageAndWaitingReward) {
  EnableQuestInfo q;
  q.region_id = "1";
  q.stage_id = "2";
  q.m_RegionReward = "Y";
  QuestInfos::EnableQuestlist = {q};
  // The stage comes first and the region second, the reverse of SetStageQuestList. Swapped, as in
  // the next call, the arguments ask for stage 1 of region 2, which has no entry.
  EXPECT_TRUE(Panel().GetRegionReward(2, 1));
  EXPECT_FALSE(Panel().GetRegionReward(1, 2));
  QuestInfos::EnableQuestlist[0].m_RegionReward = "N";
  EXPECT_FALSE(Panel().GetRegionReward(2, 1));
}

}  // namespace
