/*
 * Runs the whole client with the fishing scene open and checks what the quest buttons show,
 * record, request and open. The tests write progress entries into QuestInfos and flags into
 * SharedObject2, then trigger a fill with SetQuestIcon, a toggle, a click or a time step, and read
 * back label texts, active flags and queued packets. The fill gives the buttons their quest keys,
 * so tests that click a button fill first. All of this state is shared, so the table-driven tests
 * set the fields they depend on again at the start of each pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/interfaces/IQuests.h"
#include "core/interfaces/Subsystems.h"
#include "core/records/CompQuestInfo.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "data/tables/DailyQuests.h"
#include "fishing/fight/results/IngameResult.h"
#include "fishing/session/ingame/Ingame.h"
#include "main/ClientRoot.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/UIWidgets.h"
#include "progress/quest/NextQuestPopup.h"
#include "progress/quest/QuestInfos.h"
#include "progress/quest/buttons/MainQuestIconComp.h"
#include "progress/quest/buttons/QuestButtons.h"
#include "progress/quest/buttons/SubQuestIconComp.h"
#include "support/ClientTest.h"
#include "support/PersistentScene.h"
#include "support/ScenePaths.h"
#include "support/SceneSteps.h"

using engine::GameObject;

namespace {

// A prefix for the children of the list, hence the trailing slash. kMain is used both as a prefix
// and as the path of the button itself. Tests that switch the list itself write its path without
// the slash.
const std::string kList = "top_UI Root (2D)/Anchor/Panel_Questbtn/";
const std::string kMain = kList + "MainQuestBtn/";
const std::string kClear = kList + "Main_Quest_Clear";
// The order matters: the first daily entry fills the first button here, the second entry the
// second.
const char* const kDaily[] = {"SubQuestBtn1", "SubQuestBtn2", "SubQuestBtn3"};
const std::string kPanel = "GlobalQuest/Camera/Anchor/PanelQuest/";
const std::string kPopup = kPanel + "popup_mainbasic";

// Builds a table row without progress: enable, curr_num and success stay unset, so a test can tell
// whether a click or popup has merged progress into it. The goal, comp_num, is 3 unless given.
QuestInfo Row(const char* idx, const char* world, const char* stage, const char* num, const char* condition,
              const char* compNum = "3") {
  QuestInfo q;
  q.idx = idx;
  q.world = world;
  q.stage = stage;
  q.num = num;
  q.name = std::string("Quest ") + idx;
  q.condition = condition;
  q.comp_num = compNum;
  return q;
}

// Builds a progress entry for a main quest. The key parts are texts, so a case can pass "02" or
// "two" to see how the fill reads them. Success and the rewards stay unset until a test needs
// them.
EnableQuestInfo Entry(const char* id, const char* region, const char* stage, const char* num,
                      const char* curr) {
  EnableQuestInfo e;
  e.quest_id = id;
  e.region_id = region;
  e.stage_id = stage;
  e.quest_num = num;
  e.curr_num = curr;
  return e;
}

// Builds a daily progress entry. The seq tells apart two entries with the same quest id, as with
// 301 and 303, which are both d1.
SubQuestInfo Daily(const char* seq, const char* id, const char* curr, const char* success) {
  SubQuestInfo e;
  e.quest_seq = seq;
  e.quest_id = id;
  e.curr_num = curr;
  e.success = success;
  return e;
}

// The whole client with the fishing scene open on map 1, stage 2, past the opening tutorial.
class QuestButtonsTest : public testenv::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    InstallClient();
    testenv::UseBuiltInContent();
    ASSERT_TRUE(testenv::LoadPersistentScene());
    // Tutorial state, map and stage are set before the scene loads, so that it starts on map 1,
    // stage 2 and outside the tutorial.
    so().m_IsTutorial = false;
    so().g_TutorialNum = "0";
    GameDataObject& data = *GameDataObject::GetInstance();
    data.m_sLastPlayID = "Tide";
    data.m_iMapID = 1;
    data.m_iSelectedStage = 2;
    ASSERT_TRUE(testenv::LoadSceneAndStart("Scene_Ingame"));
    ASSERT_NE(Ingame::Current(), nullptr);
    // Past the buttons' first half-second.
    engine::Runtime::Get().StepSeconds(0.6);
    // Replaces the loaded rows with four known ones. Rows 22 and 23 share the key 1-2-2 but differ
    // in condition and goal, which shows which of them a fill uses. Tests reach quest 21 by
    // position as Questlist[1], so its place in this list must not change.
    QuestInfos::Questlist = {Row("11", "1", "1", "1", "Stage one"), Row("21", "1", "2", "1", "Land 3 trout"),
                             Row("22", "1", "2", "2", "Land 3 pike"),
                             Row("23", "1", "2", "2", "Land 5 pike", "5")};
    QuestInfos::Reindex();
    QuestInfos::EnableQuestlist.clear();
    QuestInfos::EnableSubQuestlist.clear();
    // Drops whatever the start of the scene queued, so that Asked counts only what a test causes.
    so().m_SendPacketList.clear();
  }
  static SharedObject2& so() { return *SharedObject2::GetInstance(); }
  static std::string Text(const std::string& path) { return testenv::LabelText(path); }
  static bool ShownSelf(const std::string& path) { return testenv::ShownSelf(path); }
  // True only if the object exists and its parents are active as well. A popup can have its own
  // flag on and still be invisible under an inactive parent, so tests that mean "the player sees
  // it" use this one.
  static bool Shown(const std::string& path) {
    GameObject* o = testenv::At(path);
    return o && o->activeInHierarchy();
  }
  // Counts the requests with this id that are in the send list now. The list keeps earlier
  // entries, so a test clears it before the action it measures.
  static long Asked(const char* reqId) {
    return std::count_if(so().m_SendPacketList.begin(), so().m_SendPacketList.end(),
                         [&](const PacketData& p) { return p.m_ReqID == reqId; });
  }
  // Puts a marker text into the three labels of a button. If "before" is still there after a fill,
  // the fill did not write that label.
  static void Mark(const std::string& button) {
    for (const char* label : {"LabelName", "LabelNow", "LabelMax"})
      testenv::At(kList + button + "/" + label)->GetComponent<engine::UILabel>()->text = "before";
  }
  // Presets the recorded quest. Tests pass "9", a number no row has, so that an untouched record
  // can be told from a rewritten one.
  static void Record(const char* region, const char* stage, const char* num) {
    so().g_CompQuestRegionID = region;
    so().g_CompQuestStageID = stage;
    so().g_CompQuestNum = num;
  }
};

// Other tests dereference these objects without a null check. This one names the missing path or
// reference when the scene changes, where the others would crash.
TEST_F(QuestButtonsTest, TheSceneHoldsTheListTheFillAndTheToggleUse) {
  Ingame& ingame = *Ingame::Current();
  for (const auto* ref :
       {&ingame.questList, &ingame.itemSlot, &ingame.userData, &ingame.progressBar, &ingame.labelExp,
        &ingame.labelExper, &ingame.labelLv, &ingame.questButton, &ingame.sprOn, &ingame.sprOff})
    EXPECT_NE(ref->get(), nullptr);
  EXPECT_EQ(ingame.questList.get(), testenv::At("top_UI Root (2D)/Anchor/Panel_Questbtn"));
  EXPECT_NE(testenv::At(kMain)->GetComponent<MainQuestIconComp>(), nullptr);
  EXPECT_NE(testenv::At(kClear), nullptr);
  for (const char* daily : kDaily) {
    const std::string at = kList + daily + "/";
    EXPECT_NE(testenv::At(at)->GetComponent<SubQuestIconComp>(), nullptr) << daily;
    for (const char* part :
         {"LabelName", "LabelNow", "LabelMax", "icon", "Sprite (icon_rewardcount)", "Sprite (icon_now)"})
      EXPECT_NE(testenv::At(at + part), nullptr) << at + part;
  }
}

TEST_F(QuestButtonsTest, TheMainButtonShowsTheStagesQuestAndRecordsIt) {
  // One fill of the main button. The expected values cover its labels, its reward mark, the sign
  // that replaces it when the stage has no quest, the record and the number of requests.
  struct Case {
    const char* name;
    const char* chapter;
    bool tutorial;
    std::vector<EnableQuestInfo> entries;
    const char* condition;  ///< "before": untouched
    const char* now;
    bool rewardMark;
    bool cleared;
    const char* recorded;  ///< the quest number recorded ("9": the earlier record kept)
    long asks;
  };
  // Chapters 1 to 3 stop the fill altogether. "01" and "02" still match map 1, stage 2, because
  // ids are compared as numbers, while "two" is skipped. Entry 1-2-2 takes the later row, 23:
  // progress 5 reaches its goal of 5 and shows the mark. With two entries both are filled in turn,
  // so two requests go out and the second one's values remain; its 4 is short of 5, though it
  // would have passed row 22's goal of 3.
  const std::vector<Case> cases = {
      {"opening chapter 1",
       "1",
       true,
       {Entry("21", "1", "2", "1", "1")},
       "before",
       "before",
       false,
       false,
       "9",
       0},
      {"opening chapter 2",
       "2",
       false,
       {Entry("21", "1", "2", "1", "1")},
       "before",
       "before",
       false,
       false,
       "9",
       0},
      {"opening chapter 3",
       "3",
       true,
       {Entry("21", "1", "2", "1", "1")},
       "before",
       "before",
       false,
       false,
       "9",
       0},
      {"one entry", "0", false, {Entry("21", "1", "2", "1", "1")}, "Land 3 trout", "1", false, false, "1", 1},
      {"reward waiting",
       "0",
       false,
       {Entry("21", "1", "2", "1", "3")},
       "Land 3 trout",
       "3",
       true,
       false,
       "1",
       1},
      {"in a tutorial",
       "0",
       true,
       {Entry("21", "1", "2", "1", "1")},
       "Land 3 trout",
       "1",
       false,
       false,
       "1",
       1},
      {"another stage",
       "0",
       false,
       {Entry("11", "1", "1", "1", "1")},
       "before",
       "before",
       false,
       true,
       "9",
       0},
      {"leading zero",
       "0",
       false,
       {Entry("21", "01", "02", "1", "2")},
       "Land 3 trout",
       "2",
       false,
       false,
       "1",
       1},
      {"later row wins",
       "0",
       false,
       {Entry("22", "1", "2", "2", "5")},
       "Land 5 pike",
       "5",
       true,
       false,
       "2",
       1},
      {"two entries",
       "0",
       false,
       {Entry("21", "1", "2", "1", "1"), Entry("22", "1", "2", "2", "4")},
       "Land 5 pike",
       "4",
       false,
       false,
       "2",
       2},
      {"an id not a number",
       "0",
       false,
       {Entry("21", "1", "two", "1", "1")},
       "before",
       "before",
       false,
       true,
       "9",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for each case, so a warning logged in one case is not counted in the next.
    engine::LogCapture log;
    so().m_SendPacketList.clear();
    so().g_TutorialNum = c.chapter;
    so().m_IsTutorial = c.tutorial;
    Record("1", "2", "9");
    // The three flags start opposite to what a fill leaves behind, so a fill has to change each of
    // them and a skipped fill is seen to change none.
    so().g_NextQuestShowFlage = false;
    so().g_NewQuestPopUp = true;
    so().g_FishLanding = true;
    // Starts with the button shown and the clear sign hidden. The previous case may have left them
    // the other way round.
    testenv::At(kMain)->SetActive(true);
    testenv::At(kClear)->SetActive(false);
    Mark("MainQuestBtn");
    QuestInfos::EnableQuestlist = c.entries;

    Subsystems::Get<IQuests>().SetQuestIcon();
    EXPECT_EQ(Text(kMain + "LabelName"), c.condition);
    EXPECT_EQ(Text(kMain + "LabelNow"), c.now);
    EXPECT_EQ(ShownSelf(kMain + "Sprite (icon_rewardcount)"), c.rewardMark);
    EXPECT_EQ(so().g_CompQuestNum, c.recorded);
    EXPECT_EQ(Asked("current_tutorial"), c.asks);
    // Each filled entry queues one "current_tutorial" request, so a count above zero means that at
    // least one entry was filled.
    const bool filled = c.asks > 0;
    EXPECT_EQ(so().g_NextQuestShowFlage, filled);
    EXPECT_EQ(so().g_NewQuestPopUp, !filled);
    EXPECT_EQ(so().g_FishLanding, !filled);
    // In the opening chapters the button stays as it was, even with m_IsTutorial set. The
    // visibility rules checked below do not apply, so the case ends here.
    if (std::string(c.name).starts_with("opening chapter")) {
      EXPECT_TRUE(ShownSelf(kMain));
      continue;
    }
    // The clear sign appears when no entry belongs to the current stage, which includes an entry
    // whose id could not be read.
    EXPECT_EQ(ShownSelf(kClear), c.cleared);
    // A tutorial hides the main and daily buttons but does not stop the fill: the "in a tutorial"
    // case still expects the new label texts, the record and one request.
    EXPECT_EQ(ShownSelf(kMain), !c.tutorial && !c.cleared);
    EXPECT_EQ(ShownSelf(kList + "SubQuestBtn2"), !c.tutorial);
    if (filled) {
      EXPECT_FALSE(ShownSelf(kMain + "icon"));
      EXPECT_EQ(so().g_CompQuestRegionID, "1");
      EXPECT_EQ(so().g_CompQuestStageID, "2");
      // The key left on the component has plain numbers: an entry with "01" and "02" gives 1-2-1.
      const auto* key = testenv::At(kMain)->GetComponent<MainQuestIconComp>();
      EXPECT_EQ(key->world + "-" + key->stage + "-" + key->num, std::string("1-2-") + c.recorded);
    }
    // Only an unreadable id is worth a warning. An entry of another stage is passed over silently.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "not numbers; skipped"),
              std::string(c.name) == "an id not a number" ? 1 : 0);
  }
}

TEST_F(QuestButtonsTest, TheDailyButtonsTakeTheFirstThreeDailyQuests) {
  struct Case {
    const char* name;
    std::vector<SubQuestInfo> entries;
    // The expected LabelNow of the three buttons in order.
    std::vector<const char*> now;  ///< per button; "before": untouched
  };
  // Covers fewer entries than buttons, exactly as many, and one more. The fourth entry, 304, has
  // no button and must not push out an earlier one.
  const std::vector<Case> cases = {
      {"none", {}, {"before", "before", "before"}},
      {"one", {Daily("301", "d1", "1", "N")}, {"1", "before", "before"}},
      {"three",
       {Daily("301", "d1", "1", "N"), Daily("302", "d2", "1", "Y"), Daily("303", "d1", "2", "N")},
       {"1", "1", "2"}},
      {"four",
       {Daily("301", "d1", "1", "N"), Daily("302", "d2", "1", "Y"), Daily("303", "d1", "2", "N"),
        Daily("304", "d2", "0", "N")},
       {"1", "1", "2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* b : kDaily) {
      Mark(b);
      // All icons start shown, so a hidden one has been switched off by the fill.
      testenv::At(kList + b + "/icon")->SetActive(true);
    }
    QuestInfos::EnableSubQuestlist = c.entries;
    Subsystems::Get<IQuests>().SetQuestIcon();
    for (std::size_t k = 0; k < 3; ++k) {
      const std::string at = kList + kDaily[k] + "/";
      EXPECT_EQ(Text(at + "LabelNow"), c.now[k]) << kDaily[k];
      // A filled button hides its icon, and an unfilled one keeps it while there is at least one
      // entry. With one entry, buttons 2 and 3 keep theirs. With no entries all three icons go
      // off, although the labels stay untouched.
      EXPECT_EQ(ShownSelf(at + "icon"), k >= c.entries.size() && !c.entries.empty()) << kDaily[k];
      // A button without an entry has nothing more to check, and reading entries[k] would go past
      // the end.
      if (k >= c.entries.size()) continue;
      const SubQuestInfo& e = c.entries[k];
      // The name and goal come from the daily table in the built-in content, looked up by quest
      // id; the entry itself carries only progress.
      EXPECT_EQ(Text(at + "LabelName"), e.quest_id == "d1" ? "Catch 3 fish" : "Repair 1 item");
      EXPECT_EQ(Text(at + "LabelMax"), e.quest_id == "d1" ? "3" : "1");
      const auto* key = testenv::At(at)->GetComponent<SubQuestIconComp>();
      // The component keeps the seq next to the id, as the id alone would not tell button 1 from
      // button 3 in the "three" case.
      EXPECT_EQ(key->quest_id + "/" + key->quest_seq, e.quest_id + "/" + e.quest_seq);
      // The two marks exclude each other: success "Y" shows the reward mark, anything else the
      // progress mark.
      EXPECT_EQ(ShownSelf(at + "Sprite (icon_rewardcount)"), e.success == "Y");
      EXPECT_EQ(ShownSelf(at + "Sprite (icon_now)"), e.success != "Y");
    }
  }
}

// While the list object is inactive, SetQuestIcon does nothing for a matching entry: no label, no
// record and no request.
TEST_F(QuestButtonsTest, AHiddenListIsNotFilled) {
  testenv::At("top_UI Root (2D)/Anchor/Panel_Questbtn")->SetActive(false);
  Record("1", "2", "9");
  Mark("MainQuestBtn");
  QuestInfos::EnableQuestlist = {Entry("21", "1", "2", "1", "1")};
  Subsystems::Get<IQuests>().SetQuestIcon();
  EXPECT_EQ(Text(kMain + "LabelNow"), "before");
  EXPECT_EQ(so().g_CompQuestNum, "9");
  EXPECT_EQ(Asked("current_tutorial"), 0);
}

// Each slide is a fixed shift from the position at the moment of the toggle, not a move to a
// stored place. The list goes right and the level display left when hiding, and both return the
// other way.
TEST_F(QuestButtonsTest, TheToggleSlidesFromWhereverTheObjectsAre) {
  Ingame& ingame = *Ingame::Current();
  GameObject* list = ingame.questList.get();
  GameObject* level = ingame.labelLv.get();
  const engine::Vector3 listRest = list->transform.localPosition();
  const engine::Vector3 levelRest = level->transform.localPosition();
  IQuests& quests = Subsystems::Get<IQuests>();

  quests.QuestButtonMove();
  EXPECT_TRUE(ingame.isHide);
  EXPECT_TRUE(ingame.sprOn->activeSelf());
  EXPECT_FALSE(ingame.sprOff->activeSelf());
  // A quarter of a second falls inside the slide, so the list lies strictly between its rest and
  // the full shift. The 0.6 s used further down is long enough for a slide to end.
  engine::Runtime::Get().StepSeconds(0.25);
  const engine::Vector3 listMid = list->transform.localPosition();
  const engine::Vector3 levelMid = level->transform.localPosition();
  EXPECT_GT(listMid.x, listRest.x);
  EXPECT_LT(listMid.x, listRest.x + QuestButtons::kListShift);
  EXPECT_LT(levelMid.x, levelRest.x);

  // Back again before the first slide has ended: the list stops short of its rest.
  quests.QuestButtonMove();
  EXPECT_FALSE(ingame.isHide);
  EXPECT_FALSE(ingame.sprOn->activeSelf());
  EXPECT_TRUE(ingame.sprOff->activeSelf());
  engine::Runtime::Get().StepSeconds(0.6);
  // The way back is a whole shift counted from the midpoint. Had the list covered 0.4 of the
  // shift, it would end 0.6 of a shift to the left of where it first stood.
  EXPECT_FLOAT_EQ(list->transform.localPosition().x, listMid.x - QuestButtons::kListShift);
  EXPECT_FLOAT_EQ(list->transform.localPosition().y, listRest.y);
  EXPECT_FLOAT_EQ(level->transform.localPosition().x, levelMid.x + QuestButtons::kHudShift);

  // Away, then the round's reset to casting brings it back.
  list->transform.SetLocalPosition(listRest);
  // Both objects are put back by hand, because the interrupted slide left an offset that later
  // relative slides would carry along.
  level->transform.SetLocalPosition(levelRest);
  quests.QuestButtonMove();
  engine::Runtime::Get().StepSeconds(0.6);
  EXPECT_FLOAT_EQ(list->transform.localPosition().x, listRest.x + QuestButtons::kListShift);
  // The reset finds the list hidden and slides it back. Starting from a finished slide, the way
  // back ends exactly at rest.
  ingame.ResetIngameUI();
  engine::Runtime::Get().StepSeconds(0.6);
  EXPECT_FALSE(ingame.isHide);
  EXPECT_FLOAT_EQ(list->transform.localPosition().x, listRest.x);
  EXPECT_FLOAT_EQ(level->transform.localPosition().x, levelRest.x);
}

TEST_F(QuestButtonsTest, TheNextQuestPopupOpensOnceItsTimeHasSummedUp) {
  // One run of the popup's wait, which is over once 0.7 s have been summed up. The fields are the
  // conditions read at that moment, followed by what must have happened just after it.
  struct Case {
    const char* name;
    bool handled;  ///< the recorded quest is the one handled last
    const char* tutorial;
    bool newQuest, tutorial67;
    float summed;  ///< time already summed towards the popup
    const char* guided;
    bool autoBite;
    const char* stage;  ///< the stage entered last
    bool raid;
    bool opens;
    bool flagAfter;
    long itemAsks;
  };
  // A quest already handled drops the flag without a popup. In tutorial 6 the flag stays up until
  // a claim is made, then drops, again without a popup; in tutorial 7 after a claim the popup
  // opens. An armed guided tutorial sends its item request in place of the popup. A pending
  // auto-bite click, another stage or a raid joined from the list each use up the wait with
  // nothing shown.
  const std::vector<Case> cases = {
      {"a new quest", false, "0", false, false, 0, "0", false, "2", false, true, false, 0},
      {"handled already", true, "0", false, false, 0.69f, "0", false, "2", false, false, false, 0},
      {"handled, tutorial 6, no claim yet", true, "6", false, false, 0.69f, "0", false, "2", false, false,
       true, 0},
      {"handled, tutorial 6, claimed in it", true, "6", true, true, 0.69f, "0", false, "2", false, false,
       false, 0},
      {"handled, tutorial 7, claimed", true, "7", true, false, 0.69f, "0", false, "2", false, true, false, 0},
      {"a guided tutorial armed", false, "0", false, false, 0, "4", false, "2", false, false, false, 1},
      {"an auto-bite click pending", false, "0", false, false, 0, "0", true, "2", false, false, false, 0},
      {"another stage entered", false, "0", false, false, 0, "0", false, "3", false, false, false, 0},
      {"a raid joined from its list", false, "0", false, false, 0, "0", false, "2", true, false, false, 0},
  };
  Ingame& ingame = *Ingame::Current();
  QuestInfos::EnableQuestlist = {Entry("21", "1", "2", "1", "2")};
  // These values are merged into the table row when the popup opens, and are checked there at the
  // end.
  QuestInfos::EnableQuestlist[0].success = "N";
  QuestInfos::EnableQuestlist[0].m_RewardItemCnt = "4";
  QuestInfos::EnableQuestlist[0].m_RewardGrade = "2";
  GameObject* dimming = testenv::At("GlobalQuest/Camera/Anchor/PanelQuest/PanelSideBlack");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    so().m_SendPacketList.clear();
    dimming->SetActive(false);
    // Starts as "N", so that "Y" afterwards can only come from the popup having opened in this
    // case.
    QuestInfos::Questlist[1].enable = "N";
    Record("1", "2", "1");
    // A handled case repeats the recorded key 1-2-1 here; the others hold a key that differs from
    // it.
    so().g_BeforQuestRegionID = c.handled ? "1" : "";
    so().g_BeforQuestStageID = c.handled ? "2" : "";
    so().g_BeforQuestNum = c.handled ? "1" : "";
    so().g_TutorialNum = c.tutorial;
    so().g_NewQuestPopUp = c.newQuest;
    so().g_Tutorial67 = c.tutorial67;
    so().g_CurTutorialIndex = c.guided;
    so().g_ClickAutoNibble = c.autoBite;
    so().g_CurRegionIndex = "1";
    so().g_CurStageIndex = c.stage;
    so().g_RaidGoBtn = c.raid;
    so().g_NextQuestShowFlage = true;
    ingame.m_NextQuestShowTime = c.summed;
    testenv::At(kPopup)->SetActive(false);
    so().SelectedQuestID = "-1";

    // Cases starting from zero first run 0.69 s, during which nothing may happen. The handled
    // cases start with 0.69 already summed and need only the next step.
    if (c.summed == 0) {
      engine::Runtime::Get().Step(0.69f);
      EXPECT_FALSE(dimming->activeSelf()) << "before 0.7 s";
      EXPECT_TRUE(so().g_NextQuestShowFlage);
    }
    // 0.69 + 0.02 = 0.71, just past the 0.7 s limit.
    engine::Runtime::Get().Step(0.02f);
    EXPECT_EQ(dimming->activeSelf(), c.opens);
    EXPECT_EQ(QuestInfos::Questlist[1].enable, engine::OptString(c.opens ? "Y" : "N"));
    EXPECT_EQ(so().g_NextQuestShowFlage, c.flagAfter);
    EXPECT_EQ(Asked("tutorial_item_create"), c.itemAsks);
    // The pending click is used up whether or not it was what held the popup back.
    EXPECT_FALSE(so().g_ClickAutoNibble);
    // A new quest counts as handled as soon as its wait ends, and the timer restarts from zero,
    // even where a guided tutorial, a click, another stage or a raid kept the popup closed.
    if (!c.handled) {
      EXPECT_EQ(so().g_BeforQuestRegionID + "-" + so().g_BeforQuestStageID + "-" + so().g_BeforQuestNum,
                "1-2-1");
      EXPECT_EQ(ingame.m_NextQuestShowTime, 0);
    }
    // The claim marker falls together with the flag.
    EXPECT_EQ(so().g_Tutorial67, c.tutorial67 && c.flagAfter);
    EXPECT_EQ(Shown(kPopup), c.opens);
    if (c.opens) {
      EXPECT_EQ(so().SelectedQuestID, "21");
      // Filled while the flag was still up: the popup offers its confirm button, not the skip.
      EXPECT_EQ(ShownSelf(kPopup + "/Panel_background/Button_confirm"), std::string(c.tutorial) == "0");
      // These are children of the panel itself. Panel_background here is not the one inside
      // popup_mainbasic, which holds the confirm button.
      for (const char* hidden : {"Popup", "Panel_background", "Panel_Main1", "Panel_Main2", "Panel_daily"})
        EXPECT_FALSE(ShownSelf(kPanel + hidden)) << hidden;
      // Opening merges the entry's progress and its item reward into the row.
      const QuestInfo& row = QuestInfos::Questlist[1];
      EXPECT_EQ(row.curr_num, engine::OptString("2"));
      EXPECT_EQ(row.success, engine::OptString("N"));
      EXPECT_EQ(row.m_RewardItemCnt, engine::OptString("4"));
      EXPECT_EQ(row.m_RewardItemGrade, engine::OptString("2"));
    }
  }
}

// The claim's answer hides the quest panel's popup: a next-quest popup due before that answer
// waits for it instead of opening and being hidden at once, whatever frame the answer comes in.
TEST_F(QuestButtonsTest, TheNextQuestPopupWaitsForAnOpenClaim) {
  struct Case {
    const char* name;
    bool completionOpen;
    const char* pending;  ///< the request waiting for its answer, if any
  };
  // Either sign is enough to hold the popup back: the completion popup being open, or a
  // "quest_complete" request still in the send list.
  const std::vector<Case> cases = {
      {"the completion popup open", true, ""},
      {"a claim waiting for its answer", false, "quest_complete"},
      {"the completion popup claimed, its answer to come", true, "quest_complete"},
  };
  Ingame& ingame = *Ingame::Current();
  QuestInfos::EnableQuestlist = {Entry("22", "1", "2", "2", "0")};
  GameObject* dimming = testenv::At(kPanel + "PanelSideBlack");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dimming->SetActive(false);
    testenv::At(kPopup)->SetActive(false);
    Record("1", "2", "2");
    so().g_BeforQuestRegionID = "1";
    so().g_BeforQuestStageID = "2";
    // The quest handled last is number 1 and the recorded one is number 2, so the popup is due and
    // only the claim can delay it.
    so().g_BeforQuestNum = "1";
    so().g_CurRegionIndex = "1";
    so().g_CurStageIndex = "2";
    so().g_NextQuestShowFlage = true;
    // Leaves 0.2 s of the 0.7 s wait.
    ingame.m_NextQuestShowTime = 0.5f;
    so().QuestCompPopup = c.completionOpen;
    so().m_SendPacketList.clear();
    // A case without a request leaves the send list empty.
    if (*c.pending) so().m_SendPacketList.push_back(PacketData{c.pending, "{}", true});

    // 120 frames of 1/60 s make 2 s, ten times what is left of the wait, so a timer that kept
    // running would show.
    for (int frame = 0; frame < 120; ++frame) engine::Runtime::Get().Step(1.0f / 60);
    EXPECT_FALSE(Shown(kPopup)) << "opened before the claim was settled";
    EXPECT_TRUE(so().g_NextQuestShowFlage);
    EXPECT_FLOAT_EQ(ingame.m_NextQuestShowTime, 0.5f) << "the wait stands still";
    EXPECT_EQ(so().g_BeforQuestNum, "1");

    // The claim's answer: the completion popup closed and nothing waits any more.
    so().QuestCompPopup = false;
    so().m_SendPacketList.clear();
    // 0.5 + 0.1 = 0.6 s, still short of 0.7. The time spent waiting for the claim was not added.
    engine::Runtime::Get().Step(0.1f);
    EXPECT_FALSE(Shown(kPopup)) << "the rest of the wait still runs";
    // 0.6 + 0.11 = 0.71 s, so the popup opens and quest 2 becomes the one handled last.
    engine::Runtime::Get().Step(0.11f);
    EXPECT_TRUE(Shown(kPopup));
    EXPECT_EQ(so().g_BeforQuestNum, "2");
    EXPECT_FALSE(so().g_NextQuestShowFlage);
  }
}

TEST_F(QuestButtonsTest, TheNextQuestPopupNeedsAKey) {
  // The region and stage passed equal the current ones, so a stage mismatch cannot be what keeps
  // the popup closed.
  so().g_CurRegionIndex = "";
  so().g_CurStageIndex = "";
  NextQuestPopup::ShowNextQuestPopUp("", "", "");
  EXPECT_FALSE(ShownSelf("GlobalQuest/Camera/Anchor/PanelQuest/PanelSideBlack"));
}

TEST_F(QuestButtonsTest, ACompletionDuringACatchResultWaitsForTheResultsPopups) {
  // With a catch result due, the completion is taken from its queue and marked open, but its popup
  // is only noted as "Quest" in m_PopupList and its camera stays off.
  so().m_FishDone = true;
  so().m_PopupList.clear();
  so().compQuestQue = {std::make_shared<CompQuestInfo>(CompQuestInfo{.worldidx = 1,
                                                                     .stageidx = 2,
                                                                     .questnum = 1,
                                                                     .quest_id = "21",
                                                                     .m_RewardGold = "50",
                                                                     .m_RewardCash = "0"})};
  engine::Runtime::Get().Step();
  EXPECT_TRUE(so().QuestCompPopup);
  EXPECT_FALSE(ShownSelf("Popup_Quest/Camera"));
  EXPECT_EQ(so().m_PopupList, std::vector<std::string>{"Quest"});

  // The result's follow-up popups come due.
  GameObject* result = testenv::At("UI Root (2D)/Camera_ui/Anchor_Right/ResultPanel");
  auto* screen = result->GetComponent<IngameResult>();
  result->SetActive(true);
  // Gives the newly shown result screen a frame of its own before its fields are set.
  engine::Runtime::Get().Step();
  // The flag, the elapsed delay and the two finished answers are all in place before the next
  // step, which then opens the noted popup and empties the list.
  screen->m_ShowPopupFlage = true;
  screen->m_ShopPopUpTime = 0;
  so().g_LandingPacketDone = true;
  so().g_MainInfoIngameDone = true;
  engine::Runtime::Get().Step();
  EXPECT_TRUE(ShownSelf("Popup_Quest/Camera"));
  EXPECT_TRUE(ShownSelf("Popup_Quest/Camera/Anchor/popup_mainbasic"));
  EXPECT_TRUE(so().m_PopupList.empty());
}

TEST_F(QuestButtonsTest, TheQuestButtonsOpenTheirQuests) {
  QuestInfos::EnableQuestlist = {Entry("21", "1", "2", "1", "2")};
  QuestInfos::EnableQuestlist[0].success = "Y";
  QuestInfos::EnableQuestlist[0].m_RewardItemCnt = "4";
  QuestInfos::EnableSubQuestlist = {Daily("301", "d2", "1", "Y")};
  QuestInfos::EnableSubQuestlist[0].exp = "70";
  QuestInfos::EnableSubQuestlist[0].skip_price = "9";
  // Has to come before the clicks, as it puts the quest keys on the buttons.
  Subsystems::Get<IQuests>().SetQuestIcon();

  testenv::ClickAsPlayer(kMain);
  EXPECT_TRUE(Shown(kPopup));
  EXPECT_EQ(so().prevQuestList, engine::OptString("main"));
  EXPECT_EQ(so().SelectedQuestID, "21");
  const QuestInfo& row = QuestInfos::Questlist[1];
  EXPECT_EQ(row.enable, engine::OptString("Y"));
  EXPECT_EQ(row.curr_num, engine::OptString("2"));
  EXPECT_EQ(row.success, engine::OptString("Y"));
  EXPECT_NE(row.m_RewardItemCnt, engine::OptString("4"));  // the button copies only the progress

  // Both kinds of quest use the same popup object, so it is closed here to make the daily click
  // prove that it opens it.
  testenv::At(kPopup)->SetActive(false);
  testenv::ClickAsPlayer(kList + "SubQuestBtn1");
  EXPECT_TRUE(Shown(kPopup));
  EXPECT_EQ(so().prevQuestList, engine::OptString("daily"));
  // A daily quest is selected by its seq, a main quest by its id.
  EXPECT_EQ(so().SelectedQuestSeq, "301");
  // The shared daily row keeps what was merged into it.
  const auto daily = DailyQuests::GetQuestInfo("d2");
  EXPECT_EQ(daily->enable, engine::OptString("Y"));
  // The entry's success arrives in the daily row as clear.
  EXPECT_EQ(daily->clear, engine::OptString("Y"));
  EXPECT_EQ(daily->exp, engine::OptString("70"));
  EXPECT_EQ(daily->skip_price, engine::OptString("9"));
  EXPECT_EQ(Text(kPopup + "/Panel_background/Label_title"), "Handy Angler");
}

// While g_RaidGoBtn is set, a click on the main button hides the list and opens no quest. The
// row's enable stays unset, so nothing was merged either.
TEST_F(QuestButtonsTest, DuringARaidFromItsListTheMainButtonHidesTheList) {
  QuestInfos::EnableQuestlist = {Entry("21", "1", "2", "1", "2")};
  Subsystems::Get<IQuests>().SetQuestIcon();
  so().g_RaidGoBtn = true;
  testenv::ClickAsPlayer(kMain);
  EXPECT_FALSE(ShownSelf("top_UI Root (2D)/Anchor/Panel_Questbtn"));
  EXPECT_FALSE(Shown(kPopup));
  EXPECT_FALSE(QuestInfos::Questlist[1].enable.has_value());
}

TEST_F(QuestButtonsTest, TheCompletionPopupsRewardButtonClaimsAndCloses) {
  so().compQuestQue = {std::make_shared<CompQuestInfo>(CompQuestInfo{.worldidx = 1,
                                                                     .stageidx = 2,
                                                                     .questnum = 1,
                                                                     .quest_id = "21",
                                                                     .m_RewardGold = "50",
                                                                     .m_RewardCash = "0"})};
  // No catch result is set up here, so the queued completion opens its popup on the next frame.
  engine::Runtime::Get().Step();
  ASSERT_TRUE(Shown("Popup_Quest/Camera/Anchor/popup_mainbasic/Panel_background/Button_reward"));
  // Cleared after the popup has opened, so the count covers the click alone.
  so().m_SendPacketList.clear();
  testenv::ClickAsPlayer("Popup_Quest/Camera/Anchor/popup_mainbasic/Panel_background/Button_reward");
  EXPECT_EQ(Asked("quest_complete"), 1);
  // Claiming raises the same flag that the next-quest popup reads in tutorials 6 and 7.
  EXPECT_TRUE(so().g_NewQuestPopUp);
  EXPECT_FALSE(ShownSelf("Popup_Quest/Camera"));
}

}  // namespace
