/*
 * Runs the main menu against a scripted game server and checks which requests leave when the scene
 * starts, how the answers change badges, buttons, guides and session values, and what is sent back
 * later. Most tests queue answers with server.Script, enter a scene or send a request, call
 * Settle, and then read game objects and Session(). The connections advance only while frames are
 * stepped, so an expectation placed before Settle sees the state before the answer. Fakes such as
 * character, progress, fishing and shop hold callbacks that a test replaces to record calls. The
 * plain TEST cases need no scene and call static functions directly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "app/GameSaver.h"
#include "app/SceneFixture.h"
#include "app/mainmenu/MainMenu.h"
#include "app/mainmenu/MainMenuPackets.h"
#include "app/mainmenu/MainSceneInfo.h"
#include "core/interfaces/IScenes.h"
#include "core/state/GameDataObject.h"
#include "net/requests/PacketSender.h"
#include "net/transport/NetworkManager.h"
#include "platform/Calendar.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/UIWidgets.h"
#include "support/fakes/FakeShop.h"
#include "testpeers/ScriptedGameServer.h"

using engine::GameObject;
using testpeers::Answer;

namespace apptest {
namespace {

// Parsing is told not to throw, so text that is not JSON becomes a discarded value, which is no
// object, and gives "". An object without req_id gives "" too, so neither can match a real id.
std::string ReqId(const std::string& text) {
  const auto json = nlohmann::json::parse(text, nullptr, false);
  return json.is_object() ? json.value("req_id", "") : "";
}

/// An answer that waits, so the requests sent with it are all still pending for a while.
testpeers::Reply Late(std::string_view json) { return testpeers::Reply{testpeers::Frame(json), {}, 300}; }

/// The main menu against a scripted game server.
class MainMenuTest : public SceneTest {
 protected:
  // The base fixture goes first because the lines after it write to the session and to fakes it
  // provides. The three callbacks send real packets, which is how basic_info, equip_info and
  // curr_hottime join the menu's own requests in the pending list and at the server.
  void SetUp() override {
    SceneTest::SetUp();
    // The requests that carry a char_id are expected to carry this value, so it has to be set
    // before a test enters a scene.
    GameDataObject::GetInstance()->m_sLastPlayID = "c1";
    character->sendMainInfo = [](eScene) { PacketSender::Send(PacketBuilder("basic_info")); };
    character->sendMyEquipInfo = [](eScene) { PacketSender::Send(PacketBuilder("equip_info")); };
    progress->sendHottimeInfo = [] { PacketSender::Send(PacketBuilder("curr_hottime")); };
    shop = &testenv::InstallFake<testenv::FakeShop>();
  }
  /// Steps frames (the connections are driven by them) until `n` requests have arrived.
  bool StepUntilReceived(std::size_t n) {
    // The count is checked before each step, so a number already reached costs no frame. After
    // 5000 rounds it gives up and returns false, which lets the caller's assertion fail instead of
    // the test hanging.
    for (int i = 0; i < 5000; ++i) {
      if (server.Received().size() >= n) return true;
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  /// The ids of the requests that reached the server, in the order sent.
  std::vector<std::string> Requests(std::size_t atLeast) {
    // An EXPECT, since the fatal ASSERT form only works in functions returning void. After a
    // timeout the ids that did arrive are still returned, so the failure output can show them.
    EXPECT_TRUE(StepUntilReceived(atLeast));
    std::vector<std::string> ids;
    for (const std::string& text : server.Received()) ids.push_back(ReqId(text));
    return ids;
  }
  // Gives the first request with this id, even if several arrived. With no match it gives a null
  // value; indexing that yields null again, so a comparison such as ["char_id"] == "c1" fails
  // instead of throwing.
  nlohmann::json Request(const std::string& reqId) {
    for (const std::string& text : server.Received()) {
      if (ReqId(text) == reqId) return nlohmann::json::parse(text);
    }
    return {};
  }
  /// Steps frames until every pending request has been answered and handled.
  bool Settle() {
    // Sleeping between frames gives delayed answers real time to come in. If the list is not empty
    // after 2000 rounds the result is false, which callers turn into a failed assertion.
    for (int i = 0; i < 2000; ++i) {
      Step();
      if (Session().m_SendPacketList.empty()) {
        // One more frame after the list has emptied, so that work left for the next frame is done
        // before the test looks at the scene.
        Step();
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  static std::string LabelText(const std::string& path) {
    GameObject* o = Obj(path);
    auto* label = o ? o->GetComponent<engine::UILabel>() : nullptr;
    return label ? label->text : "<none>";
  }
  // A plain pointer to the fake installed by SetUp; the fixture never deletes it.
  testenv::FakeShop* shop = nullptr;
};

TEST_F(MainMenuTest, TheStartSendsItsBurstInOrderAndTheAnswersDecorateTheMenu) {
  // Neighbouring fields are given opposite values so that badges mixed up with each other would be
  // noticed: unread_mail is 3 while res_friend is 0, and aquarium_full is Y while
  // aquarium_gold_full is N.
  server.Script("main_scene_info", Late(R"({"res_id":"main_scene_info_ok","unread_mail":"3","res_friend":"0",
      "wait_collection_reward":"2","aquarium_full":"Y","aquarium_gold_full":"N","super_raid_yn":"Y",
      "auto_nibble_on_yn":"Y","auto_nibble_info":{"region_id":"1","stage_id":"-1"},"daily_attend":"N",
      "curr_quest":"q9"})"));
  server.Script("push_config_info", Late(R"({"res_id":"push_config_info_ok","notice":"Y","mail":"N",
      "friend_req":"Y","super_raid":"N","nibble":"Y","kakao_message":"N"})"));
  server.Script("server_property",
                Late(R"({"res_id":"server_property_ok","apple_req_yn":"N","event_page_yn":"Y"})"));
  // The answers wait, so the burst is seen whole, in the order sent.
  server.SetDefault([](const std::string& reqId, const std::string&) {
    // Builds the plain success answer for whatever id is asked, for example
    // {"res_id":"basic_info_ok"} for basic_info. It serves the three requests of the burst that
    // have no script of their own here.
    return testpeers::Reply{testpeers::Frame(R"({"res_id":")" + reqId + R"(_ok"})"), {}, 300};
  });
  Session().NextScene = "Scene_main";
  SceneManager::GetInstance()->MoveLoadingScene(false);
  // Stops stepping as soon as the scene is active and the move is over, because later frames could
  // let answers take entries out of the pending list that is copied next. The limit of 120 frames
  // keeps a failed move from looping forever.
  for (int i = 0; i < 120 && (engine::Scenes::activeSceneName() != "Scene_main" || Session().IsSceneMove);
       ++i)
    Step();
  std::vector<std::string> sent;
  for (const PacketData& p : Session().m_SendPacketList) sent.push_back(p.m_ReqID);
  // Comparing whole vectors checks the order and also that nothing else was sent with the burst.
  EXPECT_EQ(sent, (std::vector<std::string>{"basic_info", "equip_info", "main_scene_info", "push_config_info",
                                            "server_property", "curr_hottime"}));
  // Called for its waiting only: Request searches what has already arrived, so all six must be at
  // the server before the fields are read.
  Requests(6);
  EXPECT_EQ(Request("main_scene_info")["char_id"], "c1");
  EXPECT_EQ(Request("push_config_info")["char_id"], "c1");
  // The platform this client really runs on, not a constant.
  EXPECT_EQ(Request("server_property")["os"], "linux");
  EXPECT_EQ(Session().SendScene, eScene::SCENE_MAIN_MENU);
  ASSERT_TRUE(Settle());

  EXPECT_TRUE(Shown("NotiCount/Mail"));
  EXPECT_EQ(LabelText("NotiCount/Mail/Label"), "3");
  EXPECT_FALSE(Shown("NotiCount/FriendReq"));
  EXPECT_TRUE(Shown("NotiCount/AquaFish"));
  EXPECT_FALSE(Shown("NotiCount/AquaGold"));
  EXPECT_TRUE(Shown("UI/Camera/Anchor/Panel_mainbutton/Button_Index/PanelCount"));
  EXPECT_EQ(LabelText("UI/Camera/Anchor/Panel_mainbutton/Button_Index/PanelCount/Label"), "2");
  EXPECT_TRUE(Shown("UI/Camera/Anchor/Panel_mainbutton/ButtonSuperRaid"));
  // Auto-bite on without a stage: the ON button, not the bite button.
  EXPECT_TRUE(Shown("UI/Camera/Anchor/Panel_AutoBite/Button_ON"));
  EXPECT_FALSE(Shown("UI/Camera/Anchor/Panel_AutoBite/Button_OFF"));
  EXPECT_FALSE(Shown("UI/Camera/Anchor/Panel_AutoBite/Button_Bite"));
  EXPECT_EQ(Session().g_NibbleStageID, "-1");
  EXPECT_EQ(GameSaver::attendance(), "N");
  // The fake keeps the values as the text they arrived in: unread_mail, res_friend and curr_quest,
  // in that order.
  EXPECT_EQ(character->mainSceneFacts, (std::vector<std::string>{"3", "0", "q9"}));

  EXPECT_EQ(Session().g_PushNotice, "Y");
  EXPECT_EQ(Session().g_PushFriendReq, "Y");
  EXPECT_EQ(Session().g_PushNibble, "Y");
  // The kakao_message value is stored as it came, without being inverted: "N" in the answer is "N"
  // here, although the field is named a block.
  EXPECT_EQ(Session().g_KakaoMessageBlock, "N");
  EXPECT_EQ(Session().g_AppleReqYN, "N");
  EXPECT_TRUE(Shown("UI/Camera/Anchor/Panel_Top/ButtonRally/Background"));
}

// Either the tutorial flag or an opening chapter is enough to hold back both questions, which the
// two "alone" rows show one at a time. A declined or already opened offer holds back the offer
// only; attendance is still asked.
TEST_F(MainMenuTest, AttendanceAndTheDirectBuyOfferAreAskedOnlyOutsideTheTutorial) {
  const int today = engine::LocalDayOfYear();
  struct Case {
    const char* name;
    bool tutorial;
    int dontDisplayDay;  ///< 0: never stored
    bool attendance, offer;
    bool offerOpenedBefore = false;
    bool unreadable = false;        ///< the stored day cannot be read
    const char* chapter = nullptr;  ///< g_TutorialNum, when not the one `tutorial` implies
  };
  // On 1 January, today - 1 would be 0, which this table uses for "never stored", so the row takes
  // day 2 then. On day 60 it takes 59. It only matters that the stored day differs from today.
  for (const Case& c :
       {Case{"fresh player", false, 0, true, true}, Case{"offer declined today", false, today, true, false},
        Case{"declined on another day", false, today == 1 ? 2 : today - 1, true, true},
        Case{"tutorial running", true, 0, false, false},
        Case{"tutorial flag alone", true, 0, false, false, false, false, "0"},
        Case{"opening chapter 3 alone", false, 0, false, false, false, false, "3"},
        Case{"offer opened earlier in this run", false, 0, true, false, true},
        Case{"stored day unreadable", false, today, true, true, false, true}}) {
    SCOPED_TRACE(c.name);
    // Written for each row because the rows share one fixture, and an offer opened in one row must
    // not suppress the offer in the next.
    character->directBuyShown = c.offerOpenedBefore;
    engine::LogCapture log;
    // The other rows clear the failure explicitly, so that an injected one cannot carry over to a
    // row that expects a readable day.
    if (c.unreadable)
      engine::Services::Preferences()->InjectReadFailure("dontDisplayDay");
    else
      engine::Services::Preferences()->ClearReadFailures();
    int attends = 0;
    std::vector<std::string> offers;
    // Installed again for each row because the callbacks refer to counters that live only for one
    // pass of the loop.
    progress->sendAttendanceInfo = [&] { ++attends; };
    shop->sendDirectBuyInfo = [&](const std::string& store) { offers.push_back(store); };
    Session().m_IsTutorial = c.tutorial;
    // The chapter normally follows the flag, "2" inside the tutorial and "0" outside. A row's own
    // chapter overrides that, so flag and chapter can be made to disagree.
    Session().g_TutorialNum = c.chapter ? c.chapter : (c.tutorial ? "2" : "0");
    // For 0 the key is deleted and not stored as 0, so those rows run with the preference really
    // absent.
    if (c.dontDisplayDay)
      engine::Services::Preferences()->SetInt("dontDisplayDay", c.dontDisplayDay);
    else
      engine::Services::Preferences()->DeleteKey("dontDisplayDay");
    server.Script("main_scene_info", Answer(R"({"res_id":"main_scene_info_ok","daily_attend":"Y"})"));
    ASSERT_TRUE(MoveTo("Scene_main"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(attends, c.attendance ? 1 : 0);
    // The expected list holds a single "G", so a second request for the offer in the same visit
    // would fail as well.
    EXPECT_EQ(offers, c.offer ? std::vector<std::string>{"G"} : std::vector<std::string>{});
    EXPECT_EQ(GameSaver::attendance(), "Y");
    // The unreadable row has today's number stored, which would normally suppress the offer. The
    // failed read is logged as one error and the offer is made as if nothing had been stored.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "dontDisplayDay cannot be read"), c.unreadable ? 1 : 0);
    // Leaves the main menu so that the next row enters it anew and its start runs again.
    ASSERT_TRUE(MoveTo("Scene_Title"));
  }
}

TEST(MainSceneInfoOffer, OnlyTheLocalDayNumberCounts) {
  // Local noon unless another hour is given.
  auto local = [](int year, int month, int day, int hour = 12, int minute = 0) {
    // std::tm counts years from 1900 and months from 0, so local(2025, 3, 1) sets tm_year to 125
    // and tm_mon to 2.
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    // A negative value lets mktime work out whether daylight saving is in force on that date. A
    // fixed guess could shift the result by an hour and carry the 23:59 or 00:01 case over
    // midnight into another day.
    t.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&t));
  };
  struct Case {
    const char* name;
    int dontDisplayDay;
    std::chrono::system_clock::time_point now;
    bool due;
  };
  // 1 March 2025 is day 31 + 28 + 1 = 60, and 29 February 2024 is day 31 + 29 = 60 as well. Only
  // the number is compared, so a refusal on that leap day also suppresses the offer a year later.
  // 366 matches the last day of a leap year but not day 1 after it.
  const Case cases[] = {
      {"never declined", 0, local(2025, 3, 1), true},
      {"declined today", 60, local(2025, 3, 1), false},
      {"declined yesterday", 59, local(2025, 3, 1), true},
      {"declined on 29 February of the leap year before", engine::LocalDayOfYear(local(2024, 2, 29)),
       local(2025, 3, 1), false},
      {"leap year's last day", 366, local(2024, 12, 31), false},
      {"the new year after it", 366, local(2025, 1, 1), true},
      {"declined just before local midnight", 60, local(2025, 3, 1, 23, 59), false},
      {"the first minute of the next day", 60, local(2025, 3, 2, 0, 1), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MainSceneInfo::OfferDue(c.dontDisplayDay, c.now), c.due);
  }
}

TEST_F(MainMenuTest, TheMailboxAnswerOnlyChangesTheMailboxBadge) {
  ASSERT_TRUE(MoveTo("Scene_Mailbox"));
  // Three answers are queued at once and used in order, one for each SendMainSceneInfo below: "4",
  // then "0", then "many". The first also carries a valid auto-bite stage, so that ignoring it can
  // be checked.
  server.Script("main_scene_info", Answer(R"({"res_id":"main_scene_info_ok","unread_mail":"4",
      "res_friend":"2","auto_nibble_on_yn":"Y","auto_nibble_info":{"region_id":"1","stage_id":"5"}})"));
  server.Script("main_scene_info", Answer(R"({"res_id":"main_scene_info_ok","unread_mail":"0"})"));
  server.Script("main_scene_info", Answer(R"({"res_id":"main_scene_info_ok","unread_mail":"many"})"));
  Subsystems::Get<IScenes>().SendMainSceneInfo(eScene::SCENE_MAIL_BOX);
  EXPECT_EQ(Session().SendScene, eScene::SCENE_MAIL_BOX);
  // A later request names another screen before the answer comes: the answer still acts for
  // the mailbox that asked.
  Session().SendScene = eScene::SCENE_MAIN_MENU;
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(Shown("MailBoxObj/UnReadCount"));
  EXPECT_EQ(LabelText("MailBoxObj/UnReadCount/Label"), "4");
  // The handler ended there: the auto-bite stage is not taken.
  EXPECT_EQ(Session().g_NibbleStageID, "");

  Subsystems::Get<IScenes>().SendMainSceneInfo(eScene::SCENE_MAIL_BOX);
  ASSERT_TRUE(Settle());
  // The badge was visible after the first answer, so this shows that a count of 0 actively hides
  // it.
  EXPECT_FALSE(Shown("MailBoxObj/UnReadCount"));

  // A count that is no number hides the badge, said in the log.
  Show("MailBoxObj/UnReadCount");
  engine::LogCapture log;
  Subsystems::Get<IScenes>().SendMainSceneInfo(eScene::SCENE_MAIL_BOX);
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(Shown("MailBoxObj/UnReadCount"));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "unread_mail \"many\" is not a count"), 1);
}

TEST_F(MainMenuTest, AutoBiteButtonsFollowTheStageTheAnswerNames) {
  ASSERT_TRUE(MoveTo("Scene_main"));
  const std::string panel = "UI/Camera/Anchor/Panel_AutoBite/";
  struct Case {
    const char* name;
    const char* fields;
    // Visibility of Button_Bite before the answer. Rows where it starts and ends shown prove that
    // the answer leaves the button alone, while "on with a stage" starts hidden and proves that
    // the answer shows it.
    bool biteBefore;
    bool off, on, bite;
    int warnings;
  };
  // A stage_id of "-1" is a proper way to say that there is no stage and gives no warning. A
  // missing auto_nibble_info block leads to the same ON button but is logged once.
  const Case cases[] = {
      {"on with a stage", R"("auto_nibble_on_yn":"Y","auto_nibble_info":{"region_id":"2","stage_id":"5"})",
       false, false, false, true, 0},
      {"on without a stage",
       R"("auto_nibble_on_yn":"Y","auto_nibble_info":{"region_id":"2","stage_id":"-1"})", true, false, true,
       true, 0},
      {"off leaves the bite button", R"("auto_nibble_on_yn":"N")", true, true, false, true, 0},
      {"on with no stage block", R"("auto_nibble_on_yn":"Y")", false, false, true, false, 1},
  };
  // Queued at once: the last reply queued for an id answers every later request with it.
  for (const Case& c : cases)
    server.Script("main_scene_info",
                  Answer(std::string(R"({"res_id":"main_scene_info_ok",)") + c.fields + "}"));
  // Has to walk the table in the order in which the answers were queued, because an answer is
  // matched to its row only by position.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Show(panel + "Button_Bite", c.biteBefore);
    engine::LogCapture log;
    Subsystems::Get<IScenes>().SendMainSceneInfo(eScene::SCENE_MAIN_MENU);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Shown(panel + "Button_OFF"), c.off);
    EXPECT_EQ(Shown(panel + "Button_ON"), c.on);
    EXPECT_EQ(Shown(panel + "Button_Bite"), c.bite);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "auto-bite on without a stage"), c.warnings);
  }
}

TEST_F(MainMenuTest, TheGameStartGuideFollowsTheTutorialStep) {
  ASSERT_TRUE(MoveTo("Scene_main"));
  const std::string guide = "Tutorial/Camera/Anchor/guide_gamestart";
  struct Case {
    const char* index;
    bool replay, before, after, stopFlag;
  };
  // Steps "2" and "3" show the guide and set the stop flag. With g_TutorialReRe the guide stays as
  // it was, hidden or shown, but the flag is still set. Any other step tried here, "1" or an empty
  // one, hides the guide and leaves the flag off.
  const Case cases[] = {
      {"2", false, false, true, true}, {"3", false, false, true, true},  {"3", true, false, false, true},
      {"2", true, true, true, true},   {"1", false, true, false, false}, {"", false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.index) + (c.replay ? " g_TutorialReRe" : "") + (c.before ? " shown" : ""));
    Session().g_CurTutorialIndex = c.index;
    Session().g_TutorialReRe = c.replay;
    // Cleared for each row, so that a true value afterwards belongs to this row and is not left
    // from the one before.
    Session().g_TuturialStopFlage = false;
    Show("Tutorial/Camera");
    Show(guide, c.before);
    Subsystems::Get<IScenes>().SendMainSceneInfo(eScene::SCENE_MAIN_MENU);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Obj(guide)->activeSelf(), c.after);
    EXPECT_EQ(Session().g_TuturialStopFlage, c.stopFlag);
  }
}

TEST_F(MainMenuTest, TutorialStepOneOpensTheTextBoxWithTheFirstGuide) {
  std::vector<std::string> texts;
  // Records the index of each text asked for; the expectation further down then also proves that
  // it was asked for once.
  progress->showTutorial = [&](const std::string& index, GameObject&) { texts.push_back(index); };
  Session().m_IsTutorial = true;
  Session().g_TutorialNum = "1";
  // The two figures start the wrong way round, so the expectations at the end pass only if the
  // step really swaps them.
  Show("Tutorial_TextBox/Camera/Anchor/TutorialTip/Panel_char/Sprite_Chunhyang", false);
  Show("Tutorial_TextBox/Camera/Anchor/TutorialTip/Panel_char/Sprite_Laban", true);
  server.Script("main_scene_info", Answer(R"({"res_id":"main_scene_info_ok","daily_attend":"Y"})"));
  ASSERT_TRUE(MoveTo("Scene_main"));
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(Shown("Tutorial_TextBox/Camera"));
  EXPECT_EQ(texts, std::vector<std::string>{"1"});
  EXPECT_TRUE(Shown("Tutorial_TextBox/Camera/Anchor/TutorialTip/Panel_char/Sprite_Chunhyang"));
  EXPECT_FALSE(Shown("Tutorial_TextBox/Camera/Anchor/TutorialTip/Panel_char/Sprite_Laban"));
}

TEST_F(MainMenuTest, FishingAlarmsFollowTheAnswerExceptDuringTheFightAutoFishingOrARetry) {
  ASSERT_TRUE(MoveTo("Scene_Ingame"));
  const std::string collection = "UI Root (2D)/Camera_ui/Anchor/Panel_Alarm/Alarm_Collection";
  const std::string fish = "UI Root (2D)/Camera_ui/Anchor_Right/Panel_Alarm2/Alarm_Aqua_Fish";
  const std::string gold = "UI Root (2D)/Camera_ui/Anchor_Right/Panel_Alarm2/Alarm_Aqua_Gold";
  struct Case {
    const char* name;
    bool autoFishing, fighting, retry;
    std::vector<bool> before, after;  ///< collection, fish, gold
  };
  // The first row starts with each alarm opposite to the answer, so all three have to change. The
  // fight leaves them untouched, and auto fishing hides them although the answer says 2 and Y. The
  // last row sets both fight and retry: the alarms are hidden, so retry takes precedence over the
  // fight.
  const Case cases[] = {
      {"between casts", false, false, false, {false, false, true}, {true, true, false}},
      {"during the fight", false, true, false, {false, false, true}, {false, false, true}},
      {"auto fishing", true, false, false, {true, true, true}, {false, false, false}},
      {"retry during the fight", false, true, true, {true, true, true}, {false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session().currentAuto = c.autoFishing;
    Session().g_Retry = c.retry;
    // The handler reads this fake state; with 4 it treats the moment as the fight, while 1 is used
    // for every row outside it.
    fishing->checkFishingState = c.fighting ? 4 : 1;
    Show(collection, c.before[0]);
    Show(fish, c.before[1]);
    Show(gold, c.before[2]);
    server.Script("main_scene_info", Answer(R"({"res_id":"main_scene_info_ok","wait_collection_reward":"2",
        "aquarium_full":"Y","aquarium_gold_full":"N","unread_mail":"5"})"));
    Subsystems::Get<IScenes>().SendMainSceneInfo(eScene::SCENE_IN_GAME);
    ASSERT_TRUE(Settle());
    EXPECT_EQ((std::vector<bool>{Shown(collection), Shown(fish), Shown(gold)}), c.after);
    // The session values are taken over in every row, including those where the alarms on screen
    // do not follow the answer. The collection count is converted from the text "2" to a number.
    EXPECT_EQ(Session().g_AlarmCollection, 2);
    EXPECT_EQ(Session().g_AlarmAquaFish, "Y");
    EXPECT_EQ(Session().g_AlarmAquaGold, "N");
  }
}

TEST_F(MainMenuTest, PushSettingsGoBackWithThePlayersOwnChoices) {
  server.Script("push_config_info", Answer(R"({"res_id":"push_config_info_ok","notice":"N","mail":"Y",
      "friend_req":"N","super_raid":"Y","nibble":"N","kakao_message":"Y"})"));
  ASSERT_TRUE(MoveTo("Scene_main"));
  ASSERT_TRUE(Settle());
  // Taken after Settle, when the requests of the scene's start are through, so the two saves land
  // at the indexes before and before + 1.
  const std::size_t before = server.Received().size();
  MainMenuPackets::SendPushSetting();
  // Waiting for the first save before sending the second fixes which of them arrives first.
  ASSERT_TRUE(StepUntilReceived(before + 1));
  MainMenuPackets::SendAutoNibble(false);
  ASSERT_TRUE(StepUntilReceived(before + 2));
  const std::vector<std::string> texts = server.Received();
  // The raw text is compared, so the order of the fields and the absence of extra ones count too.
  // SendPushSetting returns all six values exactly as the server gave them, while SendAutoNibble
  // sends the nibble field alone, with false written as "N".
  EXPECT_EQ(texts[before],
            R"({"category":"Fnd","req_id":"push_config_save","char_id":"c1","super_raid":"Y","nibble":"N",)"
            R"("notice":"N","kakao_message":"Y","mail":"Y","friend_req":"N"})");
  EXPECT_EQ(texts[before + 1],
            R"({"category":"Fnd","req_id":"push_config_save","char_id":"c1","nibble":"N"})");
  // The save's answer has no handler: it only settles the request.
  ASSERT_TRUE(Settle());
}

// The mapping is not one to one: two of the runtime platforms report the same name, "windows".
TEST(MainMenuPacketsTest, EachPlatformReportsItsOwnName) {
  using engine::RuntimePlatform;
  EXPECT_EQ(MainMenuPackets::OsName(RuntimePlatform::Android), "android");
  EXPECT_EQ(MainMenuPackets::OsName(RuntimePlatform::IPhonePlayer), "ios");
  EXPECT_EQ(MainMenuPackets::OsName(RuntimePlatform::WindowsPlayer), "windows");
  EXPECT_EQ(MainMenuPackets::OsName(RuntimePlatform::WSAPlayerARM), "windows");
  EXPECT_EQ(MainMenuPackets::OsName(RuntimePlatform::OSXPlayer), "mac");
  EXPECT_EQ(MainMenuPackets::OsName(RuntimePlatform::LinuxPlayer), "linux");
}

TEST_F(MainMenuTest, HotTimeShowsAtMostThreeTitlesAndWrapsThem) {
  ASSERT_TRUE(MoveTo("Scene_main"));
  MainMenu& menu = *Obj("UI")->GetComponent<MainMenu>();
  menu.SetHottime({});
  EXPECT_FALSE(Shown("UI/Camera/Anchor/Panel_HotTimeEvent/Panel_HotTimeBg"));
  // Four titles are given and the fourth is dropped, which leaves hottimeCount at 3.
  menu.SetHottime({"a", "b", "c", "d"});
  EXPECT_EQ(menu.hottimeCount, 3);
  EXPECT_TRUE(Shown("UI/Camera/Anchor/Panel_HotTimeEvent/Panel_HotTimeBg"));
  const std::string first = "UI/Camera/Anchor/Panel_HotTimeEvent/HotTime_1st/Label_HotTimeTitle";
  EXPECT_TRUE(Shown(first + "3"));
  EXPECT_EQ(Obj(first + "2")->transform.localPosition().x, 1800.0f);
  // Only x is changed, to a place far enough left for the title to wrap on the next frame; y and z
  // are written back unchanged.
  Obj(first)->transform.SetLocalPosition(
      {-1030.0f, Obj(first)->transform.localPosition().y, Obj(first)->transform.localPosition().z});
  Step();
  // With three titles the wrapped one goes to 3 * 800 + 600 = 3000. The comparison is exact, so
  // the frame that wraps a title must not also scroll it.
  EXPECT_EQ(Obj(first)->transform.localPosition().x, 3 * 800.0f + 600.0f);

  // The speed is in world units: under a row drawn at half size a title covers twice the
  // local distance.
  Obj("UI/Camera/Anchor/Panel_HotTimeEvent/HotTime_1st")->transform.SetLocalScale({0.5f, 0.5f, 0.5f});
  const float start = Obj(first + "2")->transform.localPosition().x;
  // The time is measured around the steps, so the expected distance does not depend on how long a
  // frame lasts.
  const double t0 = engine::Time::time();
  Step(60);
  const double seconds = engine::Time::time() - t0;
  // Titles move left at 0.3 world units a second. Divided by the row's scale of 0.5 that is 0.6
  // local units a second, so one second takes x from start to start - 0.6.
  EXPECT_NEAR(Obj(first + "2")->transform.localPosition().x, start - 0.3 * seconds / 0.5, 0.01);
}

TEST(MainMenuEventPage, TheCharacterIdIsEscaped) {
  // The id holds a space and an ampersand. Left as it is, the ampersand would end the name
  // parameter and the server would read only "a b".
  const std::string url = MainMenu::EventPageUrl("a b&c");
  EXPECT_NE(url.find("index.html?name=a%20b%26c"), std::string::npos) << url;
}

}  // namespace
}  // namespace apptest
