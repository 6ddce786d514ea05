/*
 * Checks what the client does when the server answers a sale or a keep of a landed fish. The
 * fixture opens the catch's result with fish "7001" and the fight won; a test then sends an answer
 * through the analyzer and looks at the result window, the fishing state and the packets sent.
 * Most of the outcome travels through shared state: the sale price, the tutorial flag, and the
 * fail flag and fish id behind the waiting fish. A refused keep leaves that fish waiting until it
 * is sold or kept. Tests with several cases reset this state in each round, because one answer
 * changes what the next one meets.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "aquarium/InstallAquarium.h"
#include "aquarium/WaitingFish.h"
#include "core/interfaces/IAquarium.h"
#include "core/interfaces/IQuests.h"
#include "core/interfaces/Subsystems.h"
#include "core/ui/ButtonManager.h"
#include "fishing/fight/results/ResultFixture.h"
#include "fishing/session/ingame/Ingame.h"
#include "fishing/session/state/CheckFishingState.h"
#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "platform/Log.h"
#include "support/HandlerCall.h"

namespace resulttest {
namespace {

using nlohmann::json;

const std::string kGold = "Gold_effect/Camera/Anchor/Gold_effect/Gold_Value/";
const std::string kAquaButton = "UI Root (2D)/Camera_ui/Anchor/Panel_userdata/Aqua_Default_Btn";
const std::string kEventButton = "UI Root (2D)/Camera_ui/Anchor/Panel_userdata/Aqua_Event_Btn";

// The fishing scene at a landed fish's result, with the aquarium's answers bound as the client
// binds them.
class CatchAnswersTest : public ResultTest {
 protected:
  // The handlers are bound before any answer is sent, and the analyzer is created by hand because
  // the tests call it directly. The won-fight state is set last, so that a later FISHING_READY
  // must come from the answer.
  void SetUp() override {
    ResultTest::SetUp();
    InstallAquarium();
    analyzer = GameObject::Create("PacketAnalyzer")->AddComponent<PacketAnalyzer_fishing>();
    so().curFishSeq = "7001";
    so().m_SellCost = "120";
    so().status_SellFish = eSellFish::Ingame;
    OpenResult();
    ASSERT_TRUE(CheckFishingState::Set(FishingStateValue::FISHING_FIGHTING_SUCCESS));
  }

  // Calls the handler bound to this answer with a ready-made body, whereas tests that use
  // Dispatch() pass the raw text. The assertion inside ends only this helper, so the calling test
  // runs on after a failure.
  void Answer(const std::string& resId, json body = json::object()) {
    ASSERT_TRUE(testenv::CallRowHandler(*analyzer, resId, std::move(body)));
  }
  bool ResultShown() const { return result->gameObject()->activeSelf(); }
  static FishingStateValue State() { return CheckFishingState::Current()->m_CurrFishingState; }
  // Tells how often an operation that is not available yet was asked for. An operation that was
  // never called has no entry and counts as 0.
  static long Skipped(std::string_view operation) {
    for (const auto& call : Subsystems::StandInCalls())
      if (call.operation == operation) return call.count;
    return 0;
  }

  PacketAnalyzer_fishing* analyzer = nullptr;
};

TEST_F(CatchAnswersTest, TheClientBindsEveryAquariumAnswer) {
  // SetUp() has already bound the aquarium's answers itself. Taking the client down and installing
  // it again makes the check depend on the client's own installation.
  UninstallClient();
  InstallClient();
  for (const char* id : {"sell_fish_ok",
                         "add_to_aquarium_ok",
                         "add_to_aquarium_fail",
                         "add_to_event_aqua_ok",
                         "aquarium_list_ok",
                         "aquarium_fish_list_ok",
                         "aquarium_gather_gold_ok",
                         "aquarium_set_base_ok",
                         "aquarium_sell_ok",
                         "aquarium_move_fish_ok",
                         "aquarium_store_list_ok",
                         "aquarium_purchase_ok",
                         "aquarium_purchase_fail",
                         "event_aqua_info_ok",
                         "event_aqua_fish_list_ok",
                         "event_aqua_collect_goal_ok",
                         "event_aqua_point_reward_list_ok",
                         "event_aqua_point_reward_exec_ok",
                         "friend_aquarium_list_ok",
                         "friend_aquarium_info_ok"})
    EXPECT_TRUE(DispatchTable::IsRowBound(*DispatchTable::Find(id))) << id;
}

TEST_F(CatchAnswersTest, TheScenesHoldTheObjectsTheAnswersShow) {
  for (const std::string& path :
       {kGold + "Gold_1", kGold + "Gold_10", kGold + "Gold_100", kGold + "Gold_1000", kGold + "Gold_10000",
        std::string("Gold_effect/Camera"), kAquaButton, kEventButton})
    EXPECT_NE(At(path), nullptr) << path;
  EXPECT_NE(At(kPanel + "Result_btn/Button_sell")->GetComponentByName("SellFish"), nullptr);
}

TEST_F(CatchAnswersTest, EachEndOfTheCatchReturnsTheSceneToReady) {
  struct Case {
    const char* resId;
    json body;
  };
  const std::vector<Case> cases = {
      {"sell_fish_ok", json::object()},
      {"add_to_aquarium_ok", json::object()},
      {"add_to_event_aqua_ok", json{{"event_aqua_info", {{"sum_point", 340}, {"rank", "5"}}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.resId);
    // Each round ends with the result hidden and the state ready, so both are set up again.
    // Otherwise the second case would pass without its answer doing anything.
    OpenResult();
    ASSERT_TRUE(ResultShown());
    ASSERT_TRUE(CheckFishingState::Set(FishingStateValue::FISHING_FIGHTING_SUCCESS));
    Answer(c.resId, c.body);
    EXPECT_FALSE(ResultShown());
    EXPECT_EQ(State(), FishingStateValue::FISHING_READY);
  }
  // The keep shows the aquarium's notice once; the event keep its points and rank.
  EXPECT_TRUE(ShownSelf(kAquaButton));
  // The answer raises the notice and also uses up the flag behind it, so a later return to ready
  // does not show it again.
  EXPECT_FALSE(so().g_AddAqua);
  EXPECT_TRUE(ShownSelf(kEventButton));
  EXPECT_EQ(Text(kEventButton + "/Label_PointNum"), "340");
  EXPECT_EQ(Text(kEventButton + "/Label_RankNum"), "5");
}

TEST_F(CatchAnswersTest, TheEventButtonPutsTheCatchInTheEventAquariumAndTheScreenShowsItOnce) {
  // Lets a second pass, so that the click is not swallowed by the buttons' debounce.
  engine::Runtime::Get().StepSeconds(1);
  so().m_SendPacketList.clear();
  auto* add = dynamic_cast<ButtonManager*>(
      At(kPanel + "Result_btn/Button_Event")->GetComponentByName("EventAquaAddFish"));
  ASSERT_NE(add, nullptr);
  add->OnClick();
  ASSERT_EQ(so().m_SendPacketList.size(), 1u);
  EXPECT_EQ(so().m_SendPacketList[0].m_ReqID, "add_to_event_aqua");
  EXPECT_EQ(json::parse(so().m_SendPacketList[0].m_PackData).value("fishing_seq", ""), "7001");
  // The points come as text here and as a number in the test before, and the label has to show
  // both forms alike.
  Answer("add_to_event_aqua_ok", json{{"event_aqua_info", {{"sum_point", "410"}, {"rank", "3"}}}});
  EXPECT_TRUE(ShownSelf(kEventButton));
  EXPECT_EQ(Text(kEventButton + "/Label_PointNum"), "410");
  EXPECT_EQ(Text(kEventButton + "/Label_RankNum"), "3");
  EXPECT_FALSE(so().g_AddEventAqua);
  // Hides the button by hand and readies the scene again. The flag was used up by the answer, so
  // nothing may bring the button back.
  At(kEventButton)->SetActive(false);
  GameObject::Find("Ingame")->GetComponent<Ingame>()->FishingReady(false);
  EXPECT_FALSE(ShownSelf(kEventButton)) << "only the ready state that the answer starts";
}

TEST_F(CatchAnswersTest, TheSaleShowsItsGoldInDigits) {
  struct Case {
    const char* price;
    std::vector<const char*> digits;  // from "Gold_1" up; the rest hidden
  };
  const std::vector<Case> cases = {
      {"7", {"7"}}, {"90", {"0", "9"}}, {"1250", {"0", "5", "2", "1"}}, {"10000", {"0", "0", "0", "0", "1"}}};
  const char* places[] = {"Gold_1", "Gold_10", "Gold_100", "Gold_1000", "Gold_10000"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.price);
    // The price is taken from the shared state and not from the answer, whose body is empty here.
    so().m_SellCost = c.price;
    // Lowered in each round, so that every sale has to raise it itself.
    so().m_SellCostEffect = false;
    Answer("sell_fish_ok");
    EXPECT_TRUE(ShownSelf("Gold_effect/Camera"));
    EXPECT_TRUE(so().m_SellCostEffect);
    // Digits fill the places from the ones upward, and places beyond the number's length are
    // hidden. For "90", Gold_1 shows 0, Gold_10 shows 9 and the other three are off; "10000" uses
    // all five.
    for (size_t k = 0; k < std::size(places); ++k) {
      GameObject* digit = At(kGold + places[k]);
      ASSERT_NE(digit, nullptr);
      EXPECT_EQ(digit->activeSelf(), k < c.digits.size()) << places[k];
      if (k < c.digits.size()) {
        EXPECT_EQ(SpriteOf(digit), std::string("font_level_") + c.digits[k]);
      }
    }
  }
}

TEST_F(CatchAnswersTest, ABadAnswerIsLoggedAndTheRoundStillEnds) {
  struct Case {
    const char* name;
    const char* resId;
    json body;
    const char* logged;
  };
  const std::vector<Case> cases = {
      {"event answer without its info", "add_to_event_aqua_ok", json::object(), "no \"event_aqua_info\""},
      {"event info not an object", "add_to_event_aqua_ok", json{{"event_aqua_info", "12"}},
       "no \"event_aqua_info\""},
      {"price no number", "sell_fish_ok", json::object(), "is no whole number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenResult();
    // A marker value: if it is still there afterwards, the bad answer did not touch the sum.
    so().g_SumSellCost = "earlier";
    // Starts like a number but is not one, so the sale must refuse the whole text and not read it
    // as 12.
    so().m_SellCost = "12a";
    so().m_SellCostEffect = false;
    engine::LogCapture log;
    Answer(c.resId, c.body);
    EXPECT_TRUE(log.Contains(c.logged));
    EXPECT_FALSE(ResultShown());
    EXPECT_EQ(State(), FishingStateValue::FISHING_READY);
    EXPECT_EQ(so().g_SumSellCost, "earlier");
    EXPECT_FALSE(so().m_SellCostEffect);
  }
}

TEST_F(CatchAnswersTest, AKeepInTheUnbuiltFriendsAquariumIsLoggedOnceAndLeavesTheResult) {
  struct Case {
    const char* name;
    eSellFish origin;
    bool friendAqua;
    const char* resId;
    const char* skipped;
  };
  const std::vector<Case> cases = {
      {"kept in the friend's aquarium", eSellFish::Ingame, true, "add_to_aquarium_ok",
       "add_to_aquarium_ok in the friend's aquarium"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenResult();
    so().status_SellFish = c.origin;
    // This flag sends the keep down the friend's aquarium path, which is not available yet and is
    // only logged and counted.
    so().bFriendAqua = c.friendAqua;
    ASSERT_TRUE(CheckFishingState::Set(FishingStateValue::FISHING_FIGHTING_SUCCESS));
    engine::LogCapture log;
    // The same answer comes twice, to show that the log line appears once while the counter goes
    // on to 2.
    Answer(c.resId);
    Answer(c.resId);
    EXPECT_EQ(log.Count(std::string(c.skipped) + ": not available yet"), 1);
    EXPECT_EQ(Skipped(c.skipped), 2);
    // The scene is on its way to the aquarium: the fishing scene is not readied under it.
    EXPECT_TRUE(ResultShown());
    EXPECT_EQ(State(), FishingStateValue::FISHING_READY);
  }
}

TEST_F(CatchAnswersTest, AFullAquariumKeepsTheFishUntilItIsSold) {
  // The refusal answers this request, so the fish is sent first. Its number, "7001", is the one
  // that ends up as the waiting fish.
  Subsystems::Get<IAquarium>().SendFishToAquarium();
  Answer("add_to_aquarium_fail");
  EXPECT_TRUE(so().AddToAquaFail);
  EXPECT_EQ(so().AddToAquaFailFish, "7001");
  EXPECT_TRUE(ResultShown()) << "the popup asks first; the round ends with the sale";

  // The sale clears both halves of the waiting state, the flag and the fish id. If either stayed,
  // the fish would still count as waiting after it was sold.
  Answer("sell_fish_ok");
  EXPECT_FALSE(so().AddToAquaFail);
  EXPECT_TRUE(so().AddToAquaFailFish.empty());
  EXPECT_FALSE(ResultShown());
  EXPECT_EQ(State(), FishingStateValue::FISHING_READY);
}

TEST_F(CatchAnswersTest, AKeptFishReportsTheKeepingQuestsItMeets) {
  auto& quests = dynamic_cast<testenv::FakeProgress&>(Subsystems::Get<IQuests>());
  // Type "14" is met by keeping a fish of any kind. Type "8" is not a keeping quest, so quest 6
  // must stay unreported and exactly one report is expected.
  quests.enableSubQuests = {SubQuestInfo{.quest_seq = "5", .comp_type = "14", .comp_cond = "NULL"},
                            SubQuestInfo{.quest_seq = "6", .comp_type = "8", .comp_cond = "NULL"}};
  const auto reports = [] {
    std::vector<std::string> out;
    for (const PacketData& p : so().m_SendPacketList)
      if (p.m_ReqID == "quest_exec") out.push_back(p.m_PackData);
    return out;
  };
  so().m_SendPacketList.clear();
  so().CurLandingFish = XmlDatabase::GetInstance()->m_XmlFishInfoList[kFishIndex];
  so().CurLandingFishGrade = 3;
  Answer("add_to_aquarium_ok");
  ASSERT_EQ(reports().size(), 1u);
  // rfind() with position 0 tests only the start of the text, so whatever follows the quest number
  // is left open.
  EXPECT_EQ(reports()[0].rfind("daily 5", 0), 0u) << reports()[0];

  // With no landed fish nothing is checked, and the round still ends.
  OpenResult();
  so().m_SendPacketList.clear();
  // Cleared after OpenResult(), so that the keep is answered with no landed fish at hand.
  so().CurLandingFish.reset();
  engine::LogCapture log;
  Answer("add_to_aquarium_ok");
  EXPECT_TRUE(log.Contains("no landed fish"));
  EXPECT_TRUE(reports().empty());
  EXPECT_FALSE(ResultShown());
}

// A chapter's catch reports nothing when it lands, and its keeping quests when it is kept.
TEST_F(CatchAnswersTest, ATutorialCatchReportsOnlyWhenItIsKept) {
  auto& quests = dynamic_cast<testenv::FakeProgress&>(Subsystems::Get<IQuests>());
  // Quest 5 has a type that keeping does not meet. It is missing from the expected list at the
  // end, unlike the four dailies added below.
  quests.enableSubQuests = {SubQuestInfo{.quest_seq = "5", .comp_type = "8", .comp_cond = "NULL"}};
  // A main quest counts even when done and wherever it lives.
  quests.enableQuests = {EnableQuestInfo{.quest_id = "31",
                                         .region_id = "9",
                                         .stage_id = "9",
                                         .quest_num = "1",
                                         .comp_type = "15",
                                         .success = "Y"}};
  // The main quest's condition is not in the enabled quest but in this row. The two are matched by
  // place and number: world 9, stage 9, num 1.
  QuestInfo row;
  row.world = "9";
  row.stage = "9";
  row.num = "1";
  row.comp_cond = "1";
  quests.mainQuests = {row};
  // Adds one daily for each keeping type, numbered "1" plus the type, so "114" to "117" show at
  // once which type was reported.
  for (const char* type : {"14", "15", "16", "17"})
    quests.enableSubQuests.push_back(SubQuestInfo{.quest_seq = std::string("1") + type,
                                                  .comp_type = type,
                                                  .comp_cond = std::string(type) == "14" ? "NULL" : "1"});
  // Cuts each report at the first space from index 6 on. "31 9_9" is six characters long, so a
  // main report keeps its id and place, while "daily 114" starts its number at index 6 and ends
  // after it.
  const auto reports = [] {
    std::vector<std::string> out;
    for (const PacketData& p : so().m_SendPacketList)
      if (p.m_ReqID == "quest_exec") out.push_back(p.m_PackData.substr(0, p.m_PackData.find(' ', 6)));
    return out;
  };
  so().m_IsTutorial = true;
  // Rarity 2 and category 1 are set on the shared record before the result opens, so that the
  // catch meets the conditions of "1" above.
  XmlDatabase::GetInstance()->m_XmlFishInfoList[kFishIndex]->m_iRarity = 2;
  XmlDatabase::GetInstance()->m_XmlFishInfoList[kFishIndex]->m_eCategoty = static_cast<eFishCategory>(1);
  so().m_SendPacketList.clear();
  OpenResult();
  // Landing the fish has reported nothing so far, so all the reports checked below come from the
  // keep.
  EXPECT_TRUE(reports().empty());
  Answer("add_to_aquarium_ok");
  // The order counts as well: the main quest comes first, then the dailies in the order of their
  // list.
  EXPECT_EQ(reports(),
            (std::vector<std::string>{"31 9_9", "daily 114", "daily 115", "daily 116", "daily 117"}));
}

TEST_F(CatchAnswersTest, TheTutorialsSaleEndsTheTutorialWithoutTheGoldEffect) {
  // The price from SetUp(), "120", is a valid number, so the missing gold effect is due to the
  // tutorial and not to a bad price.
  so().m_IsTutorial = true;
  Answer("sell_fish_ok");
  EXPECT_FALSE(so().m_IsTutorial);
  EXPECT_FALSE(ResultShown());
  EXPECT_FALSE(so().m_SellCostEffect);
  EXPECT_EQ(State(), FishingStateValue::FISHING_READY);
}

TEST_F(CatchAnswersTest, TheKeepButtonAsksForTheCatchToBeKept) {
  Subsystems::Get<IAquarium>().SendFishToAquarium();
  ASSERT_FALSE(so().m_SendPacketList.empty());
  // A reference into the packet list, so the list must not be changed while it is in use.
  const PacketData& sent = so().m_SendPacketList.back();
  EXPECT_EQ(sent.m_ReqID, "add_to_aquarium");
  const json body = json::parse(sent.m_PackData);
  EXPECT_EQ(body.value("fishing_seq", ""), "7001");
  EXPECT_EQ(body.value("category", ""), "Fnd");
}

TEST_F(CatchAnswersTest, AKeepInTheFishingSceneReadiesItAndMovesTheWaitingFish) {
  struct Case {
    const char* name;
    bool tutorial;
    bool tankFull;
    const char* waiting;
    WaitingFish::State to;
  };
  const std::vector<Case> cases = {
      {"pending", false, false, "7001", WaitingFish::State::None},
      {"tank-full: the state stays open for the aquarium", false, true, "7001", WaitingFish::State::Placing},
      {"tutorial", true, false, "", WaitingFish::State::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenResult();
    so().m_IsTutorial = c.tutorial;
    // The waiting state is made from two values. A fish id without the flag is pending and ends as
    // None; an id with the flag means the tank was full and goes on to Placing. The tutorial case
    // has no waiting fish and stays at None.
    so().AddToAquaFail = c.tankFull;
    so().AddToAquaFailFish = c.waiting;
    // Shown in every round, so that its absence at the end can only come from the answer, which
    // hides it in the tutorial alone.
    At("Tutorial/Camera/Anchor/guide_randing")->SetActive(true);
    ASSERT_TRUE(CheckFishingState::Set(FishingStateValue::FISHING_FIGHTING_SUCCESS));
    Answer("add_to_aquarium_ok");
    EXPECT_EQ(WaitingFish::Current(), c.to);
    EXPECT_FALSE(ResultShown());
    EXPECT_EQ(State(), FishingStateValue::FISHING_READY);
    EXPECT_EQ(ShownSelf("Tutorial/Camera/Anchor/guide_randing"), !c.tutorial);
  }
}

TEST_F(CatchAnswersTest, ARefusedKeepStoresTheFishWithOrWithoutThePopup) {
  const std::string popup = "Ingame_Popup/Camera/Anchor/Panel/Panel_popup_noaqua";
  struct Case {
    const char* name;
    bool tutorial;
    bool questPopupJustShown;
    bool popupShown;
  };
  const std::vector<Case> cases = {
      {"popup", false, false, true},
      {"tutorial", true, false, false},
      {"quest popup just shown", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each round starts with the popup hidden and no fish waiting, since the round before leaves
    // one behind.
    At(popup)->SetActive(false);
    so().AddToAquaFail = false;
    so().AddToAquaFailFish.clear();
    so().m_IsTutorial = c.tutorial;
    so().g_QuestComPupUp = c.questPopupJustShown;
    so().m_SendPacketList.clear();
    Subsystems::Get<IAquarium>().SendFishToAquarium();
    // The refusal goes in as raw text, so this also covers the parsing and the lookup by res_id.
    analyzer->Dispatch(R"({"res_id":"add_to_aquarium_fail","code":"aquarium_full"})");
    EXPECT_EQ(ShownSelf(popup), c.popupShown);
    // The popup decides the state: with it the tank-full state is open, without it the fish is
    // merely pending. In either case fish "7001" is kept.
    EXPECT_EQ(WaitingFish::Current(),
              c.popupShown ? WaitingFish::State::TankFull : WaitingFish::State::Pending);
    EXPECT_EQ(WaitingFish::Seq(), "7001");
    // The quest popup's flag suppresses the tank-full popup for one refusal and is then used up,
    // so the next refusal can show it.
    EXPECT_FALSE(so().g_QuestComPupUp);
  }
}

// The tank-full popup's two ways out: closing it leaves the fish waiting with the state closed;
// its aquarium button leads to the tanks with the state still open, where a sale makes room.
TEST_F(CatchAnswersTest, TheTankFullPopupClosesTheStateOrLeadsToTheAquarium) {
  const std::string popup = "Ingame_Popup/Camera/Anchor/Panel/Panel_popup_noaqua";
  struct Case {
    const char* button;
    const char* component;
    WaitingFish::State after;
    const char* nextScene;
  };
  const std::vector<Case> cases = {
      {"ButtonOk", "CloseAquaFailPopup", WaitingFish::State::Pending, ""},
      {"ButtonAquarium", "MoveAquariumBtn_Ingame", WaitingFish::State::TankFull, "Scene_Aquarium"},
  };
  so().m_IsTutorial = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Emptied in each round, so that a scene named afterwards was asked for by this round's
    // button.
    so().NextScene.clear();
    // Sends the catch and has it refused in every round, because the first way out closes the
    // tank-full state that the second one needs.
    Subsystems::Get<IAquarium>().SendFishToAquarium();
    analyzer->Dispatch(R"({"res_id":"add_to_aquarium_fail"})");
    ASSERT_EQ(WaitingFish::Current(), WaitingFish::State::TankFull);
    engine::Runtime::Get().StepSeconds(1);
    auto* button = dynamic_cast<ButtonManager*>(At(popup + "/" + c.button)->GetComponentByName(c.component));
    ASSERT_NE(button, nullptr);
    button->OnClick();
    // Closing moves the state to Pending, while the way to the aquarium leaves it at TankFull. The
    // fish id outlives both.
    EXPECT_EQ(WaitingFish::Current(), c.after);
    EXPECT_EQ(WaitingFish::Seq(), "7001");
    EXPECT_EQ(so().NextScene, c.nextScene);
  }
}

// The refused catch sold with the result's own sell button is the waiting fish itself: it is not
// sent to the aquarium again.
TEST_F(CatchAnswersTest, SellingTheRefusedCatchEndsTheTankFullState) {
  so().m_IsTutorial = false;
  Subsystems::Get<IAquarium>().SendFishToAquarium();
  analyzer->Dispatch(R"({"res_id":"add_to_aquarium_fail"})");
  ASSERT_EQ(WaitingFish::Current(), WaitingFish::State::TankFull);
  engine::Runtime::Get().StepSeconds(1);
  // Cleared after the refused keep, so that the one packet expected next is the sale and the last
  // check does not find the earlier keep request.
  so().m_SendPacketList.clear();
  dynamic_cast<ButtonManager*>(At(kPanel + "Result_btn/Button_sell")->GetComponentByName("SellFish"))
      ->OnClick();
  ASSERT_EQ(so().m_SendPacketList.size(), 1u);
  analyzer->Dispatch(R"({"res_id":"sell_fish_ok"})");
  // The fish sold is the one that was waiting, so the state goes straight to None and skips
  // Placing, which would send it again.
  EXPECT_EQ(WaitingFish::Current(), WaitingFish::State::None);
  for (const PacketData& p : so().m_SendPacketList) EXPECT_NE(p.m_ReqID, "add_to_aquarium");
  EXPECT_FALSE(ResultShown());
}

// Runs a table of quests against one kept fish. Type 16 compares its condition with the grade and
// type 17 with the rarity, while a condition of "NULL" accepts any fish. A grade of 2 fails
// against 3, and a rarity of 4 meets 4.
TEST_F(CatchAnswersTest, AKeptFishMeetsTheKeepingQuestsByTypeAndCondition) {
  auto& quests = dynamic_cast<testenv::FakeProgress&>(Subsystems::Get<IQuests>());
  struct Quest {
    bool main;
    const char* type;
    const char* cond;
    const char* success;
  };
  struct Case {
    const char* name;
    std::vector<Quest> quests;
    int grade;
    int rarity;
    std::vector<std::string> reported;
    const char* logged;
  };
  const std::vector<Case> cases = {
      {"main any fish and daily grade 3, main first",
       {{false, "16", "3", "N"}, {true, "14", "NULL", "N"}},
       3,
       1,
       {"main 1", "daily 1"},
       ""},
      {"a daily already met is not reported", {{false, "14", "NULL", "Y"}}, 3, 1, {}, ""},
      {"a main is tested whatever its success", {{true, "14", "NULL", "Y"}}, 3, 1, {"main 1"}, ""},
      {"grade 2 against 3", {{false, "16", "3", "N"}}, 2, 1, {}, ""},
      {"rarity equal to the condition", {{false, "17", "4", "N"}}, 1, 4, {"daily 1"}, ""},
      {"a condition that is no number fails alone",
       {{false, "16", "three", "N"}, {false, "17", "1", "N"}},
       3,
       1,
       {"daily 2"},
       "the condition \"three\" is no whole number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All three lists are emptied, or quests of an earlier case would be reported again.
    quests.enableQuests.clear();
    quests.mainQuests.clear();
    quests.enableSubQuests.clear();
    int n = 0;
    for (const Quest& q : c.quests) {
      // Numbers run over both kinds in table order. A daily is reported by this number, a main
      // quest by its quest_id, which is "1" throughout; so the main quest listed second in the
      // first case still reads "main 1".
      const std::string id = std::to_string(++n);
      if (q.main) {
        quests.enableQuests.push_back(EnableQuestInfo{.quest_id = "1",
                                                      .region_id = "1",
                                                      .stage_id = "2",
                                                      .quest_num = id,
                                                      .comp_type = q.type,
                                                      .success = q.success});
        // Place and number must equal those of the enabled quest above, since the condition is
        // found through them.
        QuestInfo row;
        row.world = "1";
        row.stage = "2";
        row.num = id;
        row.comp_cond = q.cond;
        quests.mainQuests.push_back(row);
      } else {
        quests.enableSubQuests.push_back(
            SubQuestInfo{.quest_seq = id, .comp_type = q.type, .comp_cond = q.cond, .success = q.success});
      }
    }
    auto fish = XmlDatabase::GetInstance()->m_XmlFishInfoList[kFishIndex];
    // Changes the database's own record, not a copy, so every case sets the rarity afresh.
    fish->m_iRarity = c.rarity;
    so().CurLandingFish = fish;
    so().CurLandingFishGrade = c.grade;
    so().m_SendPacketList.clear();
    engine::LogCapture log;
    Answer("add_to_aquarium_ok");
    std::vector<std::string> reported;
    for (const PacketData& p : so().m_SendPacketList) {
      if (p.m_ReqID != "quest_exec") continue;
      // Daily reports start with "daily " and main reports directly with the id. Skipping those
      // six characters lets one cut at the next space serve both, so a report starting "daily 2 "
      // becomes "daily 2".
      const bool daily = p.m_PackData.rfind("daily", 0) == 0;
      const std::string rest = daily ? p.m_PackData.substr(6) : p.m_PackData;
      reported.push_back(std::string(daily ? "daily " : "main ") + rest.substr(0, rest.find(' ')));
    }
    EXPECT_EQ(reported, c.reported);
    if (*c.logged) {
      EXPECT_TRUE(log.Contains(c.logged));
    }
  }
}

TEST_F(CatchAnswersTest, TheTutorialsSellButtonShowsItsTipAndItsAnswerEndsTheTutorial) {
  auto& progress = dynamic_cast<testenv::FakeProgress&>(Subsystems::Get<IQuests>());
  std::string tip;
  // The hook keeps a reference to the local tip, so it must not be called after this test has
  // ended.
  progress.showTutorial = [&tip](const std::string& text, GameObject&) { tip = text; };
  so().m_IsTutorial = true;
  // Both guides are shown first, so that it can be seen which step hides them: the click takes
  // away popup_alarm and the answer guide_randing3.
  At("Tutorial/Camera/Anchor/popup_alarm")->SetActive(true);
  At("Tutorial/Camera/Anchor/guide_randing3")->SetActive(true);
  so().m_SendPacketList.clear();
  engine::Runtime::Get().StepSeconds(1);
  auto* sell =
      dynamic_cast<ButtonManager*>(At(kPanel + "Result_btn/Button_sell")->GetComponentByName("SellFish"));
  ASSERT_NE(sell, nullptr);
  sell->OnClick();
  // The tutorial still sends a real sale request for the catch. The tutorial itself ends only with
  // the server's answer.
  ASSERT_EQ(so().m_SendPacketList.size(), 1u);
  EXPECT_EQ(json::parse(so().m_SendPacketList[0].m_PackData).value("fishing_seq", ""), "7001");
  EXPECT_TRUE(ShownSelf("Tutorial_TextBox/Camera"));
  EXPECT_FALSE(ShownSelf("Tutorial/Camera/Anchor/popup_alarm"));
  EXPECT_EQ(tip, "19");
  EXPECT_FALSE(so().AuariumInSell) << "the tutorial's sale is no aquarium sale";

  Answer("sell_fish_ok");
  EXPECT_FALSE(so().m_IsTutorial);
  EXPECT_FALSE(ShownSelf("Tutorial/Camera/Anchor/guide_randing3"));
  EXPECT_FALSE(so().m_SellCostEffect);
}

}  // namespace
}  // namespace resulttest
