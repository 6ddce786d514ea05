/*
 * Checks how the launcher's status check ends and what the server's answer leaves in the GLOBAL
 * state. The LauncherTest cases queue HTTP answers with ServeStatus, run the launcher and compare
 * outcome, popups, request counts and time-outs. The ServerStatus case feeds bodies straight to
 * ApplyServerStatus, with no launcher or server in between. GLOBAL outlives a single row, so the
 * table tests clear it or rebuild the fixture before each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/launcher/LauncherFixture.h"
#include "app/launcher/ServerStatus.h"
#include "core/resources/AssetBundleManager.h"
#include "net/transport/NetworkManager.h"
#include "platform/Log.h"
#include "platform/UIWidgets.h"

using launchertest::Content;
using launchertest::LauncherTest;
using testpeers::Fault;
using testpeers::HttpsRoute;
using Outcome = Launcher::Outcome;

namespace {

HttpsRoute Failure() { return HttpsRoute{500, "Internal Server Error", "text/plain", "down"}; }

}  // namespace

TEST_F(LauncherTest, EndStatesOfTheStatusCheck) {
  struct Case {
    const char* name;
    std::vector<HttpsRoute> answers;
    Outcome outcome;
    const char* popup;  // nullptr: the scene manager loads
    int tries;
  };
  const std::string open = OpenStatus();
  // A list shorter than the number of tries has its last answer repeated: one Failure() serves all
  // five tries of "5 failures", and the {"code":0} body serves tries two to five of the unreadable
  // row. An answer that arrives but cannot be read uses up a try just as a 500 does.
  const std::vector<Case> cases = {
      {"open", {Json(open)}, Outcome::SceneLoad, nullptr, 1},
      {"store update",
       {Json(R"({"code":3,"store":"https://store.example/app"})")},
       Outcome::StoreUpdate,
       "Popup_Version_Noti",
       1},
      {"closed", {Json(R"({"code":2})")}, Outcome::ServerClosed, "Popup_Server_Close", 1},
      {"4 failures then success",
       {Failure(), Failure(), Failure(), Failure(), Json(open)},
       Outcome::SceneLoad,
       nullptr,
       5},
      {"5 failures", {Failure()}, Outcome::StatusUnreachable, "Popup_Net_Confirm", 5},
      {"unreadable answers",
       {Json("<html>"), Json(R"({"code":0})")},
       Outcome::StatusUnreachable,
       "Popup_Net_Confirm",
       5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // gtest has already set the fixture up once, so it is torn down first and each row counts its
    // requests from zero. Ending on SetUp also leaves a live fixture for gtest's own TearDown.
    TearDown();
    SetUp();
    ServeStatus(c.answers);
    Launcher* launcher = RunLauncherToEnd(*this);
    ASSERT_NE(launcher, nullptr);
    EXPECT_EQ(launcher->outcome(), c.outcome);
    EXPECT_EQ(launcher->statusTries(), c.tries);
    EXPECT_EQ(RequestsFor(testpeers::kStatusPath), c.tries);
    for (const char* popup : {"Popup_Net_Confirm", "Popup_Server_Close", "Popup_Version_Noti"}) {
      // Exactly the expected popup may show. With nullptr the right side is false for all three
      // names, so none may.
      EXPECT_EQ(Shown(popup), c.popup != nullptr && std::string(popup) == c.popup) << popup;
    }
    EXPECT_EQ(GLOBAL::ServerInfo.has_value(), c.outcome == Outcome::SceneLoad);
    // The later time-out is in force after the failed outcomes too, not just after an open answer.
    EXPECT_EQ(WebNet::timeout, Launcher::kLaterTimeoutMs);
  }
}

TEST_F(LauncherTest, OpenAnswerSetsTheAddressesAndTheQueryNamesVersionOsAndServer) {
  ServeStatus({Json(testpeers::OpenStatus("10.1.2.3", 7000, "https:\\/\\/cdn.example\\/files\\/", "s"))});
  ASSERT_EQ(RunLauncherToEnd(*this)->outcome(), Outcome::SceneLoad);
  // Ends the test here if the answer was not taken, since the lines below dereference ServerInfo.
  ASSERT_TRUE(GLOBAL::ServerInfo);
  EXPECT_EQ(GLOBAL::ServerInfo->RealServerIP, "10.1.2.3");
  EXPECT_EQ(GLOBAL::ServerInfo->TestServerPort, 7000);
  // The cdn text was passed with a backslash before each slash; what is stored has plain slashes
  // and the platform folder android/ at its end.
  EXPECT_EQ(GLOBAL::CDNUrl.value_or(""), "https://cdn.example/files/android/");
  EXPECT_EQ(GLOBAL::storeURL, "s");
  ASSERT_FALSE(server->Requests().empty());
  EXPECT_EQ(server->Requests()[0].path, "/tidewake2.php?client_ver=1018&os=android&type=real");
  EXPECT_FALSE(server->Requests()[0].clientSubject.empty());
  // The game server's connections now go where the answer said.
  const GameServerChoice target = NetworkManager::GameServerFromStatus();
  EXPECT_EQ(target.address, "10.1.2.3");
  EXPECT_EQ(target.port, 7000);
}

TEST_F(LauncherTest, StatusTriesUseTheShortTimeOutAndLaterDownloadsTheLongOne) {
  ServeStatus({Failure(), Failure(), Json(OpenStatus())});
  std::vector<int> duringTries;
  Launcher* launcher = RunLauncher([&](Launcher& l) {
    // Samples only until the third request is seen: that one gets the open answer, after which the
    // time-out may already have changed.
    if (RequestsFor(testpeers::kStatusPath) < 3) duringTries.push_back(WebNet::timeout);
    return l.outcome() != Outcome::Running;
  });
  // Without this an empty sample list would let the loop below pass with nothing checked.
  ASSERT_FALSE(duringTries.empty());
  for (int t : duringTries) EXPECT_EQ(t, Launcher::kStatusTimeoutMs);
  EXPECT_EQ(launcher->outcome(), Outcome::SceneLoad);
  EXPECT_EQ(WebNet::timeout, Launcher::kLaterTimeoutMs);
}

TEST_F(LauncherTest, WithoutNetworkNothingIsAsked) {
  device->reachability = engine::Reachability::NotReachable;
  ServeStatus({Json(OpenStatus())});
  Launcher* launcher = RunLauncherToEnd(*this);
  EXPECT_EQ(launcher->outcome(), Outcome::NoNetwork);
  EXPECT_TRUE(Shown("Popup_Net_Confirm"));
  // An open answer was ready to be served, so an empty request list shows that the launcher
  // stopped before asking.
  EXPECT_TRUE(server->Requests().empty());
}

TEST_F(LauncherTest, BuiltInRoadRegistersEveryFolderAndFillsTheBar) {
  ServeStatus({Json(OpenStatus())});
  Launcher* launcher = RunLauncherToEnd(*this);
  EXPECT_EQ(launcher->outcome(), Outcome::SceneLoad);
  EXPECT_EQ(ResourceMgrEx::Instance().resourceBundle.size(), static_cast<std::size_t>(kResourceIdxCount));
  EXPECT_EQ(engine::GameObject::Find("UI Root (2D)/Camera/Anchor/ProgressBar/Label_Number")
                ->GetComponent<engine::UILabel>()
                ->text,
            "100%");
}

TEST(ServerStatus, AnswersAndWhatTheySet) {
  struct Case {
    const char* body;
    ServerStatusVerdict verdict;
    const char* cdn;  // nullptr: left unset
  };
  // The second row is a raw string, so JSON decodes its cdn to https:\/\/c\/ and the leftover
  // backslashes must be dropped as well. A port may be a number or its text, but 70000 is past the
  // 65535 limit of a port and spoils the whole answer, as a missing ip does.
  const Case cases[] = {
      {R"({"code":0,"ip":"h","port":1,"cdn":"https://c/"})", ServerStatusVerdict::Open, "https://c/android/"},
      {R"({"code":0,"ip":"h","port":"8080","cdn":"https:\\/\\/c\\/"})", ServerStatusVerdict::Open,
       "https://c/android/"},
      {R"({"code":0,"ip":"h","port":70000})", ServerStatusVerdict::Unreadable, nullptr},
      {R"({"code":0,"port":1})", ServerStatusVerdict::Unreadable, nullptr},
      // The code as its text reads as the number does.
      {R"({"code":"0","ip":"h","port":1,"cdn":"https://c/"})", ServerStatusVerdict::Open,
       "https://c/android/"},
      {R"({"code":3,"store":"x"})", ServerStatusVerdict::StoreUpdate, nullptr},
      {R"({"code":"3","store":"x"})", ServerStatusVerdict::StoreUpdate, nullptr},
      {R"({"code":7})", ServerStatusVerdict::Closed, nullptr},
      {R"({"code":"7"})", ServerStatusVerdict::Closed, nullptr},
      {R"({"code":null})", ServerStatusVerdict::Unreadable, nullptr},
      {R"([0])", ServerStatusVerdict::Unreadable, nullptr},
      {"", ServerStatusVerdict::Unreadable, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    // Each body starts from cleared state; otherwise an address set by an earlier row would still
    // be there when a refused body is checked.
    GLOBAL::ResetForTests();
    engine::LogCapture log;
    EXPECT_EQ(ApplyServerStatus(c.body, false), c.verdict);
    EXPECT_EQ(GLOBAL::CDNUrl.has_value(), c.cdn != nullptr);
    if (c.cdn) {
      EXPECT_EQ(*GLOBAL::CDNUrl, c.cdn);
    }
    EXPECT_EQ(GLOBAL::isGotoStoreUpdate, c.verdict == ServerStatusVerdict::StoreUpdate);
    EXPECT_EQ(GLOBAL::isCloseServer, c.verdict == ServerStatusVerdict::Closed);
    EXPECT_EQ(GLOBAL::ServerInfo.has_value(), c.verdict == ServerStatusVerdict::Open);
  }
  GLOBAL::ResetForTests();
  // The second argument picks the platform folder: false gave android/ above, true gives ios/.
  ApplyServerStatus(R"({"code":0,"ip":"h","port":1,"cdn":"https://c/"})", true);
  EXPECT_EQ(GLOBAL::CDNUrl.value_or(""), "https://c/ios/");
  GLOBAL::ResetForTests();
}

TEST(Launcher, SplitDataFlagFromTheVersion) {
  // The word counts at the end of the version, in either letter case and with or without an
  // underscore before it. In split_1 it stands at the front, so that is no match.
  EXPECT_TRUE(Launcher::IsDataSplit("1.0.1_SPLIT"));
  EXPECT_TRUE(Launcher::IsDataSplit("a_b_split"));
  EXPECT_TRUE(Launcher::IsDataSplit("Split"));
  EXPECT_FALSE(Launcher::IsDataSplit("1.0.1"));
  EXPECT_FALSE(Launcher::IsDataSplit("split_1"));
}
