/*
 * Drives the catch result screen through what follows a landed fish: the quest reports sent on
 * opening, the end of the auto-sell countdown, the queued popups with their shop offers, and the
 * guide tips. The fixtures build on ResultTest; each test writes flags into the shared state,
 * opens the screen or runs frames, then reads back flags, visible objects and queued packets. That
 * state carries over between the rows of a table, so the loops put back what an earlier row may
 * have changed before they act. Time is moved by hand, either through frame lengths or by
 * back-dating a start time, which makes the limits exact.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ResultFixture.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/GLOBAL.h"
#include "fishing/fight/results/ResultCountdown.h"
#include "platform/Time.h"
#include "platform/UIScrollView.h"

namespace resulttest {
namespace {

const std::string kCount = "UI Root (2D)/Camera_ui/Anchor/Panel_Autofishing_Ingame/Panel_Count";
// PopupStep expects this sprite to be shown while a popup step is pending. It is hidden when the
// step ends, unless the quest popup opened or another popup heads the queue.
const std::string kBlocker = kPanel + "Sprite (blank)";
const std::string kBaitOffer = "Ingame_Popup/Camera/Anchor/Panel/Panel_popup_Bshop";
const std::string kGBaitOffer = "Ingame_Popup/Camera/Anchor/Panel/Panel_popup_GBshop";
const std::string kQuestPopup = "Popup_Quest/Camera";
const std::string kQuestWindow = "Popup_Quest/Camera/Anchor/popup_mainbasic";
// Built from kQuestWindow at start-up. Constants in one file are initialised in the order they are
// defined, so the window path has to stay above this one.
const std::string kQuestGrid = kQuestWindow + "/Window Root/UIPanel (Clipped View)/UIGrid_Quest";
const std::string kTipBox = "Tutorial_TextBox/Camera";
const std::string kAlarm = "Tutorial/Camera/Anchor/popup_alarm";

class FollowUpTest : public ResultTest {
 protected:
  static testenv::FakeProgress& progress() {
    // A cast to a reference throws std::bad_cast when the registered tutorial service is not the
    // fake, so a wrong setup fails here and not later through a bad pointer.
    return dynamic_cast<testenv::FakeProgress&>(Subsystems::Get<ITutorial>());
  }
  static int Sent(const char* reqId) {
    int n = 0;
    // The comparison adds 0 or 1 per packet. The list is only read, so a caller that wants the
    // count for one case has to clear it first.
    for (const auto& p : so().m_SendPacketList) n += p.m_ReqID == reqId;
    return n;
  }
};

// The other tests reach these objects by path. An object renamed or moved in the scene is reported
// here by its full path, which is easier to trace than a failure in the middle of a step.
TEST_F(FollowUpTest, TheScenesHoldEveryObjectTheFollowUpStepsUse) {
  for (const std::string& path :
       {kCount, kBlocker, kBaitOffer, kGBaitOffer, kQuestPopup, kQuestWindow, kQuestGrid, kTipBox, kAlarm,
        kTipBox + "/Anchor/TutorialTip/Panel_Tip/Label_tip",
        kTipBox + "/Anchor/TutorialTip/Panel_char/Sprite_Laban",
        kTipBox + "/Anchor/TutorialTip/Panel_char/Sprite_Chunhyang",
        std::string("Tutorial/Camera/Anchor/guide_randing2"), kAlarm + "/range", kAlarm + "/tension_high",
        kAlarm + "/tension_low"})
    EXPECT_NE(At(path), nullptr) << path;
  EXPECT_NE(At(kQuestGrid)->parent()->GetComponent<engine::UIScrollView>(), nullptr)
      << "the quest grid's reset moves its scroll view";
}

// One quest of each kind is set up for an ordinary catch and one for a friend's aquarium, all for
// map 2, stage 4. Which pair is reported depends on the two flags in the table.
TEST_F(FollowUpTest, TheOpeningChecksTheQuestsOfWhereTheFishWasLanded) {
  GameDataObject& data = *GameDataObject::GetInstance();
  data.m_iMapID = 2;
  data.m_iSelectedStage = 4;
  testenv::FakeProgress& quests = progress();
  // The last field separates the two: 8 goes with the ordinary catch and 18 with the friend's
  // aquarium. The daily quests below carry the same two numbers in comp_type.
  quests.enableQuests = {EnableQuestInfo{"101", "2", "4", "1", "8"},
                         EnableQuestInfo{"102", "2", "4", "2", "18"}};
  for (const char* num : {"1", "2"}) {
    QuestInfo row;
    row.world = "2";
    row.stage = "4";
    row.num = num;
    // Ties both main quest rows to the fish the fixture lands; the daily rows have "NULL" here
    // instead.
    row.comp_cond = std::to_string(kFishIndex);
    quests.mainQuests.push_back(row);
  }
  quests.enableSubQuests = {
      SubQuestInfo{
          .quest_seq = "5", .comp_type = "8", .comp_cond = "NULL", .success = "N", .region_stage = "2_4"},
      SubQuestInfo{
          .quest_seq = "6", .comp_type = "18", .comp_cond = "NULL", .success = "N", .region_stage = "2_4"}};
  // The order inside a report list matters, because whole vectors are compared: the daily quest
  // comes first for an ordinary catch and last in a friend's aquarium. The tutorial silences only
  // the ordinary reports, so with both flags set 102 and daily 6 are still sent.
  const struct {
    bool tutorial, friendAqua;
    std::vector<std::string> reports;
  } cases[] = {{false, false, {"daily 5 2_4", "101 2_4"}},
               {true, false, {}},
               {false, true, {"102 2_4", "daily 6 2_4"}},
               {true, true, {"102 2_4", "daily 6 2_4"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "tutorial " << c.tutorial << " friend " << c.friendAqua);
    // Each opening appends to this list, so without the clear the second row would still see the
    // reports of the first.
    so().m_SendPacketList.clear();
    so().m_IsTutorial = c.tutorial;
    so().bFriendAqua = c.friendAqua;
    OpenResult();
    std::vector<std::string> reports;
    for (const PacketData& p : so().m_SendPacketList)
      if (p.m_ReqID == "quest_exec") reports.push_back(p.m_PackData);
    EXPECT_EQ(reports, c.reports);
  }
  // Map and stage live in a singleton and not in this fixture, so they are written again by hand;
  // tests that run later could otherwise start on map 2, stage 4.
  data.m_iMapID = -1;
  data.m_iSelectedStage = 1;
}

// ---- the auto-sell countdown's end ----

class SettleTable : public FollowUpTest {
 protected:
  /// The countdown armed `ago` seconds of engine time before now, on a shown result.
  void ArmCountdown(double ago) {
    result->gameObject()->SetActive(true);
    At(kCount)->SetActive(true);
    so().currentAuto = true;
    so().AutoResultNumberCount = true;
    // Back-dates the start and leaves the clock alone. With `ago` at 6 the countdown is already
    // one second past its five-second limit at the next Update.
    so().AutoResultNumberCountTime = ResultCountdown::Now() - ago;
  }
};

// Pins the limit as strictly more than five seconds: 5.0 still shows the digit 1, and 5.01 ends
// the countdown. Update is called directly, so no frame time is added to either value. The "creep"
// type is used because its ending hides the result, which makes the settling visible.
TEST_F(SettleTable, NothingSettlesUntilFiveSecondsHavePassed) {
  so().curFishType = "creep";
  ArmCountdown(5.0);
  result->Update();
  EXPECT_TRUE(so().AutoResultNumberCount);
  EXPECT_TRUE(result->gameObject()->activeSelf());
  EXPECT_TRUE(ShownSelf(kCount + "/Sprite (size_1)"));
  ArmCountdown(5.01);
  result->Update();
  EXPECT_FALSE(so().AutoResultNumberCount);
  EXPECT_FALSE(ShownSelf(kCount));
  EXPECT_FALSE(result->gameObject()->activeSelf()) << "the ready step hides the result";
}

// Each row ends an overdue countdown for one type of catch. Only "fish" is sold, and not in the
// tutorial, where the countdown stays armed. "riad" is accepted as a spelling of its own and
// settles like "raid". A "superRaid" leaves for Scene_main when g_RaidGoBtn is set and otherwise
// runs the ready step. "treasure" and an empty type just stop the countdown.
TEST_F(SettleTable, EachKindOfCatchSettlesItsOwnWay) {
  const struct {
    const char* type;
    bool tutorial, friendAqua, raidGoBtn;
    // Serves two checks: the number of sell_fish packets and the value expected in AquaStart,
    // which is why AquaStart is set to 0 before each row.
    int sold;
    bool ready;        // the ready step ran (the result is hidden)
    const char* next;  // NextScene afterwards
    bool armed;        // the countdown still runs
  } cases[] = {
      {"fish", true, false, false, 0, false, "", true},
      {"fish", false, true, false, 1, false, "Scene_FriendAquarium", false},
      {"fish", false, false, false, 1, false, "", false},
      {"creep", false, false, false, 0, true, "", false},
      {"raid", false, false, false, 0, true, "", false},
      {"riad", false, false, false, 0, true, "", false},
      {"superRaid", false, false, true, 0, false, "Scene_main", false},
      {"superRaid", false, false, false, 0, true, "", false},
      {"treasure", false, false, false, 0, false, "", false},
      {"", false, false, false, 0, false, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "\"" << c.type << "\" tutorial " << c.tutorial << " friend "
                                      << c.friendAqua << " raid list " << c.raidGoBtn);
    so().m_SendPacketList.clear();
    so().curFishType = c.type;
    so().curFishSeq = "31";
    so().m_IsTutorial = c.tutorial;
    so().bFriendAqua = c.friendAqua;
    so().g_RaidGoBtn = c.raidGoBtn;
    so().AquaStart = 0;
    so().FriendAquaBaseInfoSetFlag = false;
    so().NextScene.clear();
    so().m_BeforScene = "Scene_Ingame";
    ArmCountdown(6);
    // The roll sound and the shop offer are started on purpose. Had they been off already, the
    // checks that the countdown's end stops and closes them would pass without proving anything.
    loops->ManagedPlaySound(IngameResult::kRollSound, true);
    At(kBaitOffer)->SetActive(true);
    result->Update();
    EXPECT_EQ(Sent("sell_fish"), c.sold);
    EXPECT_EQ(so().AquaStart, c.sold);
    // Set only when a sale happens in a friend's aquarium; an ordinary sale leaves it false.
    EXPECT_EQ(so().FriendAquaBaseInfoSetFlag, c.friendAqua && c.sold);
    EXPECT_EQ(so().NextScene, c.next);
    // The previous scene starts as "Scene_Ingame" and is expected to be emptied on the way to
    // Scene_main. The other rows make no claim about it.
    if (std::string(c.next) == "Scene_main") {
      EXPECT_EQ(so().m_BeforScene, "");
    }
    EXPECT_EQ(result->gameObject()->activeSelf(), !c.ready);
    EXPECT_EQ(so().AutoResultNumberCount, c.armed);
    EXPECT_EQ(ShownSelf(kCount), c.armed);
    EXPECT_EQ(loops->Source(IngameResult::kRollSound)->isPlaying(), c.armed);
    EXPECT_EQ(ShownSelf(kBaitOffer), c.armed) << "the end closes the shop offers";
  }
}

TEST_F(SettleTable, ATutorialFishKeepsItsCountdownButTheRestOfTheScreenRunsOn) {
  so().m_IsTutorial = true;
  // Step "2" is one of the steps whose guide prompt turns m_TutorialAquaBtn on, which the last
  // check relies on; step "3" would leave it off.
  so().g_TutorialNum = "2";
  OpenResult();
  // Arming comes after the opening, so the frames below see this start time whatever the opening
  // wrote.
  ArmCountdown(6);
  Frames(10, 0.3f);
  // The grade reveal follows real time, which is moved here separately from the frame lengths; the
  // extra frame then lets the screen act on it.
  engine::Time::AdvanceRealtime(2.0);
  Frames(1, 0.1f);
  EXPECT_EQ(Sent("sell_fish"), 0);
  EXPECT_TRUE(so().AutoResultNumberCount);
  EXPECT_TRUE(result->Grade->activeSelf()) << "the grade reveal still runs";
  EXPECT_TRUE(so().m_TutorialAquaBtn) << "and so do the guide prompts";
}

// ---- the popup step ----

class PopupStep : public FollowUpTest {
 protected:
  void SetUp() override {
    FollowUpTest::SetUp();
    result->gameObject()->SetActive(true);
    Frames(1, 0.01f);  // the screen's first frame reads its settings
    // Has to follow the first frame, which reads the settings and could replace this value. At
    // 1.0, a single frame of one second completes the step, while frames of 0.5 need two.
    result->m_ShopPopUpTime = 1.0f;
    so().m_PopupList.clear();
    // The third total is the level: the 7 comes back in newStagePopups and iLevelUpValue when a
    // level-up is handled.
    SetTotals("250", "1000", "7");
    progress().showLevelPopUp = [this](bool landing) { levelPopups.push_back(landing); };
  }
  void Arm() {
    // Leaves only the delay to wait for, since both server answers count as received. A test that
    // wants a step without its answer clears that flag after this call.
    result->m_ShowPopupFlage = true;
    result->m_ShowPopupTime = 0;
    so().g_LandingPacketDone = true;
    so().g_MainInfoIngameDone = true;
    At(kBlocker)->SetActive(true);
  }
  std::vector<bool> levelPopups;
};

TEST_F(PopupStep, WaitsForBothAnswersAndTheDelay) {
  Arm();
  so().g_LandingPacketDone = false;
  // These frames add up to 1.5 s, more than the delay of 1.0, yet the timer stays at 0. Once the
  // answer is in, the first 0.5 s is too short and the second reaches 1.0 and ends the step.
  Frames(3, 0.5f);
  EXPECT_TRUE(result->m_ShowPopupFlage);
  EXPECT_FLOAT_EQ(result->m_ShowPopupTime, 0.0f) << "no time counts before the answers";
  so().g_LandingPacketDone = true;
  Frames(1, 0.5f);
  EXPECT_TRUE(result->m_ShowPopupFlage);
  EXPECT_TRUE(ShownSelf(kBlocker));
  Frames(1, 0.5f);
  EXPECT_FALSE(result->m_ShowPopupFlage);
  EXPECT_FALSE(so().g_LandingPacketDone);
  EXPECT_FALSE(so().g_MainInfoIngameDone);
  EXPECT_FLOAT_EQ(result->m_ShowPopupTime, 0.0f);
  EXPECT_FALSE(ShownSelf(kBlocker));
}

// A "Quest" entry at the head is always taken off the queue, but its window opens only if it is
// wanted and its exit was not clicked. A level-up is shown at once when nothing is left in the
// queue, otherwise it is queued. For example, {"Quest", "StageOpen"} with a level-up becomes
// {"StageOpen", "LevUpPopUp"}, and levelUp stays true.
TEST_F(PopupStep, QueueStatesAndFlagsDecideWhatOpensAndWhatIsQueued) {
  using Queue = std::vector<std::string>;
  const struct {
    const char* name;
    Queue before;
    bool questComp, exitClicked, levelUp, levShop;
    Queue after;
    bool questShown, levelShownNow, levelUpAfter, blockerHidden;
  } cases[] = {
      {"quest popup wanted",
       {"Quest", "LevShop"},
       true,
       false,
       false,
       false,
       {"LevShop"},
       true,
       false,
       false,
       false},
      {"quest exit clicked", {"Quest"}, true, true, false, false, {}, true, false, false, true},
      {"quest not wanted", {"Quest"}, false, false, false, false, {}, false, false, false, true},
      {"level-up alone", {}, false, false, true, false, {}, false, true, false, true},
      {"level-up after the only quest", {"Quest"}, false, false, true, false, {}, false, true, false, true},
      {"level-up behind another popup",
       {"Quest", "StageOpen"},
       false,
       false,
       true,
       false,
       {"StageOpen", "LevUpPopUp"},
       false,
       false,
       true,
       true},
      {"level shop", {}, false, false, false, true, {"LevShop"}, false, false, false, true},
      {"other head untouched",
       {"StageOpen"},
       true,
       false,
       false,
       false,
       {"StageOpen"},
       false,
       false,
       false,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    levelPopups.clear();
    progress().newStagePopups.clear();
    GLOBAL::iLevelUpValue = 0;
    At(kQuestPopup)->SetActive(false);
    At(kQuestWindow)->SetActive(false);
    so().SelectGrid = {};
    so().g_QuestComPupUp = false;
    so().m_PopupList = c.before;
    so().QuestCompPopup = c.questComp;
    so().g_ClickQuestExitBtn = c.exitClicked;
    so().levelUp = c.levelUp;
    so().m_ShowLevShop = c.levShop;
    // A level-up in an earlier row sets this flag, so it is cleared to let the check below tell
    // which row set it.
    result->m_LevFlage = false;
    Arm();
    Frames(1, 1.0f);
    EXPECT_EQ(so().m_PopupList, c.after);
    EXPECT_EQ(ShownSelf(kQuestPopup), c.questShown);
    EXPECT_EQ(ShownSelf(kQuestWindow), c.questShown);
    EXPECT_EQ(so().SelectGrid.get(), c.questShown ? At(kQuestGrid) : nullptr);
    // Depends on the head of the queue alone: the flag is set even in the rows where the quest
    // window stays shut.
    EXPECT_EQ(so().g_QuestComPupUp, !c.before.empty() && c.before.front() == "Quest");
    EXPECT_EQ(levelPopups, c.levelShownNow ? std::vector<bool>{true} : std::vector<bool>{});
    EXPECT_EQ(so().levelUp, c.levelUpAfter);
    // The new level is passed on for each level-up, including the one whose popup has to wait in
    // the queue.
    EXPECT_EQ(progress().newStagePopups, c.levelUp ? std::vector<int>{7} : std::vector<int>{});
    EXPECT_EQ(GLOBAL::iLevelUpValue, c.levelUp ? 7 : 0);
    EXPECT_EQ(result->m_LevFlage, c.levelUp);
    EXPECT_FALSE(so().m_ShowLevShop);
    EXPECT_EQ(!ShownSelf(kBlocker), c.blockerHidden);
  }
}

// An offer flag is used up when its offer opens or is dropped, and kept when the offer is only
// held back. With both flags set at rarity 2, the bait offer opens and the ground bait flag stays
// for later. A stage bait or a quest entry drops the target offer, while rarity 4, rarity 5 and a
// level-up leave both flags as they were.
TEST_F(PopupStep, ShopOffersFollowRarityTheLevelUpAndTheQuestPopup) {
  const struct {
    const char* name;
    int rarity;
    bool target, gread, stageBait, levelUp, questHead;
    bool baitShown, gbaitShown;
    bool targetAfter, greadAfter;
  } cases[] = {
      {"target", 2, true, true, false, false, false, true, false, false, true},
      {"target with a stage bait", 2, true, false, true, false, false, false, false, false, false},
      {"ground bait", 3, false, true, false, false, false, false, true, false, false},
      {"boss", 4, true, true, false, false, false, false, false, true, true},
      {"raid fish", 5, true, true, false, false, false, false, false, true, true},
      {"level-up", 2, true, true, false, true, false, false, false, true, true},
      {"after a quest popup", 2, true, false, false, false, true, false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    At(kBaitOffer)->SetActive(false);
    At(kGBaitOffer)->SetActive(false);
    so().curFishRarity = c.rarity;
    so().TargetFishFail = c.target;
    so().GreadFishFail = c.gread;
    so().g_StageBait = c.stageBait;
    so().levelUp = c.levelUp;
    so().m_PopupList = c.questHead ? std::vector<std::string>{"Quest"} : std::vector<std::string>{};
    // The quest entry is taken off the queue without opening its window, and that alone is enough
    // to drop the offer.
    so().QuestCompPopup = false;
    result->m_LevFlage = false;
    Arm();
    Frames(1, 1.0f);
    EXPECT_EQ(ShownSelf(kBaitOffer), c.baitShown);
    EXPECT_EQ(ShownSelf(kGBaitOffer), c.gbaitShown);
    EXPECT_EQ(so().TargetFishFail, c.targetAfter);
    EXPECT_EQ(so().GreadFishFail, c.greadAfter);
    if (c.questHead) {
      EXPECT_FALSE(so().g_QuestComPupUp) << "the offer dropped clears the quest flag";
    }
  }
}

TEST_F(PopupStep, ALevelUpHoldsBackTheOffersOfItsOwnCatchOnly) {
  so().levelUp = true;
  Arm();
  Frames(1, 1.0f);
  // Without this the check after OpenResult would also pass if the level-up had never set the
  // flag.
  ASSERT_TRUE(result->m_LevFlage);
  OpenResult();
  EXPECT_FALSE(result->m_LevFlage);
  so().TargetFishFail = true;
  Arm();
  Frames(1, 1.0f);
  EXPECT_TRUE(ShownSelf(kBaitOffer));
}

TEST_F(PopupStep, TutorialStepsSixToEightRepeatTheStepUntilTheTutorialMovesOn) {
  so().TargetFishFail = true;
  for (const char* step : {"6", "7", "8"}) {
    SCOPED_TRACE(step);
    so().g_CurTutorialIndex = step;
    so().m_ShowLevShop = true;
    so().m_PopupList.clear();
    Arm();
    Frames(1, 1.0f);
    // A second pass over the same pending step: it must stay armed, and "LevShop" must not be
    // queued twice.
    Frames(1, 1.0f);
    EXPECT_TRUE(result->m_ShowPopupFlage);
    EXPECT_TRUE(so().g_LandingPacketDone);
    EXPECT_TRUE(so().TargetFishFail);
    EXPECT_TRUE(ShownSelf(kBlocker));
    EXPECT_EQ(so().m_PopupList, std::vector<std::string>{"LevShop"});
  }
  // Nothing is armed again here. The step left pending by "8" completes on the next frame, which
  // also uses up the target offer.
  so().g_CurTutorialIndex = "9";
  Frames(1, 1.0f);
  EXPECT_FALSE(result->m_ShowPopupFlage);
  EXPECT_FALSE(so().TargetFishFail);
  EXPECT_FALSE(ShownSelf(kBlocker));
}

// ---- the guide prompts ----

class GuidePrompts : public FollowUpTest {
 protected:
  void SetUp() override {
    FollowUpTest::SetUp();
    // Records the tip numbers in the order they are asked for, so the tests can compare both the
    // choice and the sequence.
    progress().showTutorial = [this](const std::string& id, GameObject&) { tips.push_back(id); };
  }
  /// Opens the result and plays it past the grade reveal.
  void Reveal() {
    OpenResult();
    engine::Time::AdvanceRealtime(2.0);
    Frames(1, 0.1f);
  }
  std::vector<std::string> tips;
};

TEST_F(GuidePrompts, OpenInOrderWithTheirSpeakersAndFlags) {
  so().g_AutoGuideStart = true;
  so().g_GBaitGuideStart = true;
  so().g_SuperRaidGuide = true;
  so().m_IsTutorial = true;
  so().g_TutorialNum = "1";
  At(kCount)->SetActive(true);
  At(kBlocker)->SetActive(true);
  Reveal();
  // All four prompts come from one reveal. The later tests show 78 and 18 alone, for the ground
  // bait guide and tutorial step 1. Of the three guide flags, only g_SuperRaidGuide is still set
  // afterwards.
  EXPECT_EQ(tips, (std::vector<std::string>{"74", "78", "81", "18"}));
  EXPECT_FALSE(so().g_AutoGuideStart);
  EXPECT_FALSE(so().g_GBaitGuideStart);
  EXPECT_TRUE(so().g_SuperRaidGuide);
  EXPECT_TRUE(so().m_TutorialAquaBtn);
  EXPECT_FALSE(ShownSelf(kCount));
  EXPECT_FALSE(ShownSelf(kBlocker));
  EXPECT_TRUE(ShownSelf(kTipBox));
  EXPECT_TRUE(ShownSelf(kTipBox + "/Anchor/TutorialTip/Panel_char/Sprite_Laban"));
  EXPECT_FALSE(ShownSelf(kTipBox + "/Anchor/TutorialTip/Panel_char/Sprite_Chunhyang"));
}

// Step "5" gets the same tip as step "1", and step "3" is the one that does not turn the aquarium
// button on. The alarm is shown before each reveal so that its staying up means something.
TEST_F(GuidePrompts, TheTutorialTextFollowsItsStepAndLeavesTheAlarmsAlone) {
  const struct {
    const char* step;
    const char* tip;
    bool aquaBtn;
  } cases[] = {{"3", "44", false}, {"2", "37", true}, {"1", "18", true}, {"5", "18", true}};
  so().m_IsTutorial = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    tips.clear();
    so().g_TutorialNum = c.step;
    so().m_TutorialAquaBtn = false;
    At(kAlarm)->SetActive(true);
    Reveal();
    EXPECT_EQ(tips, std::vector<std::string>{c.tip});
    EXPECT_EQ(so().m_TutorialAquaBtn, c.aquaBtn);
    EXPECT_TRUE(ShownSelf(kTipBox));
    EXPECT_TRUE(ShownSelf(kAlarm));
  }
}

TEST_F(GuidePrompts, AGuideHidesTheFightAlarmsAndNoFlagShowsNothing) {
  // With no guide flag and no tutorial the reveal must ask for no tip; the second reveal differs
  // by one flag, so the tip and the hidden alarm are due to it.
  Reveal();
  EXPECT_TRUE(tips.empty());
  At(kAlarm)->SetActive(true);
  so().g_GBaitGuideStart = true;
  Reveal();
  EXPECT_EQ(tips, std::vector<std::string>{"78"});
  EXPECT_FALSE(ShownSelf(kAlarm));
}

}  // namespace
}  // namespace resulttest
