#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/interfaces/Subsystems.h"
#include "core/popups/PopupAfter.h"
#include "core/ui/ButtonManager.h"
#include "net/NetTestSupport.h"
#include "net/dispatch/DispatcherFixture.h"
#include "net/requests/PacketSender.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "shop/answers/ShopFailureAnswers.h"
#include "testpeers/ScriptedGameServer.h"

using engine::LogCapture;
using engine::LogLevel;
using nettest::DispatcherTest;
using nettest::PumpUntil;
using testpeers::Frame;

namespace {

/// Records every answer a handler name receives.
struct Recorder {
  std::vector<std::string> ids;
  void BindTo(const char* name) {
    DispatchTable::Bind(name, [this](const PacketReply& r) { ids.push_back(r.res_id); });
  }
};

/// Dispatch through the wire: requests go to a scripted game server.
class WireDispatch : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    shopfailureanswers::Bind();  // the refused purchase's flags
    NetworkManager::GetInstance()->SetGameServerSource([h = server.host(), p = server.port()] {
      return GameServerChoice{h, p, false};
    });
  }
  /// Waits until `n` answers are queued, without running a frame.
  static bool Arrived(size_t n) {
    return PumpUntil([n] { return NetworkManager::GetInstance()->m_PacketList->Size() >= n; });
  }
  testpeers::ScriptedGameServer server;
};

/// A click handler that sends a purchase request, as a shop button would.
struct BuyButton : ButtonManager {
  void OnClick() override {
    if (_check_delayTime()) return;
    SharedObject2::GetInstance()->g_AutoBaitShop = true;
    PacketSender::Send(PacketBuilder("prod_pruchase").Add("char_id", "c1").Add("prod_id", "bait_10"));
  }
};

}  // namespace

TEST_F(WireDispatch, AnswersAreDispatchedOnTheNextFrameAndSettleEveryMatchingRecord) {
  Recorder equip, basic;
  equip.BindTo("RecvMyEquipOK");
  basic.BindTo("RecvBasicInfoOK");
  PacketSender::Send(PacketBuilder("equip_info").Add("char_id", "c1"));
  PacketSender::Send(PacketBuilder("equip_info").Add("char_id", "c1"));
  PacketSender::Send(PacketBuilder("basic_info").Add("char_id", "c1"));
  Pending({"stat_info"});  // answered by nothing here: stays pending
  ASSERT_TRUE(Arrived(3));
  EXPECT_TRUE(equip.ids.empty());  // nothing runs between frames

  Step();
  // The first "equip_info_ok" settles both records; each answer still reaches its handler.
  EXPECT_EQ(equip.ids, (std::vector<std::string>{"equip_info_ok", "equip_info_ok"}));
  EXPECT_EQ(basic.ids, std::vector<std::string>{"basic_info_ok"});
  EXPECT_EQ(PendingIds(), std::vector<std::string>{"stat_info"});
  EXPECT_EQ(SharedObject2::GetInstance()->m_PacketWaitTime, 0.0f);
  // Finished connections are dropped on a later frame, once their answer is in.
  EXPECT_TRUE(StepUntil([] { return NetworkManager::GetInstance()->m_SocketList.empty(); }));
}

TEST_F(WireDispatch, BadTextsAndUnknownIdsAreSkippedAndTheRestStillDispatched) {
  Recorder equip, basic;
  equip.BindTo("RecvMyEquipOK");
  basic.BindTo("RecvBasicInfoOK");
  // Several answers on one connection, in one write.
  server.Script("equip_info", testpeers::Reply{Frame(R"({"res_id":"equip_info_ok"})") + Frame("{broken") +
                                               Frame(R"({"res_id":"super_raid_invite_ok"})") +
                                               Frame(R"({"category":"Fnd"})") + Frame(R"({"res_id":7})") +
                                               Frame(R"({"res_id":"basic_info_ok"})")});
  PacketSender::Send(PacketBuilder("equip_info"));
  Pending({"super_raid_invite", "basic_info"});
  LogCapture log;
  ASSERT_TRUE(Arrived(6));
  Step();
  EXPECT_EQ(equip.ids, std::vector<std::string>{"equip_info_ok"});
  EXPECT_EQ(basic.ids, std::vector<std::string>{"basic_info_ok"});
  // The unknown id still settles its record, and says it was not acted on.
  EXPECT_TRUE(PendingIds().empty());
  EXPECT_EQ(log.Count(LogLevel::Error, "Recv Error : "), 3);
  EXPECT_EQ(log.Count(LogLevel::Warning, "TRX no dispatch row handles super_raid_invite_ok; ignored"), 1);
}

// A failure no row lists (the stage list's, for one) is named with its code and changes nothing.
TEST_F(DispatcherTest, AnAnswerNoRowHandlesIsLoggedWithItsCode) {
  Pending({"region_info"});
  LogCapture log;
  Receive({R"({"res_id":"region_info_fail","code":"unknown_error"})"});
  EXPECT_EQ(log.Count(LogLevel::Warning,
                      "TRX no dispatch row handles region_info_fail (code unknown_error); ignored"),
            1);
  EXPECT_TRUE(PendingIds().empty());
  EXPECT_FALSE(Shown("Popup_Basic/Camera"));
}

TEST_F(DispatcherTest, AFailingHandlerIsLoggedAndTheNextAnswerStillHandled) {
  Recorder basic;
  basic.BindTo("RecvBasicInfoOK");
  DispatchTable::Bind("RecvMyEquipOK", [](const PacketReply&) { throw std::runtime_error("boom"); });
  Pending({"equip_info", "basic_info"});
  LogCapture log;
  Receive({R"({"res_id":"equip_info_ok"})", R"({"res_id":"basic_info_ok"})"});
  EXPECT_EQ(log.Count(LogLevel::Error, "Recv Error : boom"), 1);
  EXPECT_EQ(basic.ids, std::vector<std::string>{"basic_info_ok"});
  EXPECT_TRUE(PendingIds().empty());
}

// An answer is acted on for the screen its request named, not for whatever was sent last.
TEST_F(DispatcherTest, TheHandlerIsGivenTheScreenItsRequestNamed) {
  std::vector<std::string> seen;
  DispatchTable::Bind("RecvMyEquipOK", [&](const PacketReply& r) {
    seen.push_back(std::to_string(static_cast<int>(r.AskingScene())) + (r.scene ? "" : "?"));
  });
  PacketSender::SendFor(eScene::SCENE_SHOP_INFO, PacketBuilder("equip_info"));
  PacketSender::SendFor(eScene::SCENE_MY_ROOM_INFO, PacketBuilder("equip_info"));
  PacketSender::SendFor(eScene::SCENE_QUEST_INFO, PacketBuilder("quest_exec"));
  ASSERT_EQ(SharedObject2::GetInstance()->SendScene, eScene::SCENE_QUEST_INFO);
  // The first answer settles both records and acts for the older; one with none pending, and
  // one whose request named no screen, act on the slot.
  PacketSender::Send(PacketBuilder("combined"));
  Receive({R"({"res_id":"equip_info_ok"})", R"({"res_id":"equip_info_ok"})"});
  EXPECT_EQ(seen, (std::vector<std::string>{"25", "23?"}));
  EXPECT_EQ(PendingIds(), (std::vector<std::string>{"quest_exec", "combined"}));
  EXPECT_FALSE(SharedObject2::GetInstance()->m_SendPacketList.back().m_Scene.has_value());
}

TEST_F(DispatcherTest, UnboundRowIsCountedAsAStandInAndActsLikeAnUnknownId) {
  Pending({"equip_info", "equip_info"});
  LogCapture log;
  Receive({R"({"res_id":"equip_info_ok"})", R"({"res_id":"equip_info_ok"})"});
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  const auto calls = Subsystems::StandInCalls();
  const auto call = std::find_if(calls.begin(), calls.end(), [](const Subsystems::StandInCall& c) {
    return c.operation.starts_with("dispatch row equip_info_ok (");
  });
  ASSERT_NE(call, calls.end());
  EXPECT_EQ(call->count, 2);
  EXPECT_TRUE(PendingIds().empty());
  EXPECT_FALSE(Shown("Popup_Basic/Camera"));
}

TEST_F(DispatcherTest, ServerCloseMemberAnywhereShowsTheClosedPopupInsteadOfTheHandler) {
  Recorder equip;
  equip.BindTo("RecvMyEquipOK");
  for (const char* text : {R"({"res_id":"equip_info_ok","note":{"server_close":"1"}})",
                           R"({"res_id":"equip_info_ok","list":[{"a":1},{"server_close":true}]})",
                           R"({"res_id":"equip_info_ok","server_close":"Y"})"}) {
    equip.ids.clear();
    Obj("Popup_Server_Close/Camera")->SetActive(false);
    Pending({"equip_info"});
    Receive({text});
    EXPECT_TRUE(equip.ids.empty()) << text;
    EXPECT_TRUE(Shown("Popup_Server_Close/Camera")) << text;
    EXPECT_TRUE(PendingIds().empty()) << text;
  }
  Obj("Popup_Server_Close/Camera")->SetActive(false);
  Receive({R"({"res_id":"server_close"})"});
  EXPECT_TRUE(Shown("Popup_Server_Close/Camera"));
}

TEST_F(DispatcherTest, DeepOrHugeAnswersAreRefusedWithOneBoundedLine) {
  Recorder equip;
  equip.BindTo("RecvMyEquipOK");
  auto nested = [](int depth) {
    return R"({"res_id":"equip_info_ok","x":)" + std::string(depth - 1, '[') + std::string(depth - 1, ']') +
           "}";
  };
  struct Case {
    std::string text;
    const char* logged;
  };
  const std::vector<Case> cases = {
      {std::string(16 << 20, '['), "more than the"},
      {std::string(1 << 20, '['), "nested deeper than 64"},
      {nested(65), "nested deeper than 64"},
      {R"({"res_id":"equip_info_ok","pad":")" + std::string(9 << 20, 'a') + "\"}", "more than the"},
  };
  for (const auto& c : cases) {
    LogCapture log;
    Receive({c.text});
    EXPECT_EQ(log.Count(LogLevel::Error, c.logged), 1);
    for (const auto& line : log.Lines()) EXPECT_LT(line.text.size(), 1000u);
  }
  EXPECT_TRUE(equip.ids.empty());
  Receive({nested(64)});
  EXPECT_EQ(equip.ids, std::vector<std::string>{"equip_info_ok"});
}

TEST_F(DispatcherTest, ServerCloseTypedByAPlayerIsOnlyText) {
  Recorder equip;
  equip.BindTo("RecvMyEquipOK");
  Pending({"equip_info"});
  Receive({R"({"res_id":"equip_info_ok","note":{"why":"server_close"},"mail":["server_close now"]})"});
  EXPECT_EQ(equip.ids, std::vector<std::string>{"equip_info_ok"});
  EXPECT_FALSE(Shown("Popup_Server_Close/Camera"));
}

TEST_F(DispatcherTest, RowLogsAndStepsRunAroundTheHandlerInOrder) {
  std::vector<std::string> calls;
  DispatchTable::Bind("RecvLoginOk", [&](const PacketReply&) { calls.push_back("RecvLoginOk"); });
  DispatchTable::Bind("RecvEnchantFail", [&](const PacketReply&) { calls.push_back("RecvEnchantFail"); });
  DispatchTable::Bind("SoundScript.StopSound(6)", [&](const PacketReply&) { calls.push_back("stop"); });
  DispatchTable::Bind("RecvSecedeOK", [&](const PacketReply&) { calls.push_back("RecvSecedeOK"); });
  SharedObject2::GetInstance()->g_GuestLogin = true;
  Pending({"login", "secede"});
  LogCapture log;
  Receive({R"({"res_id":"login_ok"})", R"({"res_id":"skill_enchant_fail"})",
           R"({"res_id":"myitem_enchant_fail"})", R"({"res_id":"secede_ok"})"});
  EXPECT_EQ(calls, (std::vector<std::string>{"RecvLoginOk", "stop", "RecvEnchantFail", "RecvEnchantFail",
                                             "stop", "RecvSecedeOK"}));
  EXPECT_FALSE(SharedObject2::GetInstance()->g_GuestLogin);
  EXPECT_EQ(log.Count("TRX Process login_ok packet START"), 1);
  EXPECT_EQ(log.Count("TRX Process login_ok packet END"), 1);
}

// An answer that changes who the player is, appended to a real one or sent alone, must not sign
// the player in or out: it acts only on a request of its own; so do the stage entry and the
// nibble's give-up. Game answers still act unasked.
TEST_F(DispatcherTest, IdentityAnswersActOnlyWhenTheySettleARequestOfTheirs) {
  std::vector<std::string> identity;
  for (const DispatchRow& row : DispatchTable::Rows()) {
    if (row.onlyWhenAsked) identity.emplace_back(row.id);
  }
  EXPECT_EQ(identity,
            (std::vector<std::string>{"giveup_nibble_ok", "enter_stage_fail", "signup_fail", "login_ok",
                                      "login_fail", "guest_check_ok", "guest_check_fail", "signup_ok",
                                      "secede_ok", "secede_fail", "enter_stage_ok"}));
  std::vector<std::string> calls;
  for (std::string_view name : DispatchTable::Names()) {
    DispatchTable::Bind(name, [&calls, name](const PacketReply&) { calls.emplace_back(name); });
  }
  for (const std::string& id : identity) {
    SCOPED_TRACE(id);
    calls.clear();
    Pending({"equip_info"});  // another request waits: it is not theirs
    LogCapture log;
    Receive({R"({"res_id":")" + id + R"(","code":"1"})", R"({"res_id":"equip_info_ok"})"});
    EXPECT_EQ(calls, std::vector<std::string>{"RecvMyEquipOK"});
    EXPECT_EQ(log.Count(LogLevel::Warning, "TRX " + id + " answers no pending request; dropped"), 1);
    EXPECT_FALSE(Shown("Popup_Basic/Camera"));
  }
  // Asked for, each acts as before.
  calls.clear();
  Pending({"login", "guest_check", "signup", "secede"});
  Receive({R"({"res_id":"guest_check_ok"})", R"({"res_id":"login_ok"})", R"({"res_id":"secede_ok"})"});
  EXPECT_EQ(calls,
            (std::vector<std::string>{"RecvGuestCheckOK", "RecvLoginOk", "RecvSecedeOK", "ClearGuestLogin"}));
  EXPECT_EQ(PendingIds(), std::vector<std::string>{"signup"});
  // A game answer nobody asked for is still dispatched.
  calls.clear();
  Receive({R"({"res_id":"basic_info_ok"})"});
  EXPECT_EQ(calls, std::vector<std::string>{"RecvBasicInfoOK"});
}

// The answers that move a fishing round act only while the round waits for them: their request
// is pending and the round is still in the phase that sent it. Otherwise one warning with the
// phase, and the handler does not run.
TEST_F(DispatcherTest, RoundAnswersActOnlyWhileTheRoundWaitsForThem) {
  std::vector<std::string> round;
  for (const DispatchRow& row : DispatchTable::Rows()) {
    if (row.roundAnswer) round.emplace_back(row.id);
  }
  EXPECT_EQ(round, (std::vector<std::string>{"fishing_done_fail", "super_raid_deal_ok", "casting_fail",
                                             "super_raid_casting_fail", "retry_fail", "casting_ok",
                                             "super_raid_casting_ok", "retry_ok", "fishing_done_ok"}));
  std::vector<std::string> calls;
  for (std::string_view name : DispatchTable::Names()) {
    DispatchTable::Bind(name, [&calls, name](const PacketReply&) { calls.emplace_back(name); });
  }
  struct Case {
    const char* name;
    const char* sentIn;  ///< the phase its request was sent in; null: none sent
    const char* now;     ///< the round's phase when the answer arrives
    int answers;         ///< how often the answer arrives
    int acted;
    const char* warning;
  };
  const Case cases[] = {
      {"asked", "FISHING_CASTING", "FISHING_CASTING", 1, 1, nullptr},
      {"unasked before a cast", nullptr, "FISHING_READY", 1, 0,
       "in round phase \"FISHING_READY\": no request"},
      {"twice", "FISHING_CASTING", "FISHING_CASTING", 2, 1, "in round phase \"FISHING_CASTING\": no request"},
      {"after the round moved on", "FISHING_CASTING", "FISHING_READY", 1, 0,
       "in round phase \"FISHING_READY\": asked in phase \"FISHING_CASTING\"; dropped"},
      {"after the landing", nullptr, "FISHING_FIGHTING_SUCCESS", 1, 0,
       "in round phase \"FISHING_FIGHTING_SUCCESS\": no request"},
  };
  for (const std::string& id : round) {
    const std::string request = id.substr(0, id.rfind('_'));
    for (const Case& c : cases) {
      SCOPED_TRACE(id + ", " + c.name);
      SharedObject2::GetInstance()->m_SendPacketList.clear();
      calls.clear();
      if (c.sentIn) {
        fishing->roundPhase = c.sentIn;
        PacketSender::SendText(request, "{}");
      }
      fishing->roundPhase = c.now;
      LogCapture log;
      for (int i = 0; i < c.answers; ++i) Receive({R"({"res_id":")" + id + R"(","code":"1"})"});
      EXPECT_EQ(static_cast<int>(calls.size()), c.acted);
      EXPECT_TRUE(PendingIds().empty());  // answered, acted on or not
      EXPECT_EQ(log.Count(LogLevel::Warning, "TRX " + id + " "), c.warning ? 1 : 0);
      if (c.warning) {
        EXPECT_EQ(log.Count(LogLevel::Warning, c.warning), 1);
      }
      EXPECT_FALSE(Shown("Popup_Basic/Camera"));  // no failure popup either
    }
  }
}

TEST_F(DispatcherTest, IndicatorShowsWhileRequestsWaitAndHidesAfterTheAnswers) {
  Pending({"equip_info"});
  Step();
  EXPECT_TRUE(Shown("LoadingCircle/Camera"));
  EXPECT_FALSE(SharedObject2::GetInstance()->m_ShowIndicator);
  Receive({R"({"res_id":"equip_info_ok"})"});
  EXPECT_FALSE(Shown("LoadingCircle/Camera"));
  Step();
  EXPECT_TRUE(SharedObject2::GetInstance()->m_ShowIndicator);  // armed again for the next wait
}

TEST_F(WireDispatch, ClickToHandlerToPopup) {
  // A shop button's request, its failure answer, the shop error popup and the session flags.
  server.Script(
      "prod_pruchase",
      testpeers::Answer(R"({"category":"Fnd","res_id":"prod_pruchase_fail","code":"not_enough_cash"})"));
  engine::GameObject* button = engine::GameObject::Create("Button_Buy");
  button->AddComponent<engine::Collider>();
  button->AddComponent<BuyButton>();
  engine::Runtime::Get().Step(1.0f);  // past the click debounce of the engine's start
  engine::Input::Click(button);
  Step();
  ASSERT_EQ(PendingIds(), std::vector<std::string>{"prod_pruchase"});
  EXPECT_TRUE(SharedObject2::GetInstance()->g_AutoBaitShop);

  ASSERT_TRUE(StepUntil([] { return SharedObject2::GetInstance()->m_SendPacketList.empty(); }));
  ASSERT_EQ(server.Received().size(), 1u);
  EXPECT_NE(server.Received()[0].find(R"("prod_id":"bait_10")"), std::string::npos);
  SharedObject2* so = SharedObject2::GetInstance();
  EXPECT_FALSE(so->g_AutoBaitShop);
  EXPECT_EQ(so->g_CurPopupType, "Cash");
  EXPECT_TRUE(Shown("Popup_Ask_Exchange/Camera"));
  EXPECT_EQ(Label("Popup_Ask_Exchange/Camera/Anchor/Panel_popupBuy1/LabelQuestion"), "text 91");
  EXPECT_FALSE(Shown("LoadingCircle/Camera"));
}

TEST_F(WireDispatch, FailureRoutedToTheServerMessageShowsTheTextForItsCode) {
  server.Script(
      "myitem_sell_supply",
      testpeers::Answer(R"({"category":"Fnd","res_id":"myitem_sell_supply_fail","code":"not_enough_gold"})"));
  PacketSender::Send(PacketBuilder("myitem_sell_supply").Add("item_id", "B1"));
  ASSERT_TRUE(Arrived(1));
  Step();
  EXPECT_TRUE(Shown("Popup_Basic/Camera"));
  EXPECT_EQ(Label("Popup_Basic/Camera/Anchor/popup_a-1/text"), "Not enough gold.");
  EXPECT_EQ(Label("Popup_Basic/Camera/Anchor/popup_a-1/title"), "");
  EXPECT_EQ(Obj("Popup_Basic/Camera/Anchor/popup_a-1")->GetComponent<PopupAfter>()->res_id,
            "myitem_sell_supply_fail");
  // Shown popups sit on the back key's stack.
  ASSERT_EQ(SharedObject2::GetInstance()->BackBtnUsePopupStack.size(), 1u);
  EXPECT_EQ(SharedObject2::GetInstance()->BackBtnUsePopupStack.back().get(), Obj("Popup_Basic/Camera"));
}
