/*
 * Feeds server answers as JSON to the row handlers of PacketAnalyzer_fishing and checks what they
 * store and trigger. The handlers write to SharedObject2, GameDataObject and CheckFishingState,
 * and they reach the scene, the fight and the app through fakes that record their calls, so tests
 * can compare effects and their order. Fish values come from one test record scaled by small
 * factor tables, and player values from a level row and stat totals. Whether an object named
 * "Ingame" exists decides if a handler treats the fishing scene as running, so tests create it
 * only when they need that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "character/basic/CharacterInfoEx.h"
#include "character/stats/CCharacterStatusInfo.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "data/CConvertKorean.h"
#include "data/FishingTableFixture.h"
#include "data/fish/FishAddLifeTable.h"
#include "data/fish/FishAddStrengthTable.h"
#include "data/fish/FishMoveMentTable.h"
#include "data/fishing/LevBasicState.h"
#include "data/fishing/tuning/RageTable.h"
#include "data/fishing/tuning/RageValueTable.h"
#include "data/xml/XmlDatabase.h"
#include "data/xml/XmlRecords.h"
#include "fishing/session/answers/FishingAnswers.h"
#include "fishing/session/answers/RoundReactions.h"
#include "fishing/session/stage/cStage.h"
#include "fishing/session/stageselect/Stage.h"
#include "fishing/session/state/CheckFishingState.h"
#include "main/ClientRoot.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "platform/GameObject.h"
#include "platform/UIWidgets.h"
#include "support/HandlerCall.h"
#include "support/fakes/FakeApp.h"
#include "support/fakes/FakeFight.h"
#include "support/fakes/FakeFishingSession.h"
#include "support/fakes/FakeProgress.h"

namespace {

using engine::GameObject;
using nlohmann::json;

// The only fish these tests add to the XML database. Answers carry it as text, and an id such as
// "999" stands for a fish that is not there.
constexpr int kFish = 12;

// Runs the real answer handlers against a client installed only up to subsystem 3, with fakes in
// place of the app, the session, the fight and the progress roles. Each test starts with fresh
// recordings and with one known fish.
class FishingAnswersTest : public testenv::FishingTableTest {
 protected:
  void SetUp() override {
    FishingTableTest::SetUp();
    InstallClient(3);
    app = &testenv::InstallFake<testenv::FakeApp>();
    // Records the argument of each request for the loading scene, so a single true in loads means
    // one scene load was started.
    app->moveLoadingScene = [this](bool loading) { loads.push_back(loading); };
    session = &testenv::InstallFake<testenv::FakeFishingSession>();
    // These two hooks write into the same list in which the fake records its own calls, so one
    // comparison can check the order across all of them.
    session->catchFail = [this] { session->calls.push_back("CatchFail"); };
    session->resetIngame = [this] { session->calls.push_back("ResetIngame"); };
    fight = &testenv::InstallFake<testenv::FakeFight>();
    progress = &testenv::InstallFake<testenv::FakeProgress>();
    // Subsystem 6 is not installed here, so its answer handlers and round reactions have to be
    // bound by hand.
    fishinganswers::Bind();
    roundreactions::Bind();
    GameObject* manager = Manager();
    manager->AddComponent<CheckFishingState>();
    // The player's level picks the row of the level table, so "1" must match the first column of
    // the row written in the level test.
    manager->AddComponent<CharacterInfoEx>()->lvl = "1";
    analyzer = GameObject::Create("PacketAnalyzer")->AddComponent<PacketAnalyzer_fishing>();
    auto fish = std::make_shared<cFishInfo>();
    // The record keeps its numbers as text, and the handlers parse them. These are base values:
    // life 1000, strength 20, speed 4 and start tension 15, before a factor is applied.
    fish->m_iIndex = kFish;
    fish->m_sKName = "Bass";
    fish->m_FishLife = "1000";
    fish->m_FishStrength = "20";
    fish->m_FishMoveSpeed = "4";
    fish->m_FishStartTension = "15";
    fish->m_RageTable = "rage_a";
    fish->m_RageValueTable = "rage_b";
    XmlDatabase::GetInstance()->AddFishInfo(fish);
    // Each row maps a factor to a share that is added to the base. Factor "1" gives life 1000 x (1
    // + 0.5) = 1500, and "1.5" gives 1000 x (1 + 1) = 2000. The strength and movement tables know
    // only factor "1", with 20 x 1.25 = 25 and 4 x 2 = 8.
    FishAddLifeTable::m_AddLifeInfoList = {{"1", "0.5"}, {"1.5", "1"}};
    FishAddStrengthTable::m_AddStrengthInfoList = {{"1", "0.25"}};
    FishMoveMentTable::m_AddMoveMenthInfoList = {{"1", "1"}};
  }
  void TearDown() override {
    // The tables and the stat totals are static and would carry this test's rows into later tests,
    // so they are reset before the base class tears down.
    FishAddLifeTable::ResetForTests();
    FishAddStrengthTable::ResetForTests();
    FishMoveMentTable::ResetForTests();
    CCharacterStatusInfo::Total = {};
    FishingTableTest::TearDown();
  }

  void Answer(const std::string& resId, json body, std::optional<eScene> scene = std::nullopt) {
    // Fails when no handler takes the response id. A fatal assertion leaves only this helper, so
    // the test that called it carries on. The scene names the screen that asked, and is left out
    // when it does not matter.
    ASSERT_TRUE(testenv::CallRowHandler(*analyzer, resId, std::move(body), scene));
  }
  // A complete casting answer, with every number sent as text. A remain_hp of "-1" means no life
  // is given and the scaled full life applies, while a real number such as "850" is taken as the
  // life left.
  static json Fish(const std::string& factor = "1.0", const std::string& remainHp = "-1") {
    return json{{"fish_info",
                 {{"fish_id", std::to_string(kFish)},
                  {"fishing_seq", "555"},
                  {"height", "42.5"},
                  {"weight", "3.25"},
                  {"factor", factor},
                  {"rarity", "3"},
                  {"grade", "2"},
                  {"fish_type", "fish"},
                  {"time_limit", "60"},
                  {"gold_per_hour", "7"},
                  {"sell_cost", "120"},
                  {"retry_cost", "30"},
                  {"remain_hp", remainHp},
                  {"fish_class", "A"}}}};
  }
  // A well-formed list entry with all its members, which tests then damage one member at a time.
  static json StageEntry(const std::string& id, const std::string& clear = "N") {
    return {{"stage_id", id},     {"target_fish", "1005"}, {"raid_fish", "1001"}, {"curr_collect", "0"},
            {"max_collect", "6"}, {"clear_yn", clear},     {"raid_clear_yn", "N"}};
  }
  // Reads the state from the component that SetUp put on the manager, so it shows what the
  // handlers set.
  static FishingStateValue State() { return CheckFishingState::Current()->m_CurrFishingState; }

  testenv::FakeApp* app = nullptr;
  testenv::FakeFishingSession* session = nullptr;
  testenv::FakeFight* fight = nullptr;
  testenv::FakeProgress* progress = nullptr;
  PacketAnalyzer_fishing* analyzer = nullptr;
  std::vector<bool> loads;
};

TEST_F(FishingAnswersTest, CastingAnswerStoresTheScaledFishAndStartsTheCast) {
  struct Case {
    const char* factor;
    float life, strength, move;
  };
  // "1.0" is looked up as "1"; "2" has no rows and keeps the base values.
  for (const Case& c : {Case{"1.0", 1500, 25, 8}, Case{"1.5", 2000, 20, 4}, Case{"2", 1000, 20, 4}}) {
    SCOPED_TRACE(c.factor);
    // The fake lives for the whole test, so without this the calls of the previous case would be
    // part of the comparison.
    session->calls.clear();
    Answer("casting_ok", Fish(c.factor));
    SharedObject2& so = *SharedObject2::GetInstance();
    EXPECT_FLOAT_EQ(so.curFisHp, c.life);
    EXPECT_FLOAT_EQ(so.curFishMaxHP, c.life);
    // With no remaining life in the answer, current, maximum and full life are all the same scaled
    // value. They part only for a fish that was fought before, as the raid test shows.
    EXPECT_FLOAT_EQ(so.m_RaidFishFullLife, c.life);
    EXPECT_FLOAT_EQ(so.m_CurFishStrength, c.strength);
    EXPECT_FLOAT_EQ(so.m_CurFishBasicMoveValue, c.move);
    EXPECT_FALSE(so.g_IsRaidFish);
    // The field is optional. value_or keeps an unset value from throwing and turns it into a plain
    // mismatch.
    EXPECT_EQ(so.curFishSeq.value_or(""), "555");
    EXPECT_EQ(so.curFishSellCost.value_or(""), "120");
    EXPECT_EQ(so.m_SellCost, "120");
    EXPECT_EQ(so.curFishType.value_or(""), "fish");
    EXPECT_FLOAT_EQ(so.curFishHeight, 42.5f);
    EXPECT_EQ(so.curFishRarity, 3);
    EXPECT_EQ(so.curFishGrade, 2);
    EXPECT_EQ(so.AddToAquaFailFishName, "Bass");
    EXPECT_FLOAT_EQ(so.m_PlayerCurTension, 15);
    EXPECT_EQ(GameDataObject::GetInstance()->m_iFightFish, kFish);
    // The exact list also proves that nothing else was called and that the effect comes before the
    // tension.
    EXPECT_EQ(session->calls, (std::vector<std::string>{"SetCastingEffect", "SetStartTension"}));
  }
  // The fake writes the number with six decimals, so the fish's start tension of 15 appears as
  // 15.000000.
  EXPECT_EQ(fight->calls.back(), "SetReelStartTension(15.000000)");
}

TEST_F(FishingAnswersTest, TheCastingAnswerReadsTheHookedFishsRageTables) {
  // The folders are redirected before the files are written. The file names are the fish record's
  // m_RageTable and m_RageValueTable plus ".csv", which ties the hooked fish to these tables.
  UseTempFolders();
  WriteDoc("en", "rage_a.csv", "rage,normal,hide,rage,crazy\n0.50,0.2,0,0,0\n");
  WriteDoc("en", "rage_b.csv", "type,meter,value,plusminus\nFish_Attack_Rage_Inc,0,0.02,1\n");
  RageTable* rage = Start<RageTable>();
  RageValueTable* values = Start<RageValueTable>();
  // Both tables must be running before the answer arrives, because the casting answer is what
  // makes them read this fish's files.
  Answer("casting_ok", Fish());
  EXPECT_FLOAT_EQ(rage->GetRageDataByRageGage(0.5f).m_FishTypeNormalValue, 0.2f);
  EXPECT_FLOAT_EQ(values->GetRageValueByMeter("Fish_Attack_Rage_Inc", 0), 0.02f);
}

TEST_F(FishingAnswersTest, BossAndRaidAlarmLives) {
  SharedObject2& so = *SharedObject2::GetInstance();
  Answer("casting_ok", Fish("1", "850"));
  // 850 is the life left, while the full life is still 1000 x 1.5 = 1500. The gap between the two
  // marks the fish as a raid fish.
  EXPECT_FLOAT_EQ(so.curFisHp, 850);
  EXPECT_FLOAT_EQ(so.m_RaidFishFullLife, 1500);
  EXPECT_TRUE(so.g_IsRaidFish);
  EXPECT_TRUE(progress->raidInits.empty());

  // With the alarm flag up the same answer is read differently: the remaining life is ignored, the
  // fish starts at 1500, and the progress role receives that life with the fishing sequence.
  so.g_RaidAlarmFlage = true;
  Answer("casting_ok", Fish("1", "850"));
  EXPECT_FLOAT_EQ(so.curFisHp, 1500);
  EXPECT_FALSE(so.g_IsRaidFish);
  EXPECT_EQ(so.g_FriendRaidFishSeq, "555");
  EXPECT_EQ(progress->raidInits, std::vector<std::string>{"1500,555"});
}

TEST_F(FishingAnswersTest, PlayerValuesComeFromTheLevelRowAndTheStatTotals) {
  UseTempFolders();
  // Level 1 has recovery 2, growth 3, speed 4 and maximum tension 100. The file is written before
  // the table is started.
  WriteDoc("en", "Lv_Basic_Status.csv", "lev,rec,grow,speed,max\n1,2,3,4,100\n");
  Start<LevBasicState>();
  SharedObject2& so = *SharedObject2::GetInstance();
  struct Case {
    const char *enhance, *reel, *recovery;
    float maxTension, reelSpeed, tensionRecovery;
  };
  // The stat totals are percentages on top of the level row: 100 + 50% = 150, 4 + 25% = 5 and 2 +
  // 100% = 4. Empty text counts as 0 and leaves the level values as they are.
  for (const Case& c :
       {Case{"0", "0", "0", 100, 4, 2}, Case{"50", "25", "100", 150, 5, 4}, Case{"", "", "", 100, 4, 2}}) {
    SCOPED_TRACE(c.enhance);
    CCharacterStatusInfo::Total.m_TensionEnhance = c.enhance;
    CCharacterStatusInfo::Total.m_ReelSpeed = c.reel;
    CCharacterStatusInfo::Total.m_TensionRecovery = c.recovery;
    Answer("casting_ok", Fish());
    EXPECT_FLOAT_EQ(so.m_CurFishMaxTension, c.maxTension);
    EXPECT_FLOAT_EQ(so.m_CurReelingSpeed, c.reelSpeed);
    EXPECT_FLOAT_EQ(so.m_TensionRecovery, c.tensionRecovery);
    EXPECT_FLOAT_EQ(so.m_BasicTensionGrow, 3);
  }
}

TEST_F(FishingAnswersTest, ASuperRaidCastTakesNoPricesAndKeepsTheRemainingLife) {
  SharedObject2& so = *SharedObject2::GetInstance();
  // This cast comes first to leave values behind: a sell cost, gold per hour and a life of 850.
  // The raid answer has none of these, so the checks below show that the prices are emptied and
  // that the life is carried over into m_RaidLife.
  Answer("casting_ok", Fish("1", "850"));
  Answer("super_raid_casting_ok", {{"super_raid_fish_info",
                                    {{"super_raid_seq", "r7"},
                                     {"fish_id", std::to_string(kFish)},
                                     {"height", "1"},
                                     {"weight", "1"},
                                     {"factor", "1"},
                                     {"rarity", "5"},
                                     {"grade", "1"},
                                     {"time_limit", "90"},
                                     {"fish_class", "S"}}}});
  EXPECT_EQ(so.curFishSeq.value_or(""), "r7");
  EXPECT_EQ(so.curFishType.value_or(""), "superRaid");
  EXPECT_EQ(so.curFishSellCost.value_or(""), "");
  EXPECT_EQ(so.GoldPerHour.value_or(""), "");
  EXPECT_EQ(so.m_RaidLife, "850");
  EXPECT_TRUE(so.g_RaidGiveUpBtn);
}

TEST_F(FishingAnswersTest, ANibbleCastRefusedForAFullInventoryShowsItsPopupOnly) {
  SharedObject2& so = *SharedObject2::GetInstance();
  CConvertKorean::KoreaHashTable["153"] = "inventory full";
  GameObject* popup = GameObject::Create("Popup_Inven_Full_Global");
  GameObject* camera = GameObject::Create("Camera", popup);
  // Starts hidden, so finding it active afterwards proves that the handler showed it.
  camera->SetActive(false);
  // The calls nest from the inside out and build Camera/Anchor/popup_a-2/text, the path on which
  // the handler finds its label.
  GameObject* text =
      GameObject::Create("text", GameObject::Create("popup_a-2", GameObject::Create("Anchor", camera)));
  auto* label = text->AddComponent<engine::UILabel>();
  so.g_IsNibbleFising = true;
  // Under nibble fishing this code with field1 "1" ends in the global popup. The flag is cleared
  // as well, so the next cast is not mistaken for a nibble cast.
  Answer("casting_fail", {{"code", "not_enough_inventory_field1"}, {"field1", "1"}});
  EXPECT_TRUE(camera->activeSelf());
  EXPECT_EQ(label->text, "inventory full");
  EXPECT_FALSE(so.g_IsNibbleFising);
  EXPECT_TRUE(session->calls.empty());  // no cast in the fishing scene to end
}

TEST_F(FishingAnswersTest, MissingLevelRowAndStatTotalsGiveZeroPlayerValues) {
  // A bonus of 50% on a level value of 0 is still 0, so the stat totals alone cannot give the
  // player values.
  CCharacterStatusInfo::Total.m_TensionEnhance = "50";
  Answer("casting_ok", Fish());
  // No level table is loaded here: every level value reads 0 (logged), whatever the stats say.
  EXPECT_FLOAT_EQ(SharedObject2::GetInstance()->m_CurFishMaxTension, 0);
  EXPECT_FLOAT_EQ(SharedObject2::GetInstance()->m_CurReelingSpeed, 0);
}

TEST_F(FishingAnswersTest, AMalformedCastingAnswerStoresNothingAndEndsTheCast) {
  SharedObject2& so = *SharedObject2::GetInstance();
  json noNumber = Fish();
  noNumber["fish_info"]["height"] = "tall";
  json unknownFish = Fish();
  unknownFish["fish_info"]["fish_id"] = "999";
  // Three kinds of damage: no fish_info at all, a height that is not a number, and a fish id the
  // database does not hold.
  for (const json& bad : {json::object(), noNumber, unknownFish}) {
    SCOPED_TRACE(bad.dump());
    session->calls.clear();
    so.g_IsNibbleFising = true;
    // The second and third answers carry a valid sequence "555". If "old" survives them, the
    // handler checked the whole answer before it stored the first field.
    so.curFishSeq = "old";
    Answer("casting_ok", bad);
    EXPECT_EQ(so.curFishSeq.value_or(""), "old");
    // The nibble flag must fall here too. Otherwise the good answer after the loop would load a
    // scene instead of starting the cast.
    EXPECT_FALSE(so.g_IsNibbleFising);
    EXPECT_EQ(session->calls, (std::vector<std::string>{"CatchFail", "ResetIngame"}));
  }
  session->calls.clear();
  // Shows that a rejected answer leaves nothing behind that blocks the next one.
  Answer("casting_ok", Fish());
  EXPECT_EQ(so.curFishSeq.value_or(""), "555");
  EXPECT_EQ(session->calls, (std::vector<std::string>{"SetCastingEffect", "SetStartTension"}));
}

TEST_F(FishingAnswersTest, ANibbleCastLoadsTheFishingSceneInsteadOfCasting) {
  // The flag alone changes the outcome: the same answer that starts a cast elsewhere now sets the
  // next scene and asks for the loading screen, with no call to the session.
  SharedObject2::GetInstance()->g_IsNibbleFising = true;
  Answer("casting_ok", Fish());
  EXPECT_EQ(loads, std::vector<bool>{true});
  EXPECT_EQ(SharedObject2::GetInstance()->NextScene, "Scene_Ingame");
  EXPECT_TRUE(session->calls.empty());
}

TEST_F(FishingAnswersTest, StageEntryActsForTheScreenThatAsked) {
  GameDataObject& data = *GameDataObject::GetInstance();
  data.m_iStageWeather = 1;
  // "Snow" matches no known weather, so the old value 1 stays. Asked from the mail box, the answer
  // sets the state to ready but loads nothing.
  Answer("enter_stage_ok", {{"weather", "Snow"}}, eScene::SCENE_MAIL_BOX);
  EXPECT_EQ(data.m_iStageWeather, 1);  // case matters
  EXPECT_TRUE(loads.empty());
  EXPECT_EQ(State(), FishingStateValue::FISHING_READY);

  // The same answer for the stage window does load the scene, and "snow" in lower case becomes
  // weather 2.
  Answer("enter_stage_ok", {{"weather", "snow"}}, eScene::SCENE_STAGE_INFO);
  EXPECT_EQ(data.m_iStageWeather, 2);
  EXPECT_EQ(data.m_strStageWeather, "snow");
  EXPECT_EQ(loads, std::vector<bool>{true});

  CheckFishingState::Set(FishingStateValue::FISHING_CASTING);
  Answer("enter_stage_fail", {{"code", "x"}}, eScene::SCENE_IN_GAME);  // no raid: only the popup
  EXPECT_EQ(State(), FishingStateValue::FISHING_CASTING);
  // The raid flag is what makes the same failure act: the weather falls back to 0 and the state
  // returns to ready. The earlier call left FISHING_CASTING untouched, so the change can only come
  // from this one.
  SharedObject2::GetInstance()->g_RaidStart = true;
  Answer("enter_stage_fail", {{"code", "x"}}, eScene::SCENE_IN_GAME);
  EXPECT_EQ(data.m_iStageWeather, 0);
  EXPECT_EQ(loads.size(), 1u);  // the running scene is re-lit, not loaded
  EXPECT_EQ(State(), FishingStateValue::FISHING_READY);
}

TEST_F(FishingAnswersTest, LandingAnswerReadsRewardsOnlyAfterALanding) {
  SharedObject2& so = *SharedObject2::GetInstance();
  // Stands for a running fishing scene, which the landing handlers look for by name.
  GameObject::Create("Ingame");
  const json answer = {{"super_raid_appear_yn", "Y"},
                       {"event_aqua_pt", "9"},
                       {"reward", {{"exp", "40"}, {"rank_point", "3"}}},
                       {"lvl_up", "Y"},
                       {"top_record", {{"char_id", "top"}, {"height", "50"}, {"grade", "1"}}},
                       {"new_fish", "Y"},
                       {"new_record", "N"},
                       {"new_quest", "Y"},
                       {"prod_lvl_up", "N"}};
  // With "N" the fish was not landed: the stage still moves to landing and the raid alarm is
  // raised, but the rewards in the answer are left unread and both done flags stay false.
  so.FishingDoneSuccess = "N";
  Answer("fishing_done_ok", answer);
  EXPECT_EQ(cStage::GetInstance().m_eGameState, eIngameState::eIngameState_Landing);
  EXPECT_TRUE(so.g_RaidAlarmFlage);
  EXPECT_FALSE(so.m_FishDone);
  EXPECT_FALSE(so.g_LandingPacketDone);

  so.FishingDoneSuccess = "Y";
  Answer("fishing_done_ok", answer);
  EXPECT_TRUE(so.m_FishDone);
  EXPECT_TRUE(so.levelUp);
  EXPECT_EQ(so.curAddExp.value_or(""), "40");
  EXPECT_EQ(so.topUserID.value_or(""), "top");
  EXPECT_TRUE(so.bNewFish);
  EXPECT_FALSE(so.bNewRecord);
  EXPECT_EQ(so.m_NewQuest, "Y");
  EXPECT_TRUE(so.g_LandingPacketDone);
  // The list is not cleared between the two answers, so one entry means that only the successful
  // landing reached the fight.
  EXPECT_EQ(fight->calls, std::vector<std::string>{"SetReleaseBtn"});
}

TEST_F(FishingAnswersTest, AFailedLandingReportReturnsTheWaitingSceneToReady) {
  GameObject::Create("Ingame");
  SharedObject2::GetInstance()->FishingDoneSuccess = "Y";
  // Puts the scene where it waits for the landing answer. If a failure did not undo both the stage
  // state and the fishing state, the player would be stuck waiting.
  cStage::GetInstance().m_eGameState = eIngameState::eIngameState_Landing;
  CheckFishingState::Set(FishingStateValue::FISHING_FIGHTING_SUCCESS);
  Answer("fishing_done_fail", {{"code", "x"}});
  EXPECT_EQ(cStage::GetInstance().m_eGameState, eIngameState::eIngameState_Ready);
  EXPECT_EQ(State(), FishingStateValue::FISHING_READY);
}

TEST_F(FishingAnswersTest, RetryAndStageList) {
  SharedObject2& so = *SharedObject2::GetInstance();
  Answer("retry_ok", json::object());  // no fishing scene: only the flags
  EXPECT_TRUE(so.bRetry);
  EXPECT_EQ(so.m_CameraAniScene, "Scene_Ingame");
  EXPECT_TRUE(fight->calls.empty());
  GameObject* ingame = GameObject::Create("Ingame");
  GameObject* landingX = GameObject::Create("LandingX", ingame);
  // Hidden at first, so the check after the second answer shows that the handler brought the
  // landing view back.
  landingX->SetActive(false);
  Answer("retry_ok", json::object());
  EXPECT_TRUE(landingX->activeSelf());
  EXPECT_EQ(fight->calls, std::vector<std::string>{"ArmRetryHandOver"});
  EXPECT_EQ(State(), FishingStateValue::FISHING_FIGHTING_RETRY);

  Stage* stage = GameObject::Create("Stage")->AddComponent<Stage>();
  // Three stale entries are put in first. Ending with two proves that an answer replaces the list
  // and does not append to it.
  stage->m_RegionInfoList.resize(3);
  // A member left out reads empty.
  Answer("region_info_ok",
         {{"stage_list", json::array({{{"stage_id", "1"}, {"clear_yn", "Y"}}, {{"stage_id", "2"}}})}});
  ASSERT_EQ(stage->m_RegionInfoList.size(), 2u);
  EXPECT_EQ(stage->m_RegionInfoList[0].m_ClearYN, "Y");
  EXPECT_EQ(stage->m_RegionInfoList[1].m_StageID, "2");
  EXPECT_EQ(stage->m_RegionInfoList[1].m_TargetFish, "");
  // An empty list is a valid answer and clears the entries, unlike an answer that is ignored.
  Answer("region_info_ok", {{"stage_list", json::array()}});
  EXPECT_TRUE(stage->m_RegionInfoList.empty());
}

// The stage window shows a map's four stages: a longer list is cut there, and an entry that is
// no object or holds a member of the wrong kind or size is dropped with one warning.
TEST_F(FishingAnswersTest, AStageListHoldsNoMoreThanTheMapsStages) {
  Stage* stage = GameObject::Create("Stage")->AddComponent<Stage>();
  json flood = json::array();
  // Numbers instead of objects, and far more than a map can hold. The four warnings below show
  // that the list is cut to four before its entries are looked at; otherwise there would be 100000
  // of them.
  for (int i = 0; i < 100000; ++i) flood.push_back(i);
  engine::LogCapture log;
  Answer("region_info_ok", {{"stage_list", flood}});
  EXPECT_TRUE(stage->m_RegionInfoList.empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "100000 entries, past the 4 stages of a map"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "not an object; entry dropped"), 4);

  json oversized = StageEntry("3");
  // 100 x 1024 = 102400 bytes of digits: the right kind of value, but too long, so the size limit
  // must drop the entry.
  oversized["target_fish"] = std::string(100 * 1024, '9');
  json listed = StageEntry("4");
  listed["clear_yn"] = json::array({"Y"});
  Answer(
      "region_info_ok",
      {{"stage_list", json::array({StageEntry("1"), oversized, listed, StageEntry("2"), StageEntry("5")})}});
  // The cut comes before the checks. Of five entries the first four remain, the oversized one and
  // the one with an array are dropped, and "1" and "2" are left. Stage "5" does not move up into a
  // freed place.
  ASSERT_EQ(stage->m_RegionInfoList.size(), 2u);
  EXPECT_EQ(stage->m_RegionInfoList[0].m_StageID, "1");
  EXPECT_EQ(stage->m_RegionInfoList[1].m_StageID, "2");
  // Entry numbers in the log count from 0, so entry 1 is the second in the list.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "entry 1: \"target_fish\" is 102400 bytes"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "entry 2: \"clear_yn\" is array"), 1);
}

TEST_F(FishingAnswersTest, CastFailureCodesWithTheDispatchersOwnSteps) {
  SharedObject2& so = *SharedObject2::GetInstance();
  GameObject::Create("Ingame");
  CheckFishingState::Set(FishingStateValue::FISHING_CASTING);
  // By hand in the fishing scene, field1 "2" makes the client ask for its inventory again, where
  // "1" under nibble fishing showed a popup.
  Answer("casting_fail", {{"code", "not_enough_inventory_field1"}, {"field1", "2"}});
  EXPECT_EQ(State(), FishingStateValue::FISHING_READY);
  // Must stop the test when the list is empty, since back() on an empty container is undefined.
  ASSERT_FALSE(so.m_SendPacketList.empty());
  EXPECT_EQ(so.m_SendPacketList.back().m_ReqID, "inventory_info");
  // The closing CatchFail and ResetIngame are the undo that the other codes below get as well. The
  // extra CatchFail at the front belongs to this code's own handling.
  EXPECT_EQ(session->calls, (std::vector<std::string>{"CatchFail", "CatchFail", "ResetIngame"}));

  session->calls.clear();
  Answer("super_raid_casting_fail", {{"code", "need_repair_field1"}});
  EXPECT_EQ(so.m_SendPacketList.back().m_ReqID, "myitem_repair_all_equpied_cost");
  EXPECT_EQ(session->calls, (std::vector<std::string>{"CatchFail", "ResetIngame"}));

  // A code no screen shows anything for: by hand it is named in the log, under auto fishing its
  // notice says it; either way only the dispatcher's undo runs.
  for (const bool autoCasting : {false, true}) {
    SCOPED_TRACE(autoCasting);
    session->calls.clear();
    so.IsAutoCasting = autoCasting;
    // Opened anew in each pass, so the warning from the manual cast is not counted in the
    // auto-fishing pass.
    engine::LogCapture log;
    Answer("casting_fail", {{"code", "stage_closed"}});
    EXPECT_EQ(
        log.Count(engine::LogLevel::Warning, "TRX casting_fail: code \"stage_closed\" has no message here"),
        autoCasting ? 0 : 1);
    EXPECT_EQ(session->calls, (std::vector<std::string>{"CatchFail", "ResetIngame"}));
  }
  // The loop ends with the flag true on a shared object, so it is put back by hand.
  so.IsAutoCasting = false;
}

}  // namespace
