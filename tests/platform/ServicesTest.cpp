#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/Threads.h"
#include "support/TestEnv.h"

using namespace engine;

namespace {

// Every case starts and ends with an empty main-thread queue and empty service slots.
class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MainThreadQueue::Drain();
    Services::Reset();
  }
  void TearDown() override {
    MainThreadQueue::Drain();
    Services::Reset();
  }
};

struct Listener : IStoreListener {
  std::vector<std::string> seen;
  PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
  std::optional<Product> lastPurchase;
  IInAppStore* controller = nullptr;

  void OnInitializeFailed(InitializationFailureReason r) override {
    seen.push_back(std::string("init failed ") + NameOf(r));
  }
  PurchaseProcessingResult ProcessPurchase(const Product& p) override {
    seen.push_back("purchased " + p.id());
    lastPurchase = p;
    return answer;
  }
  void OnPurchaseFailed(const Product& p, PurchaseFailureReason r) override {
    seen.push_back("failed " + p.id() + " " + NameOf(r));
  }
  void OnInitialized(IInAppStore& c) override {
    seen.push_back("initialized");
    controller = &c;
  }
};

std::vector<ProductDefinition> Products() {
  return {{"tidewake_cash_01", ProductType::Consumable, {{"GooglePlay", "tidewake_cash_01"}}},
          {"tidewake_package_01", ProductType::Consumable, {{"GooglePlay", "gp_package_01"}}}};
}

}  // namespace

TEST_F(ServicesTest, FakeStorePurchasesFollowTheirScripts) {
  auto store = std::make_shared<FakeStore>();
  auto listener = std::make_shared<Listener>();
  store->metadata["tidewake_package_01"] = std::nullopt;
  store->purchaseScripts["tidewake_package_01"] = {FakeStore::Outcome::Cancel};

  store->InitiatePurchase("tidewake_cash_01");  // before initialisation
  store->Initialize(Products(), listener);
  EXPECT_FALSE(store->IsInitialized());
  EXPECT_TRUE(store->AllProducts().empty());
  MainThreadQueue::Drain();
  ASSERT_TRUE(store->IsInitialized());
  EXPECT_EQ(listener->controller, store.get());
  ASSERT_EQ(store->AllProducts().size(), 2u);
  EXPECT_EQ(store->WithId("tidewake_package_01")->storeSpecificId, "gp_package_01");
  EXPECT_FALSE(store->WithId("tidewake_package_01")->metadata);
  EXPECT_EQ(store->WithId("tidewake_cash_01")->metadata->isoCurrencyCode, "USD");

  store->InitiatePurchase("tidewake_cash_01");
  store->InitiatePurchase("tidewake_package_01");
  store->InitiatePurchase("tidewake_cash_99");
  store->purchaseScripts["tidewake_cash_01"] = {FakeStore::Outcome::Fail,
                                                PurchaseFailureReason::PaymentDeclined};
  store->InitiatePurchase("tidewake_cash_01");
  MainThreadQueue::Drain();

  EXPECT_EQ(listener->seen, (std::vector<std::string>{
                                "failed tidewake_cash_01 PurchasingUnavailable",
                                "initialized",
                                "purchased tidewake_cash_01",
                                "failed tidewake_package_01 UserCancelled",
                                "failed tidewake_cash_99 ProductUnavailable",
                                "failed tidewake_cash_01 PaymentDeclined",
                            }));
  ASSERT_TRUE(listener->lastPurchase);
  EXPECT_TRUE(listener->lastPurchase->receipt);
  EXPECT_EQ(store->WithId("tidewake_cash_01")->transactionId, listener->lastPurchase->transactionId);
  ASSERT_EQ(store->answers.size(), 1u);
  EXPECT_EQ(store->answers[0].second, PurchaseProcessingResult::Complete);
}

TEST_F(ServicesTest, FakeStoreInitialisationCanFail) {
  auto store = std::make_shared<FakeStore>();
  auto listener = std::make_shared<Listener>();
  store->initFailure = InitializationFailureReason::NoProductsAvailable;
  store->Initialize(Products(), listener);
  MainThreadQueue::Drain();
  EXPECT_FALSE(store->IsInitialized());
  EXPECT_EQ(listener->seen, std::vector<std::string>{"init failed NoProductsAvailable"});

  store->initFailure.reset();
  store->Initialize(Products(), listener);
  MainThreadQueue::Drain();
  EXPECT_TRUE(store->IsInitialized());
  EXPECT_EQ(store->initializeCalls, 2);
}

TEST_F(ServicesTest, FakeStoreHandsOutCannedReceipts) {
  GooglePurchaseData data{"GPA.1234-5678", "com.example.game", "tidewake_cash_01", 1700000000123LL, 0,
                          "payload",       "token-abc"};
  const std::string receipt = FakeStore::AndroidReceipt(data, "sig");
  auto store = std::make_shared<FakeStore>();
  auto listener = std::make_shared<Listener>();
  store->purchaseScripts["tidewake_cash_01"] = {FakeStore::Outcome::Succeed, {}, receipt, "GPA.1234-5678"};
  store->Initialize(Products(), listener);
  MainThreadQueue::Drain();
  store->InitiatePurchase("tidewake_cash_01");
  // A purchase the store reports on its own, for a product nobody registered.
  store->DeliverPurchase("tidewake_cash_77", FakeStore::FakeReceipt("t-77"), "t-77");
  MainThreadQueue::Drain();

  ASSERT_EQ(listener->seen.size(), 3u);
  EXPECT_EQ(listener->seen[2], "purchased tidewake_cash_77");
  auto r = nlohmann::json::parse(*store->WithId("tidewake_cash_01")->receipt);
  EXPECT_EQ(r["Store"], "GooglePlay");
  EXPECT_EQ(r["TransactionID"], "GPA.1234-5678");
  auto payload = nlohmann::json::parse(r["Payload"].get<std::string>());
  EXPECT_EQ(payload["signature"], "sig");
  auto purchase = nlohmann::json::parse(payload["json"].get<std::string>());
  EXPECT_EQ(purchase["productId"], "tidewake_cash_01");
  EXPECT_EQ(purchase["purchaseTime"], 1700000000123LL);
  EXPECT_EQ(purchase["purchaseToken"], "token-abc");

  auto fake = nlohmann::json::parse(FakeStore::FakeReceipt("t-1"));
  EXPECT_EQ(fake["TransactionID"], "t-1");
  EXPECT_TRUE(fake["Payload"].is_string());
}

// A purchase answered Pending stays with the store, once, and comes back at every start until it
// is confirmed.
TEST_F(ServicesTest, FakeStoreKeepsPendingPurchasesUntilConfirmed) {
  auto store = std::make_shared<FakeStore>();
  auto listener = std::make_shared<Listener>();
  listener->answer = PurchaseProcessingResult::Pending;
  store->Initialize(Products(), listener);
  MainThreadQueue::Drain();
  store->InitiatePurchase("tidewake_cash_01");
  MainThreadQueue::Drain();
  ASSERT_EQ(store->pendingPurchases.size(), 1u);

  store->Initialize(Products(), listener);
  MainThreadQueue::Drain();  // initialised, then the left-over purchase is delivered
  MainThreadQueue::Drain();
  EXPECT_EQ(listener->seen.back(), "purchased tidewake_cash_01");
  ASSERT_EQ(store->pendingPurchases.size(), 1u);

  store->ConfirmPendingPurchase(store->pendingPurchases.front());
  EXPECT_EQ(store->confirmed, std::vector<std::string>{"tidewake_cash_01"});
  EXPECT_TRUE(store->pendingPurchases.empty());
  const std::size_t seen = listener->seen.size();
  store->Initialize(Products(), listener);
  MainThreadQueue::Drain();
  MainThreadQueue::Drain();
  EXPECT_EQ(listener->seen.size(), seen + 1);  // only "initialized"
}

TEST_F(ServicesTest, StoreListenerThatDiedHearsNothing) {
  auto store = std::make_shared<FakeStore>();
  auto listener = std::make_shared<Listener>();
  store->Initialize(Products(), listener);
  listener.reset();
  MainThreadQueue::Drain();
  EXPECT_TRUE(store->IsInitialized());
}

TEST_F(ServicesTest, OffThreadCompletionIsSeenOnlyAfterDrain) {
  auto auth = std::make_shared<FakeFirebaseAuth>();
  auth->Completions().SetMode(Delivery::OtherThread);
  const auto mainThread = std::this_thread::get_id();
  std::optional<SignInResult> got;
  std::thread::id ranOn;

  auto credential = auth->GoogleCredential("id-token", "");
  ASSERT_TRUE(credential);
  EXPECT_EQ(credential->provider, "google.com");
  auth->SignInWithCredential(*credential, [&](const SignInResult& r) {
    got = r;
    ranOn = std::this_thread::get_id();
  });
  auth->Completions().WaitForOtherThread();
  EXPECT_FALSE(got);
  EXPECT_EQ(auth->CurrentUserId(), "");
  EXPECT_EQ(MainThreadQueue::Pending(), 1u);

  EXPECT_EQ(MainThreadQueue::Drain(), 1u);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->status, TaskStatus::Succeeded);
  EXPECT_EQ(got->userId, "fake-firebase-user");
  EXPECT_EQ(auth->CurrentUserId(), "fake-firebase-user");
  EXPECT_EQ(ranOn, mainThread);
}

TEST_F(ServicesTest, DeliveryModes) {
  auto signIn = std::make_shared<FakeSignIn>();
  int calls = 0;
  auto done = [&](bool ok, const std::string& name) {
    EXPECT_TRUE(ok);
    EXPECT_EQ(name, "FakePlayer");
    ++calls;
  };

  signIn->Completions().SetMode(Delivery::Immediate);
  signIn->Authenticate(done);
  EXPECT_EQ(calls, 1);

  signIn->Completions().SetMode(Delivery::Held);
  signIn->Authenticate(done);
  signIn->Authenticate(done);
  EXPECT_EQ(MainThreadQueue::Drain(), 0u);
  EXPECT_EQ(signIn->Completions().HeldCount(), 2u);
  EXPECT_EQ(signIn->Completions().ReleaseHeld(), 2u);
  EXPECT_EQ(calls, 1);
  MainThreadQueue::Drain();
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(signIn->authenticateCalls, 3);
}

TEST_F(ServicesTest, CompletionOfAServiceThatDiedIsDropped) {
  auto signIn = std::make_shared<FakeSignIn>();
  bool called = false;
  signIn->Authenticate([&](bool, const std::string&) { called = true; });
  signIn.reset();
  MainThreadQueue::Drain();
  EXPECT_FALSE(called);
}

TEST_F(ServicesTest, FakeSignInPublishesTheUserOnlyWithTheCompletion) {
  auto signIn = std::make_shared<FakeSignIn>();
  signIn->Initialize(true);
  signIn->Authenticate(nullptr);
  EXPECT_FALSE(signIn->IsAuthenticated());
  MainThreadQueue::Drain();
  EXPECT_TRUE(signIn->IsAuthenticated());
  EXPECT_EQ(signIn->UserId(), "fake-player-id");
  EXPECT_EQ(signIn->IdToken(), "fake-id-token");
  signIn->SignOut();
  EXPECT_FALSE(signIn->IsAuthenticated());
  EXPECT_EQ(signIn->UserId(), "");
}

TEST_F(ServicesTest, DesktopSignInAndAuthAreUnavailable) {
  std::optional<bool> signedIn;
  Services::PlayGames()->Authenticate([&](bool ok, const std::string&) { signedIn = ok; });
  std::optional<DependencyStatus> status;
  Services::Auth()->CheckAndFixDependencies([&](DependencyStatus s) { status = s; });
  EXPECT_FALSE(signedIn);  // never inside the call
  MainThreadQueue::Drain();
  EXPECT_EQ(signedIn, false);
  EXPECT_EQ(status, DependencyStatus::UnavailableOther);
  EXPECT_FALSE(Services::PlayGames()->IsAuthenticated());
  EXPECT_EQ(Services::GameCenter()->UserId(), "");
}

TEST_F(ServicesTest, PushTokenArrivesWhenRegistrationIsSwitchedOn) {
  auto push = std::make_shared<FakePush>();
  std::vector<std::string> tokens;
  push->SetTokenReceivedHandler([&](const std::string& t) { tokens.push_back("first " + t); });
  push->SetTokenReceivedHandler([&](const std::string& t) { tokens.push_back(t); });  // replaces
  push->SetTokenRegistrationOnInitEnabled(true);
  MainThreadQueue::Drain();
  EXPECT_TRUE(tokens.empty());  // the desktop has no token

  push->SetTokenRegistrationOnInitEnabled(false);
  push->token = "push-token-1";
  bool permission = false;
  push->RequestPermission([&] { permission = true; });
  push->SetTokenRegistrationOnInitEnabled(true);
  push->SetTokenRegistrationOnInitEnabled(true);  // already on: no second report
  std::vector<std::string> from;
  push->SetMessageReceivedHandler([&](const PushMessage& m) { from.push_back(m.from); });
  push->DeliverMessage({"sender-1", "m1", {}});
  MainThreadQueue::Drain();
  EXPECT_TRUE(permission);
  EXPECT_EQ(tokens, std::vector<std::string>{"push-token-1"});
  EXPECT_EQ(from, std::vector<std::string>{"sender-1"});

  push->DeliverToken("push-token-2");
  push->SetTokenReceivedHandler(nullptr);  // removed before delivery: nobody hears it
  MainThreadQueue::Drain();
  EXPECT_EQ(tokens.size(), 1u);
}

TEST_F(ServicesTest, LoggingSinksRecordWhatTheyAreTold) {
  LoggingVibrator vib;
  LogCapture cap;
  vib.Vibrate({0, 300, 100, 300, 100}, 0);
  vib.Vibrate(300);
  vib.Cancel();
  ASSERT_EQ(vib.calls.size(), 3u);
  EXPECT_EQ(vib.calls[0].pattern, (std::vector<long long>{0, 300, 100, 300, 100}));
  EXPECT_EQ(vib.calls[0].repeat, 0);
  EXPECT_EQ(vib.calls[1].kind, VibratorCall::Kind::OneShot);
  EXPECT_EQ(vib.calls[1].milliseconds, 300);
  EXPECT_EQ(vib.calls[2].kind, VibratorCall::Kind::Cancel);
  EXPECT_TRUE(cap.Contains("vibrate pattern 0,300,100,300,100 repeat 0"));

  LoggingAnalytics analytics;
  analytics.SetUserProperty(kAnalyticsUserPropertySignUpMethod, "Google");
  analytics.SetMinimumSessionDuration(std::chrono::seconds(10));
  analytics.SetSessionTimeout(std::chrono::minutes(30));
  analytics.LogEvent("score", {{"percent", 80.0}});
  EXPECT_EQ(analytics.userProperties.at("sign_up_method"), "Google");
  EXPECT_EQ(analytics.sessionTimeout, std::chrono::seconds(1800));
  ASSERT_EQ(analytics.events.size(), 1u);
  EXPECT_EQ(std::get<double>(analytics.events[0].parameters[0].value), 80.0);
  EXPECT_TRUE(cap.Contains("analytics: event score percent=80"));
}

TEST_F(ServicesTest, InstalledServicesAreReadUntilReset) {
  auto device = std::make_shared<FakeDevice>();
  device->uniqueId = "abc";
  Services::SetDevice(device);
  EXPECT_EQ(Services::Device()->UniqueId(), "abc");

  testenv::TempDir dir;
  auto prefs = std::make_shared<Prefs>(dir.path());
  Services::SetPreferences(prefs);
  Services::Preferences()->SetInt("agree", 1);
  EXPECT_EQ(prefs->GetInt("agree"), 1);

  Settings::Set("expansion.main_file", "/obb/main.obb");
  EXPECT_EQ(Services::ExpansionFiles()->MainExpansionFile(Services::ExpansionFiles()->ExpansionFolder()),
            "/obb/main.obb");
  Settings::Unset("expansion.main_file");

  Services::Reset();
  EXPECT_EQ(dynamic_cast<FakeDevice*>(Services::Device().get()), nullptr);
  EXPECT_NE(dynamic_cast<FakeStore*>(Services::Store().get()), nullptr);
  EXPECT_EQ(Services::ExpansionFiles()->ExpansionFolder(), "");
}
