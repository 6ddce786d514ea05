// A store purchase from the ready step to the store's confirmation, against the scripted game
// server: the purchase is confirmed with the store only after the server's "Y", each purchase is
// reported once, and neither a late nor an unasked answer starts anything.
#include <gtest/gtest.h>

#include <atomic>

#include "platform/Log.h"
#include "shop/store/IAPManager.h"
#include "shop/store/StoreFixture.h"

namespace storetest {
namespace {

using PurchaseRoad = StoreTest;

constexpr const char* kCash = "tidewake_cash_03";

TEST_F(PurchaseRoad, ABoughtProductIsReportedOnceAndConfirmedOnlyAfterTheServersYes) {
  // This scripts the whole purchase first; the held answer below then takes the place of the
  // report's normal one.
  ScriptRoad(kCash);
  // The reply keeps a copy of this pointer, so clearing the flag here releases an answer the
  // server is already holding. It is atomic because the server may read it while the test writes
  // it.
  auto held = std::make_shared<std::atomic<bool>>(true);
  testpeers::Reply done = testpeers::Answer(Answer({{"success_yn", "Y"}}, "iap_done_ok"));
  done.held = held;
  server.ScriptOnly("iap_done", done);
  CashScreen screen;
  screen.Subscribe();
  IAPManager::IAPReady(kCash, screen.ReadyStep(), screen.ReadyResult());
  // Two requests are the ready step and the report. At this point the report has been sent but its
  // answer is still held back.
  ASSERT_TRUE(StepUntil([&] { return server.Received().size() == 2; }));

  // The ready step, in its members' order, without a pending record.
  const std::vector<std::string> ready = ReceivedTexts("iap_ready");
  // The raw text is compared because parsed objects would be equal whatever the order of their
  // members.
  ASSERT_EQ(ready.size(), 1u);
  EXPECT_EQ(
      ready[0],
      R"({"category":"Fnd","req_id":"iap_ready","char_id":"c1","store":"G","iap_id":"tidewake_cash_03"})");
  EXPECT_TRUE(SharedObject2::GetInstance()->m_SendPacketList.empty());
  EXPECT_EQ(screen.readyResults,
            (std::vector<std::pair<bool, std::string>>{{true, "구매 진행중 : tidewake_cash_03"}}));
  // The store is asked to sell only after the ready answer has come, and just once.
  EXPECT_EQ(store->purchasesStarted, std::vector<std::string>{kCash});
  EXPECT_EQ(screen.events, (std::vector<std::pair<bool, std::string>>{{true, kCash}}));

  // The report carries the purchase id of the ready answer and the purchase data as an object.
  const std::vector<nlohmann::json> reports = Received("iap_done");
  ASSERT_EQ(reports.size(), 1u);
  // The id comes from the ready answer and ties the report to that step. Reading a member of the
  // receipt works only if it was sent as an object and not as text holding JSON.
  EXPECT_EQ(reports[0]["purchase_id"], "P-77");
  EXPECT_EQ(reports[0]["tid"], kCash);
  EXPECT_EQ(reports[0]["receipt"]["purchaseToken"], "SECRET-TOKEN-xyz");
  EXPECT_EQ(reports[0]["signature"], "");
  ASSERT_EQ(store->answers.size(), 1u);
  // Answering Pending makes the store keep the purchase until it is confirmed, so a failure in
  // between does not lose it.
  EXPECT_EQ(store->answers[0].second, engine::PurchaseProcessingResult::Pending);
  // These frames give a confirmation that comes too early the time to appear.
  Step(5);
  EXPECT_TRUE(store->confirmed.empty());

  *held = false;
  ASSERT_TRUE(StepUntil([&] { return !screen.doneResults.empty(); }));
  EXPECT_EQ(screen.doneResults, (std::vector<std::pair<bool, std::string>>{{true, "success"}}));
  EXPECT_EQ(store->confirmed, std::vector<std::string>{kCash});
  // Confirming takes the purchase off the store's list, and the id from the ready answer is
  // dropped with it, so none is left for a later purchase.
  EXPECT_TRUE(store->pendingPurchases.empty());
  EXPECT_TRUE(SharedObject2::GetInstance()->purchase_id.empty());
  // The sale is recorded once for analytics, with the store's price and order id and not the id
  // from the server.
  ASSERT_EQ(analytics->transactions.size(), 1u);
  EXPECT_EQ(analytics->transactions[0].productId, kCash);
  EXPECT_DOUBLE_EQ(analytics->transactions[0].price, 0.99);
  EXPECT_EQ(analytics->transactions[0].currency, "USD");
  EXPECT_EQ(analytics->transactions[0].transactionId, "GPA.SECRET-ORDER-1");
  // The reports are counted again after more frames, since a second one could follow the first
  // result.
  Step(5);
  EXPECT_EQ(Received("iap_done").size(), 1u);
}

// The server's refusals and the store's: what the screen is told, and nothing confirmed.
TEST_F(PurchaseRoad, RefusalsReachTheScreenAndConfirmNothing) {
  // An empty doneAnswer marks a case that should never reach the report, so none is scripted for
  // it.
  struct Case {
    const char* name;
    std::string readyAnswer;
    engine::FakeStore::Outcome outcome;
    std::string doneAnswer;
    std::vector<std::pair<bool, std::string>> ready, events, done;
    std::size_t reports;
  };
  const std::string ok = Answer({{"purchase_id", "P-1"}}, "iap_ready_ok");
  // The cases stop one step later each time: at the ready answer, in the store, then at the
  // report. A refusal with only a code shows the code, as with "iap_closed"; the refused report
  // has both a code and a message, and the message is shown.
  const Case cases[] = {
      {"ready refused",
       Answer({{"code", "iap_closed"}}, "iap_ready_fail"),
       engine::FakeStore::Outcome::Succeed,
       "",
       {{false, "iap_closed"}},
       {},
       {},
       0},
      {"store cancelled",
       ok,
       engine::FakeStore::Outcome::Cancel,
       "",
       {{true, "구매 진행중 : tidewake_cash_03"}},
       {{false, "OnPurchaseFailed puduct id tidewake_cash_03 error : UserCancelled"}},
       {},
       0},
      {"store failed",
       ok,
       engine::FakeStore::Outcome::Fail,
       "",
       {{true, "구매 진행중 : tidewake_cash_03"}},
       {{false, "OnPurchaseFailed puduct id tidewake_cash_03 error : PaymentDeclined"}},
       {},
       0},
      {"server said N",
       ok,
       engine::FakeStore::Outcome::Succeed,
       Answer({{"success_yn", "N"}}, "iap_done_ok"),
       {{true, "구매 진행중 : tidewake_cash_03"}},
       {{true, kCash}},
       {{false, "success_yn : N"}},
       1},
      {"report refused",
       ok,
       engine::FakeStore::Outcome::Succeed,
       Answer({{"code", "bad_receipt"}, {"message", "receipt refused"}}, "iap_done_fail"),
       {{true, "구매 진행중 : tidewake_cash_03"}},
       {{true, kCash}},
       {{false, "receipt refused"}},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server.ScriptOnly("iap_ready", testpeers::Answer(c.readyAnswer));
    if (!c.doneAnswer.empty()) server.ScriptOnly("iap_done", testpeers::Answer(c.doneAnswer));
    store->purchaseScripts[kCash].outcome = c.outcome;
    // The server keeps its requests across the cases, so each one counts only what was added after
    // this point.
    const std::size_t reportsBefore = Received("iap_done").size();
    CashScreen screen;
    screen.Subscribe();
    IAPManager::IAPReady(kCash, screen.ReadyStep(), screen.ReadyResult());
    // The wait covers only the results a case expects, because waiting for one that never comes
    // would fail. The three frames after it leave time for an unexpected one to show.
    ASSERT_TRUE(StepUntil([&] {
      return !screen.readyResults.empty() && (c.events.empty() || !screen.events.empty()) &&
             (c.done.empty() || !screen.doneResults.empty());
    }));
    Step(3);
    EXPECT_EQ(screen.readyResults, c.ready);
    EXPECT_EQ(screen.events, c.events);
    EXPECT_EQ(screen.doneResults, c.done);
    EXPECT_EQ(Received("iap_done").size() - reportsBefore, c.reports);
    EXPECT_TRUE(store->confirmed.empty());
    // Every ending, good or bad, has to release the current id.
    EXPECT_TRUE(SharedObject2::GetInstance()->currentIapId.empty());
    // The screen is local to this pass while the event is static, so the subscription must end
    // before the screen does.
    IAPManager::OnProcessPurchase.Unsubscribe(&screen);
  }
  // Each purchase the server did not credit is left with the store.
  EXPECT_EQ(store->pendingPurchases.size(), 2u);
}

TEST_F(PurchaseRoad, ACompletedPurchaseOfAnUnregisteredProductIsFinishedUnreported) {
  CashScreen screen;
  screen.Subscribe();
  // The purchase arrives without a ready step, as one the store delivers by itself, and its id is
  // not among those the manager knows.
  store->DeliverPurchase("tidewake_cash_99", engine::FakeStore::AndroidReceipt(Purchase("tidewake_cash_99")));
  Step(3);
  ASSERT_EQ(store->answers.size(), 1u);
  // Complete tells the store that nothing more will follow, so it drops the purchase instead of
  // delivering it again.
  EXPECT_EQ(store->answers[0],
            std::make_pair(std::string("tidewake_cash_99"), engine::PurchaseProcessingResult::Complete));
  EXPECT_TRUE(screen.events.empty());
  EXPECT_TRUE(store->pendingPurchases.empty());
  // A long wait shows that no report is sent later either.
  Step(30);
  EXPECT_TRUE(server.Received().empty());
}

// Without the premium-currency popup listening (a direct-buy purchase), the manager reports the
// purchase itself; with it listening, only the popup does.
TEST_F(PurchaseRoad, EachPurchaseIsReportedOnceWithOrWithoutTheCashPopup) {
  for (bool popupOpen : {true, false}) {
    SCOPED_TRACE(popupOpen ? "cash popup listening" : "nobody listening");
    const std::string id = popupOpen ? "tidewake_cash_05" : "tidewake_package_01";
    ScriptRoad(id);
    CashScreen screen;
    if (popupOpen) screen.Subscribe();
    // Both counts carry over from the first pass, so the second is measured against these starting
    // values.
    const std::size_t before = Received("iap_done").size();
    const std::size_t confirmed = store->confirmed.size();
    IAPManager::IAPReady(id, screen.ReadyStep(), screen.ReadyResult());
    // Confirmation is the last step in both forms, which makes it a condition that fits with or
    // without a listener.
    ASSERT_TRUE(StepUntil([&] { return store->confirmed.size() == confirmed + 1; }));
    Step(5);
    const std::vector<nlohmann::json> reports = Received("iap_done");
    ASSERT_EQ(reports.size(), before + 1);
    EXPECT_EQ(reports.back()["tid"], id);
    EXPECT_EQ(reports.back()["receipt"]["productId"], id);
    EXPECT_EQ(store->confirmed.back(), id);
    // The result goes to whoever made the report, so the screen that never subscribed hears
    // nothing of it.
    EXPECT_EQ(screen.doneResults.size(), popupOpen ? 1u : 0u);
    // This also runs in the pass that did not subscribe, so removing an unknown listener has to do
    // nothing.
    IAPManager::OnProcessPurchase.Unsubscribe(&screen);
  }
}

TEST_F(PurchaseRoad, TheLogShowsNoReceiptTokenOrderIdOrSignature) {
  // Packet logging is switched on so that the requests themselves are in the log; without it, a
  // missing secret would prove little.
  SharedObject2::GetInstance()->ShowNetworkPacket = true;
  engine::LogCapture log;
  ScriptRoad(kCash);
  CashScreen screen;
  ASSERT_TRUE(BuyAsCashScreen(screen, kCash));
  // The purchase must have gone through and the report must have been logged, or the zero counts
  // below could come from an empty log.
  ASSERT_EQ(store->confirmed.size(), 1u);
  EXPECT_TRUE(log.Contains("SendPurchaseDoneAndroid : "));
  for (const char* secret : {"SECRET-TOKEN-xyz", "GPA.SECRET-ORDER-1", "SECRET-PAYLOAD", "SECRET-SIGNATURE"})
    EXPECT_EQ(log.Count(secret), 0) << secret;
}

TEST_F(PurchaseRoad, AnUnaskedReadyAnswerStartsNothing) {
  CashScreen screen;
  // The slot is set by hand, without IAPReady, so an answer finds a handler but no request that is
  // waiting for it.
  analyzer->onReceiveIAPReady = IAPManager::ReadySlot(kCash, screen.ReadyResult(), screen.Alive());
  analyzer->Dispatch(Answer({{"purchase_id", "P-9"}}, "iap_ready_ok"));
  EXPECT_TRUE(store->purchasesStarted.empty());
  EXPECT_TRUE(screen.readyResults.empty());
}

// Each server step gives up after 20 s; its late answer then starts and confirms nothing.
TEST_F(PurchaseRoad, EachStepTimesOutAndItsLateAnswerDoesNothing) {
  auto lateReady = std::make_shared<std::atomic<bool>>(true);
  testpeers::Reply ready = testpeers::Answer(Answer({{"purchase_id", "P-1"}}, "iap_ready_ok"));
  ready.held = lateReady;
  server.ScriptOnly("iap_ready", ready);
  // The loading circle is turned on beforehand so that the check below can show the time-out
  // turning it off.
  engine::GameObject::Find("LoadingCircle")->Child("Camera")->SetActive(true);
  CashScreen screen;
  screen.Subscribe();
  IAPManager::IAPReady(kCash, screen.ReadyStep(), screen.ReadyResult());
  ASSERT_TRUE(StepUntil([&] { return server.Received().size() == 1; }));
  engine::LogCapture log;
  // At 19.5 s nothing may have been told yet; one more second makes 20.5 s and passes the limit of
  // 20 s.
  engine::Runtime::Get().StepSeconds(19.5);
  EXPECT_TRUE(screen.readyResults.empty());
  engine::Runtime::Get().StepSeconds(1.0);
  EXPECT_EQ(screen.readyResults,
            (std::vector<std::pair<bool, std::string>>{{false, "iap_ready time-out : tidewake_cash_03"}}));
  EXPECT_TRUE(SharedObject2::GetInstance()->currentIapId.empty());
  EXPECT_FALSE(engine::GameObject::Find("LoadingCircle")->Child("Camera")->activeSelf());
  EXPECT_TRUE(log.Contains("no answer to iap_ready"));
  *lateReady = false;
  // The log line proves that the late answer was received. Without this wait the checks after it
  // could pass simply because the answer had not come yet.
  ASSERT_TRUE(StepUntil([&] { return log.Contains("TRX RESULT:iap_ready_ok"); }));
  Step(3);
  EXPECT_TRUE(store->purchasesStarted.empty());
  EXPECT_EQ(screen.readyResults.size(), 1u);

  // The report: no answer in time leaves the purchase with the store.
  ScriptRoad(kCash);
  auto lateDone = std::make_shared<std::atomic<bool>>(true);
  testpeers::Reply done = testpeers::Answer(Answer({{"success_yn", "Y"}}, "iap_done_ok"));
  done.held = lateDone;
  server.ScriptOnly("iap_done", done);
  // The same screen buys again, which also shows that a ready step that timed out does not block
  // the next purchase.
  IAPManager::IAPReady(kCash, screen.ReadyStep(), screen.ReadyResult());
  ASSERT_TRUE(StepUntil([&] { return Received("iap_done").size() == 1; }));
  engine::Runtime::Get().StepSeconds(20.5);
  EXPECT_EQ(screen.doneResults,
            (std::vector<std::pair<bool, std::string>>{{false, "iap_done time-out : tidewake_cash_03"}}));
  *lateDone = false;
  ASSERT_TRUE(StepUntil([&] { return log.Contains("TRX res_id:iap_done_ok"); }));
  Step(3);
  // The late "Y" must not confirm, since the screen has already been told of a failure; the
  // purchase stays pending with the store.
  EXPECT_TRUE(store->confirmed.empty());
  EXPECT_EQ(store->pendingPurchases.size(), 1u);
  EXPECT_EQ(screen.doneResults.size(), 1u);
}

// The screen that asked has closed when the answers come: it hears nothing, but the purchase
// is still confirmed with the store after the server's "Y".
TEST_F(PurchaseRoad, AnAnswerAfterTheScreenClosedStillConfirmsThePurchase) {
  ScriptRoad(kCash);
  auto held = std::make_shared<std::atomic<bool>>(true);
  testpeers::Reply done = testpeers::Answer(Answer({{"success_yn", "Y"}}, "iap_done_ok"));
  done.held = held;
  server.ScriptOnly("iap_done", done);
  CashScreen screen;
  screen.Subscribe();
  IAPManager::IAPReady(kCash, screen.ReadyStep(), screen.ReadyResult());
  ASSERT_TRUE(StepUntil([&] { return Received("iap_done").size() == 1; }));
  // Only the flag changes. The screen object lives on and stays subscribed, so the test can still
  // read that it was told nothing.
  screen.open = false;
  *held = false;
  ASSERT_TRUE(StepUntil([&] { return !store->confirmed.empty(); }));
  EXPECT_TRUE(screen.doneResults.empty());
  EXPECT_EQ(store->confirmed, std::vector<std::string>{kCash});
}

// A purchase left pending in an earlier run comes back when the store starts: it is reported
// once, in the redelivery form, and confirmed after the server's "Y".
TEST_F(PurchaseRoad, APurchaseLeftPendingIsReportedOnceAtTheNextStart) {
  // The manager from the fixture has to be dropped first, because the store it is bound to is
  // replaced below.
  IAPManager::ResetForTests();
  auto next = std::make_shared<engine::FakeStore>();
  engine::Product left;
  left.definition.id = "tidewake_cash_07";
  left.storeSpecificId = "tidewake_cash_07";
  left.transactionId = "GPA.SECRET-ORDER-1";
  left.receipt = engine::FakeStore::AndroidReceipt(Purchase("tidewake_cash_07"), "SECRET-SIGNATURE");
  // The purchase is put in the store before the manager starts, as redelivery happens while the
  // store is starting.
  next->pendingPurchases.push_back(left);
  engine::Services::SetStore(next);
  server.ScriptOnly("iap_done", testpeers::Answer(Answer({{"success_yn", "Y"}}, "iap_done_ok")));
  CashScreen screen;
  screen.Subscribe();
  IAPManager::SingleTonInit(ProductIds());
  ASSERT_TRUE(StepUntil([&] { return !next->confirmed.empty(); }));
  // Ten more frames would bring out a second report of the same purchase.
  Step(10);
  const std::vector<std::string> reports = ReceivedTexts("iap_done");
  ASSERT_EQ(reports.size(), 1u);
  // In this form the receipt's fields stand beside the others and not inside an object, and time
  // and state are strings. The purchase id is empty because no ready step ran, and "tid" holds the
  // order id where a fresh purchase has the product id.
  EXPECT_EQ(reports[0],
            R"({"category":"Fnd","req_id":"iap_done","char_id":"c1","purchase_id":"","store":"G",)"
            R"("tid":"GPA.SECRET-ORDER-1","packageName":"com.tidewake.game","productId":"tidewake_cash_07",)"
            R"("purchaseTime":"1700000000123","purchaseState":"0","developerPayload":"SECRET-PAYLOAD",)"
            R"("purchaseToken":"SECRET-TOKEN-xyz"})");
  // The screen is subscribed and still hears nothing: the manager reports a redelivered purchase
  // itself and raises no event for it.
  EXPECT_TRUE(screen.events.empty());
  EXPECT_EQ(next->confirmed, std::vector<std::string>{"tidewake_cash_07"});
  EXPECT_TRUE(next->pendingPurchases.empty());
}

}  // namespace
}  // namespace storetest
