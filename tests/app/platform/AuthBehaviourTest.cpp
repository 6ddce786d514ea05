/*
 * Drives the sign-in sequence against fakes of the game service, the auth service, push and
 * analytics, and checks what reaches its result callback. The fixture installs the fakes, adds the
 * component to a game object and collects the callbacks in results. A sign-in needs Ready() before
 * StartLogin(), then enough frames or seconds for the outcome to arrive, since nothing is reported
 * inside the call itself. The timing tests rest on queued events running one behind the other
 * while their time limits count from the start. The store and wrapper tests reuse the same fixture
 * for calls outside that sequence.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/platform/Auth_Behaviour.h"
#include "app/platform/FBManager.h"
#include "app/platform/NPluginController.h"
#include "core/state/GLOBAL.h"
#include "platform/Analytics.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Push.h"
#include "platform/Runtime.h"
#include "platform/Services.h"
#include "support/ClientTest.h"
#include "support/fakes/FakeShop.h"

namespace {

// One call of OnProgressAuth. The defaulted equality lets a test compare the whole results vector,
// so a surplus or repeated report fails as well as a wrong one.
struct Outcome {
  bool success;
  std::string userId;
  std::string token;
  bool operator==(const Outcome&) const = default;
};

class AuthSequence : public testenv::ClientTest {
 protected:
  // The fakes go in before the component is added, so whatever it looks up from its first moment
  // on is already a fake. The callback captures this and appends in order of arrival.
  void SetUp() override {
    ClientTest::SetUp();
    engine::Services::SetPlayGames(playGames);
    engine::Services::SetAuth(auth);
    engine::Services::SetPush(push);
    engine::Services::SetAnalytics(analytics);
    sequence = engine::GameObject::Create("NPluginController")->AddComponent<Auth_Behaviour>();
    sequence->OnProgressAuth = [this](bool ok, const std::string& id, const std::string& token) {
      results.push_back({ok, id, token});
    };
  }
  // Init only begins the dependency check; the frame after it lets the check finish. A
  // StartLogin() before that is refused.
  void Ready() {
    sequence->Init(nullptr, {});
    Step();
  }

  std::shared_ptr<engine::FakeSignIn> playGames = std::make_shared<engine::FakeSignIn>("Play Games");
  std::shared_ptr<engine::FakeFirebaseAuth> auth = std::make_shared<engine::FakeFirebaseAuth>();
  std::shared_ptr<engine::FakePush> push = std::make_shared<engine::FakePush>();
  std::shared_ptr<engine::LoggingAnalytics> analytics = std::make_shared<engine::LoggingAnalytics>();
  // Belongs to its game object; the fixture only borrows the pointer.
  Auth_Behaviour* sequence = nullptr;
  std::vector<Outcome> results;
};

TEST_F(AuthSequence, AFullSignInReportsThePlayGamesIdAndThePushToken) {
  push->token = "push-1";
  Ready();
  sequence->StartLogin();
  Step(6);
  // The id comes from the game service and the third value from push, not from the auth service,
  // which is only asked once to sign in with the credential.
  EXPECT_EQ(results, (std::vector<Outcome>{{true, "fake-player-id", "push-1"}}));
  EXPECT_EQ(auth->credentialSignIns, 1);
  EXPECT_EQ(sequence->QueuedEvents(), 0u);
  EXPECT_TRUE(analytics->collectionEnabled);
  EXPECT_EQ(analytics->userProperties[engine::kAnalyticsUserPropertySignUpMethod], "Google");
  EXPECT_EQ(analytics->minimumSessionDuration, std::chrono::seconds(10));
  EXPECT_EQ(analytics->sessionTimeout, std::chrono::minutes(30));
}

TEST_F(AuthSequence, ThePlayGamesIdIsMaskedInLaterLogLines) {
  Ready();
  sequence->StartLogin();
  Step(6);
  engine::LogCapture log;
  // Without a credential TaskJob logs the user id it holds, which makes it a handy way to provoke
  // a line that would show the id.
  sequence->TaskJob(std::nullopt);
  EXPECT_TRUE(log.Contains("credential is null : auth UserId - ***"));
  EXPECT_FALSE(log.Contains("fake-player-id"));
  // The masked words are kept by the log itself, not by this fixture, so they would carry over
  // into later tests.
  engine::Log::ClearSecrets();
}

TEST_F(AuthSequence, EachInitializeHandsTheStoreItsProductsInOrder) {
  auto& shop = testenv::InstallFake<testenv::FakeShop>();
  NPluginController* facade = NPluginController::Instance();
  // The facade is given the sequence by hand, because the fixture put the component on a bare
  // object without the facade's own setup.
  facade->auth_Behaviour = sequence;
  GLOBAL::strMarketType = "";
  facade->Initialize();
  facade->Initialize();
  std::vector<std::string> ids;
  // Ids are padded to two digits: 9 gives tidewake_cash_09 and 10 gives tidewake_cash_10. The two
  // packages follow the twelve cash items, and the order counts in the comparison.
  for (int i = 1; i <= 12; ++i)
    ids.push_back((i < 10 ? "tidewake_cash_0" : "tidewake_cash_") + std::to_string(i));
  ids.insert(ids.end(), {"tidewake_package_01", "tidewake_package_02"});
  // Whether a second call sets the store up again is the store's own check.
  EXPECT_EQ(shop.storeInits, (std::vector<std::vector<std::string>>{ids, ids}));
  EXPECT_EQ(GLOBAL::strMarketType, "G");
}

TEST_F(AuthSequence, RefusedStartsReportOneFailureOnTheNextFrame) {
  // Before the dependency check has finished.
  sequence->StartLogin();
  Step();
  EXPECT_EQ(results, (std::vector<Outcome>{{false, "", ""}}));
  // The game service refusing the sign-in queues nothing.
  results.clear();
  Ready();
  playGames->outcome.success = false;
  sequence->StartLogin();
  Step(2);
  EXPECT_EQ(results, (std::vector<Outcome>{{false, "", ""}}));
  EXPECT_EQ(sequence->QueuedEvents(), 0u);
}

TEST_F(AuthSequence, WithoutAPushTokenTheEventEndsAtItsTimeLimitAsASuccess) {
  Ready();
  sequence->StartLogin();
  // Four frames are enough for the sign-in itself but leave the event waiting for its push token.
  // It is still waiting 119 seconds later and has ended after 2 more, which places the limit at
  // about two minutes. The missing token shows up as an empty third value, not as a failure.
  Step(4);
  EXPECT_TRUE(results.empty());
  engine::Runtime::Get().StepSeconds(119);
  EXPECT_TRUE(results.empty());
  engine::Runtime::Get().StepSeconds(2);
  EXPECT_EQ(results, (std::vector<Outcome>{{true, "fake-player-id", ""}}));
}

TEST_F(AuthSequence, AThirdStartWhileTwoAreQueuedIsReportedOnlyOnceTheQueueIsEmpty) {
  Ready();
  sequence->StartLogin();
  sequence->StartLogin();
  Step();
  sequence->StartLogin();
  EXPECT_EQ(sequence->QueuedEvents(), 2u);
  // Longer than the limit of both queued events. The first has signed in and ends as a success;
  // the refused third start is held back until both are gone, so it comes last in results.
  engine::Runtime::Get().StepSeconds(125);
  Step(2);
  ASSERT_EQ(results.size(), 3u);
  EXPECT_TRUE(results[0].success);
  // The second event's time ran while it waited behind the first: it ends before its sign-in.
  EXPECT_EQ(results[1], (Outcome{false, "", ""}));
  EXPECT_EQ(results[2], (Outcome{false, "", ""}));
}

TEST_F(AuthSequence, TheUnusedServiceWrappersReachTheirServicesAndLogTheirLines) {
  auto notes = std::make_shared<engine::LoggingNotifications>();
  engine::Services::SetNotifications(notes);
  engine::LogCapture log;
  FBManager& fb = FBManager::Instance();
  fb.AnalyticsLogEvent("score", "percent", 80);
  ASSERT_EQ(analytics->events.size(), 1u);
  EXPECT_EQ(analytics->events[0].name, "score");
  EXPECT_EQ(analytics->events[0].parameters[0].name, "percent");
  // The whole number 80 is stored as a double, so std::get with another type would throw here.
  EXPECT_EQ(std::get<double>(analytics->events[0].parameters[0].value), 80.0);
  EXPECT_EQ(log.Count("AnalyticsLog Event - title : score percent"), 1);

  fb.MessagingSubScribeAsync("news");
  fb.MessagingUnSubScribeAsync("news");
  Step();
  EXPECT_EQ(push->subscribed, std::vector<std::string>{"news"});
  EXPECT_EQ(push->unsubscribed, std::vector<std::string>{"news"});
  EXPECT_EQ(log.Count("SubscribeAsync push task complete"), 2);  // "UnSubscribeAsync ..." holds it too
  EXPECT_EQ(log.Count("UnSubscribeAsync push task complete"), 1);

  fb.SendLocalMessageCustom("Catch!", "A big one", 5);
  ASSERT_EQ(notes->scheduled.size(), 1u);
  const engine::LocalNotification& n = notes->scheduled[0];
  EXPECT_EQ(n.ticker, "Ticker");
  EXPECT_EQ(n.largeIcon, "app_icon");
  EXPECT_TRUE(n.sound && n.vibrate && n.lights);
  EXPECT_GE(n.id, 0);
  EXPECT_EQ(n.delaySeconds, 5);

  // An anonymous sign-in that fails leaves no user; firebaseLogOut signs out of the service.
  auth->signInResult = {engine::TaskStatus::Faulted, "", "refused"};
  sequence->AuthAnonymous();
  Step();
  EXPECT_FALSE(fb.newUser);
  EXPECT_EQ(log.Count("OnClickLoginAnonymous failed"), 1);
  EXPECT_EQ(auth->anonymousSignIns, 1);
  fb.firebaseLogOut();
  EXPECT_EQ(auth->signOuts, 1);
}

}  // namespace
