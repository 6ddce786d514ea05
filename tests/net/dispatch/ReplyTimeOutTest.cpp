#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "net/NetTestSupport.h"
#include "net/dispatch/DispatcherFixture.h"
#include "net/dispatch/NetworkErrPopup.h"
#include "net/requests/PacketSender.h"
#include "platform/Driver.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "support/TestEnv.h"
#include "testpeers/HttpsTestServer.h"
#include "testpeers/ScriptedGameServer.h"
#include "testpeers/TestPki.h"

using engine::LogCapture;
using nettest::DispatcherTest;
using testpeers::HttpsRoute;

namespace {

/// A game server that never answers and a local server-status endpoint.
class ReplyTimeOut : public DispatcherTest {
 protected:
  static void SetUpTestSuite() {
    dir_ = new testenv::TempDir();
    pki_ = new testpeers::TestPki(testpeers::TestPki::Generate(dir_->path()));
  }
  static void TearDownTestSuite() {
    delete pki_;
    delete dir_;
  }
  void SetUp() override {
    DispatcherTest::SetUp();
    game.SetDefault([](const std::string&, const std::string&) { return testpeers::Reply{""}; });
    NetworkManager::GetInstance()->SetGameServerSource([h = game.host(), p = game.port()] {
      return GameServerChoice{h, p, false};
    });
    status = std::make_unique<testpeers::HttpsTestServer>(pki_->serverCert, pki_->serverKey, "");
    ASSERT_TRUE(status->ready());
    engine::Settings::Set("web.ca_file", pki_->caCert);
    engine::Settings::Set("server.status_url", status->Url() + "/");
    statusPath = GLOBAL::GetCheckServerStatusURL().substr(status->Url().size());
  }
  void TearDown() override {
    DispatcherTest::TearDown();
    status.reset();
  }
  void AnswerStatus(const std::string& body, int status_code = 200, int delayMs = 0) {
    status->Route(statusPath, HttpsRoute{status_code, status_code == 200 ? "OK" : "Not Found",
                                         "application/json", body, true, delayMs});
  }
  /// Runs frames of `dt` until the re-check has ended.
  bool FinishRecheck(float dt = 0.01f) {
    return StepUntil([this] { return !analyzer->IsCheckingServerStatus(); }, dt);
  }
  size_t Rechecks() const { return status->Requests().size(); }
  void Click(const std::string& path) {
    engine::Input::Click(Obj(path));
    Step();
  }

  testpeers::ScriptedGameServer game;
  std::unique_ptr<testpeers::HttpsTestServer> status;
  std::string statusPath;

 private:
  static inline testenv::TempDir* dir_ = nullptr;
  static inline testpeers::TestPki* pki_ = nullptr;
};

const char* kNetError = "Popup_NetError/Camera";
const char* kServerClose = "Popup_Server_Close/Camera";

}  // namespace

TEST_F(ReplyTimeOut, FiresAtTwentySecondsWithThePopupAndOneRecheck) {
  AnswerStatus(R"({"server_close":"TRUE"})", 200, 150);
  PacketSender::Send(PacketBuilder("equip_info").Add("char_id", "c1"));
  for (int frame = 1; frame < 40; ++frame) {
    engine::Runtime::Get().Step(0.5f);
    ASSERT_FALSE(Shown(kNetError)) << "frame " << frame;
  }
  EXPECT_TRUE(Shown("LoadingCircle/Camera"));
  engine::Runtime::Get().Step(0.5f);  // 20.0 s
  EXPECT_TRUE(Shown(kNetError));
  EXPECT_EQ(Label("Popup_NetError/Camera/Anchor/popup_a-1/text"), "text 24");
  EXPECT_EQ(Label("Popup_NetError/Camera/Anchor/popup_a-1/bt1/Label"), "text 26");
  EXPECT_EQ(Label("Popup_NetError/Camera/Anchor/popup_a-1/bt2/Label"), "text 25");
  EXPECT_TRUE(analyzer->IsCheckingServerStatus());

  // While the answer is on its way, later frames start no other re-check.
  ASSERT_TRUE(FinishRecheck(0.5f));
  ASSERT_EQ(Rechecks(), 1u);
  EXPECT_EQ(status->Requests()[0].path, statusPath);
  EXPECT_TRUE(GLOBAL::isCloseServer);
  EXPECT_TRUE(Shown(kServerClose));
  EXPECT_FALSE(Shown(kNetError));
  engine::Runtime::Get().StepFrames(10, 0.5f);
  EXPECT_FALSE(Shown(kNetError));  // the closed server's popup stays in front
  EXPECT_EQ(Rechecks(), 1u);
  EXPECT_EQ(PendingIds(), std::vector<std::string>{"equip_info"});
}

// A test road may shorten the time-out; a setting that would lengthen it, or is no time, keeps 20 s.
TEST_F(ReplyTimeOut, TheSettingOnlyShortensTheTimeOut) {
  AnswerStatus(R"({"server_close":"FALSE"})");
  const struct {
    const char* value;
    float expected;
    bool warns;
  } cases[] = {{"3000", 3.0f, false}, {"25000", 20.0f, true}, {"-1", 20.0f, true}, {"soon", 20.0f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    engine::Settings::Set("net.reply_timeout_ms", c.value);
    LogCapture log;
    analyzer->Awake();
    EXPECT_EQ(analyzer->ReplyTimeOut(), c.expected);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warns ? 1 : 0);
  }
  engine::Settings::Set("net.reply_timeout_ms", "3000");
  analyzer->Awake();
  PacketSender::Send(PacketBuilder("equip_info").Add("char_id", "c1"));
  for (int frame = 1; frame < 6; ++frame) {
    engine::Runtime::Get().Step(0.5f);
    ASSERT_FALSE(Shown(kNetError)) << "frame " << frame;
  }
  engine::Runtime::Get().Step(0.5f);  // 3.0 s
  EXPECT_TRUE(Shown(kNetError));
}

// The time-out shows the popup on every frame after it: a popup missing from the scene is one
// error, and the re-check still runs.
TEST_F(ReplyTimeOut, AMissingPopupIsOneErrorOverEveryTimedOutFrame) {
  AnswerStatus(R"({"server_close":"false"})");
  engine::Destroy(engine::GameObject::Find("Popup_NetError"));
  Pending({"equip_info"});
  LogCapture log;
  engine::Runtime::Get().StepFrames(50, 0.5f);
  ASSERT_TRUE(FinishRecheck(0.001f));
  EXPECT_EQ(Rechecks(), 1u);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "missing scene object Popup_NetError"), 1);
}

TEST_F(ReplyTimeOut, RecheckOutcomes) {
  enum Outcome { Open, Closed, NoVerdict };
  struct Case {
    std::string body;
    int code;
    Outcome outcome;
  };
  const std::vector<Case> cases = {
      {R"({"server_close":"false"})", 200, Open},
      {R"({"server_close":"False"})", 200, Open},
      {R"({"server_close":"true"})", 200, Closed},
      {R"({"code":0,"ip":"127.0.0.1"})", 200, Open},
      {R"({"code":3,"store":"x"})", 200, Open},
      {R"({"code":1})", 200, Closed},
      // The code as its text, and a flag as a JSON boolean, read as the launcher reads them.
      {R"({"code":"0","ip":"127.0.0.1"})", 200, Open},
      {R"({"code":"1"})", 200, Closed},
      {R"({"server_close":false})", 200, Open},
      {R"({"server_close":"maybe"})", 200, NoVerdict},
      {"not json", 200, NoVerdict},
      {R"({"ip":"127.0.0.1"})", 200, NoVerdict},
      {"", 404, NoVerdict},
      // Hostile answers: refused before parsing, quoted only in part.
      {R"({"ip":")" + std::string(100000, 'a') + "\"}", 200, NoVerdict},
      {std::string(5000, '[') + R"({"server_close":"true"})", 200, NoVerdict},
  };
  Pending({"equip_info"});
  SharedObject2* so = SharedObject2::GetInstance();
  size_t before = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body.substr(0, 60));
    GLOBAL::isCloseServer = false;
    Obj(kNetError)->SetActive(false);
    Obj(kServerClose)->SetActive(false);
    so->m_IsSendPacket = true;
    so->m_PacketWaitTime = 0;
    Step();                        // a fresh wait
    so->m_PacketWaitTime = 19.9f;  // the next frame times out
    AnswerStatus(c.body, c.code);
    LogCapture log;
    engine::Runtime::Get().Step(0.5f);
    ASSERT_TRUE(FinishRecheck());
    EXPECT_EQ(Rechecks(), before + 1);
    before = Rechecks();
    switch (c.outcome) {
      case Open:
        EXPECT_FALSE(GLOBAL::isCloseServer);
        EXPECT_LT(so->m_PacketWaitTime, 20.0f);
        EXPECT_FALSE(so->m_IsSendPacket);
        EXPECT_TRUE(Shown(kNetError));
        EXPECT_FALSE(Shown("LoadingCircle/Camera"));
        break;
      case Closed:
        EXPECT_TRUE(GLOBAL::isCloseServer);
        EXPECT_TRUE(Shown(kServerClose));
        EXPECT_FALSE(Shown(kNetError));
        break;
      case NoVerdict:
        EXPECT_FALSE(GLOBAL::isCloseServer);
        EXPECT_TRUE(so->m_IsSendPacket);
        EXPECT_TRUE(Shown(kNetError));
        EXPECT_FALSE(Shown(kServerClose));
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "server status re-check"), 1);
        for (const auto& line : log.Lines()) EXPECT_LT(line.text.size(), 1000u);
        // Still timed out: the popup stays, and no new re-check until the wait starts again.
        // A second one would be on its way right after its frame, before the endpoint sees it.
        for (int frame = 0; frame < 5; ++frame) {
          engine::Runtime::Get().Step(0.5f);
          ASSERT_FALSE(analyzer->IsCheckingServerStatus()) << "frame " << frame;
        }
        EXPECT_EQ(Rechecks(), before);
        break;
    }
  }
}

TEST_F(ReplyTimeOut, OpenRestartsTheWaitAndTheNextTimeOutChecksAgain) {
  AnswerStatus(R"({"server_close":"false"})");
  Pending({"equip_info"});
  engine::Runtime::Get().StepFrames(40, 0.5f);
  ASSERT_TRUE(FinishRecheck(0.001f));
  ASSERT_EQ(Rechecks(), 1u);
  int frames = 0;
  while (Rechecks() == 1 && frames < 45) {
    engine::Runtime::Get().Step(0.5f);
    ++frames;
    if (analyzer->IsCheckingServerStatus()) {
      ASSERT_TRUE(FinishRecheck(0.001f));
    }
  }
  EXPECT_EQ(Rechecks(), 2u);
  EXPECT_GE(frames, 39);  // a full wait of 20 s again
}

TEST_F(ReplyTimeOut, TimeOutKeepsTheLastRecordOfEachRequest) {
  AnswerStatus("", 404);
  SharedObject2* so = SharedObject2::GetInstance();
  for (const char* text : {"A", "B", "C"})
    so->m_SendPacketList.push_back(PacketData{"equip_info", text, true});
  so->m_SendPacketList.push_back(PacketData{"basic_info", "D", true});
  LogCapture log;
  engine::Runtime::Get().StepFrames(40, 0.5f);
  ASSERT_EQ(so->m_SendPacketList.size(), 2u);
  EXPECT_EQ(so->m_SendPacketList[0].m_PackData, "C");
  EXPECT_EQ(so->m_SendPacketList[1].m_PackData, "D");
  EXPECT_EQ(log.Count("=== Delete Same Packet => (equip_info)"), 2);
  EXPECT_TRUE(FinishRecheck());
}

// Every timed-out frame shows the popup and drops duplicates again, but the report, the same on
// each of them, is written once per wait.
TEST_F(ReplyTimeOut, TheTimeOutIsReportedOncePerWait) {
  AnswerStatus("", 404);
  Pending({"equip_info", "basic_info"});
  SharedObject2* so = SharedObject2::GetInstance();
  LogCapture log;
  engine::Runtime::Get().StepFrames(50, 0.5f);  // 25 s
  EXPECT_EQ(log.Count("PacketErrorPopup"), 1);
  EXPECT_EQ(log.Count("TRX m_SendPacketList[0].m_ReqID:equip_info"), 1);
  EXPECT_EQ(log.Count("TRX m_SendPacketList[1].m_ReqID:basic_info"), 1);

  so->m_SendPacketList.push_back(PacketData{"equip_info", "again", true});
  Obj(kNetError)->SetActive(false);
  engine::Runtime::Get().Step(0.5f);
  EXPECT_EQ(PendingIds(), (std::vector<std::string>{"basic_info", "equip_info"}));
  EXPECT_EQ(so->m_SendPacketList[1].m_PackData, "again");
  EXPECT_EQ(log.Count("=== Delete Same Packet => (equip_info)"), 1);
  EXPECT_TRUE(Shown(kNetError));
  EXPECT_EQ(log.Count("TRX m_SendPacketList"), 2);

  ASSERT_TRUE(FinishRecheck());
  so->m_PacketWaitTime = 0;
  engine::Runtime::Get().Step(0.5f);  // a new wait
  so->m_PacketWaitTime = 19.9f;
  engine::Runtime::Get().StepFrames(3, 0.5f);
  EXPECT_EQ(log.Count("PacketErrorPopup"), 2);
  EXPECT_EQ(log.Count("TRX m_SendPacketList"), 4);
  ASSERT_TRUE(FinishRecheck());
}

// A late answer ends the wait the popup reports: the popup goes, so its "back to title" is not
// left over the round the answer carried on. An answer that settles nothing leaves it up.
TEST_F(ReplyTimeOut, ALateAnswerClosesThePopupItOutlived) {
  AnswerStatus("", 404);
  Pending({"casting", "equip_info"});
  engine::Runtime::Get().StepFrames(40, 0.5f);
  ASSERT_TRUE(FinishRecheck());
  ASSERT_TRUE(Shown(kNetError));
  Receive({R"({"res_id":"basic_info_ok"})"});
  EXPECT_TRUE(Shown(kNetError)) << "nothing pending was answered";
  Receive({R"({"res_id":"casting_ok"})"});
  EXPECT_FALSE(Shown(kNetError));
  EXPECT_EQ(PendingIds(), std::vector<std::string>{"equip_info"});
  EXPECT_EQ(SharedObject2::GetInstance()->m_PacketWaitTime, 0.0f);
}

TEST_F(ReplyTimeOut, ResendSendsEveryPendingRequestAgainAndKeepsThem) {
  AnswerStatus("", 404);
  std::vector<std::string> texts;
  texts.push_back(PacketSender::Send(PacketBuilder("equip_info").Add("char_id", "c1")));
  texts.push_back(PacketSender::Send(PacketBuilder("basic_info").Add("char_id", "c1")));
  texts.push_back(PacketSender::Send(PacketBuilder("stat_info").Add("char_id", "c1")));
  engine::Runtime::Get().StepFrames(40, 0.5f);
  ASSERT_TRUE(FinishRecheck());
  ASSERT_TRUE(Shown(kNetError));
  ASSERT_TRUE(StepUntil([this] { return game.Received().size() >= 3; }));

  SharedObject2::GetInstance()->ShowNetworkPacket = true;
  LogCapture sent;
  Click("Popup_NetError/Camera/Anchor/popup_a-1/bt2");
  EXPECT_FALSE(Shown(kNetError));  // the button closes its popup
  SharedObject2* so = SharedObject2::GetInstance();
  EXPECT_EQ(PendingIds(), (std::vector<std::string>{"equip_info", "basic_info", "stat_info"}));
  EXPECT_LT(so->m_PacketWaitTime, 1.0f);
  EXPECT_TRUE(StepUntil([] { return Shown("LoadingCircle/Camera"); }));  // the indicator is armed again
  ASSERT_TRUE(StepUntil([this] { return game.Received().size() >= 6; }));
  // The frames leave in list order. The server serves each connection on its own thread, so
  // its arrival order cannot show that; the client's send log can.
  std::vector<std::string> order;
  for (const auto& line : sent.Lines()) {
    if (auto at = line.text.find(")Send : "); at != std::string::npos)
      order.push_back(line.text.substr(at + 8));
  }
  EXPECT_EQ(order, texts);
  const std::vector<std::string> received = game.Received();
  std::vector<std::string> again(received.begin() + 3, received.end());
  std::sort(again.begin(), again.end());
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(again, texts);
}

TEST_F(ReplyTimeOut, ResendAfterAnInterruptedCastDropsThePendingRequests) {
  AnswerStatus("", 404);
  Pending({"casting", "equip_info"});
  engine::Runtime::Get().StepFrames(40, 0.5f);
  ASSERT_TRUE(FinishRecheck());
  NetworkErrPopup::ResetFishingFlags();
  Click("Popup_NetError/Camera/Anchor/popup_a-1/bt2");
  SharedObject2* so = SharedObject2::GetInstance();
  EXPECT_TRUE(so->m_SendPacketList.empty());
  EXPECT_FALSE(so->NetErrorCasting);
  EXPECT_FALSE(Shown("LoadingCircle/Camera"));
  engine::Runtime::Get().StepFrames(3);
  EXPECT_TRUE(game.Received().empty());
}

TEST_F(ReplyTimeOut, BackToTitleDropsEverythingAndMovesToTheTitle) {
  AnswerStatus("", 404);
  std::vector<bool> moves;
  app->moveLoadingScene = [&](bool loading) { moves.push_back(loading); };
  PacketSender::Send(PacketBuilder("equip_info"));
  Obj("GlobalQuest/Camera")->SetActive(true);
  engine::Runtime::Get().StepFrames(40, 0.5f);
  ASSERT_TRUE(FinishRecheck());
  NetworkManager::GetInstance()->m_PacketList->Add(R"({"res_id":"late_ok"})");
  Click("Popup_NetError/Camera/Anchor/popup_a-1/bt1");
  EXPECT_TRUE(PendingIds().empty());
  EXPECT_EQ(SharedObject2::GetInstance()->NextScene, "Scene_Title");
  EXPECT_EQ(moves, std::vector<bool>{true});
  EXPECT_FALSE(Shown("GlobalQuest/Camera"));
  EXPECT_EQ(NetworkManager::GetInstance()->m_PacketList->Size(), 0u);
  EXPECT_TRUE(NetworkManager::GetInstance()->m_SocketList.empty());
}

TEST_F(ReplyTimeOut, AnswerAfterThePopupIsStillDispatched) {
  AnswerStatus(R"({"server_close":"false"})");
  auto held = std::make_shared<std::atomic<bool>>(true);
  game.Script(
      "signup",
      testpeers::Reply{testpeers::Frame(R"({"res_id":"signup_ok","char_id":"Reef"})"), {}, 0, 0, true, held});
  std::vector<std::string> signedUp;
  DispatchTable::Bind("RecvSignupOk", [&](const PacketReply& r) { signedUp.push_back(r.Str("char_id")); });
  PacketSender::Send(PacketBuilder("signup").Add("nick", "Reef"));
  ASSERT_TRUE(StepUntil([&] { return game.Received().size() == 1; }));

  engine::Runtime::Get().StepFrames(40, 0.5f);  // 20 s without an answer
  EXPECT_TRUE(Shown(kNetError));
  ASSERT_TRUE(FinishRecheck(0.001f));
  engine::Runtime::Get().StepFrames(10, 0.5f);  // 25 s
  EXPECT_EQ(PendingIds(), std::vector<std::string>{"signup"});
  ASSERT_EQ(NetworkManager::GetInstance()->m_SocketList.size(), 1u);
  EXPECT_TRUE(NetworkManager::GetInstance()->m_SocketList[0]->IsReceiving());

  *held = false;
  ASSERT_TRUE(StepUntil([&] { return !signedUp.empty(); }));
  EXPECT_EQ(signedUp, std::vector<std::string>{"Reef"});
  EXPECT_TRUE(PendingIds().empty());
  EXPECT_EQ(SharedObject2::GetInstance()->m_PacketWaitTime, 0.0f);
  EXPECT_EQ(game.Received().size(), 1u);  // taken without a resend
}

// The headless driver against live peers runs the frames that await nothing at once; while the
// signup waits its frames keep to the wall clock, so the popup shows 20 s after the request and
// the answer let go 25 s after it is taken. The wall clock here is the driver's own, moved by
// its waits; once the answer is let go each wait also lets the socket work.
TEST_F(ReplyTimeOut, TheUnpacedDriverShowsThePopupAtItsDeadlineAndKeepsALateAnswer) {
  using Clock = engine::Driver::Clock;
  engine::Settings::Set("driver.real_time", "true");
  AnswerStatus(R"({"server_close":"false"})");
  auto held = std::make_shared<std::atomic<bool>>(true);
  game.Script(
      "signup",
      testpeers::Reply{testpeers::Frame(R"({"res_id":"signup_ok","char_id":"Reef"})"), {}, 0, 0, true, held});
  std::vector<std::string> signedUp;
  DispatchTable::Bind("RecvSignupOk", [&](const PacketReply& r) { signedUp.push_back(r.Str("char_id")); });

  std::ostringstream out;
  engine::Driver driver(out);
  driver.waitLimitFrames = 60 * 60;
  Clock::time_point wall{};
  int pacedFrames = 0;
  std::optional<Clock::duration> popupAt;
  driver.now = [&] { return wall; };
  driver.sleepUntil = [&](Clock::time_point t) {
    wall = t;
    ++pacedFrames;
    if (!popupAt && Shown(kNetError)) popupAt = wall - Clock::time_point{};
    if (wall - Clock::time_point{} >= std::chrono::seconds(25)) {
      *held = false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  };
  std::string error;
  auto idle = engine::Driver::Parse("frames 600\n", "idle.txt", error);
  ASSERT_TRUE(idle) << error;
  EXPECT_EQ(driver.Run(*idle, "idle.txt"), 0);
  EXPECT_EQ(pacedFrames, 0);

  PacketSender::Send(PacketBuilder("signup").Add("nick", "Reef"));
  auto wait = engine::Driver::Parse("wait-shown Popup_NetError/Camera\nframes 3000\n", "late.txt", error);
  ASSERT_TRUE(wait) << error;
  EXPECT_EQ(driver.Run(*wait, "late.txt"), 0) << out.str();
  ASSERT_TRUE(popupAt);
  EXPECT_NEAR(std::chrono::duration<double>(*popupAt).count(), 20.0, 0.05);
  EXPECT_EQ(signedUp, std::vector<std::string>{"Reef"});
  EXPECT_TRUE(PendingIds().empty());
  EXPECT_EQ(game.Received().size(), 1u);  // taken without a resend
  // Once answered, the frames await nothing and run at once again.
  EXPECT_GE(pacedFrames, 25 * 60);
  EXPECT_LT(pacedFrames, 25 * 60 + 3000);
}
