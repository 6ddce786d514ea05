// The cash popup of the main menu's top panel against the scripted game server and the scripted
// store: its prices and product list, the product buttons with their one-purchase guard, the
// round trip to the server's verdict, and stray answers that must start nothing again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/GLOBAL.h"
#include "core/state/SharedObject2.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/UIWidgets.h"
#include "shop/store/BuyCash.h"
#include "shop/store/BuyCashProdBtn.h"
#include "shop/store/CashAnswers.h"
#include "shop/store/StoreFixture.h"
#include "support/HandlerCall.h"
#include "support/PersistentScene.h"
#include "support/ScenePaths.h"

namespace storetest {
namespace {

using engine::GameObject;

const std::string kRows = "Popup_BuyCash/Camera/Anchor/Popup_BuyCash/PanelItem2/";

std::string Row(int i) { return kRows + "cash_" + std::to_string(i); }

class CashPurchase : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    cashanswers::Bind();  // the fixture's stand-ins give way to the popup's own answers
    ASSERT_TRUE(testenv::LoadSceneAndStart("Scene_main"));
    engine::Runtime::Get().StepSeconds(1);  // past the first debounce of every button
    Mark();
  }
  /// From now on Since and SinceTexts count only the requests received after this point.
  void Mark() { mark_ = server.Received().size(); }
  /// The requests with this id ("" for all) received since the last Mark, as sent.
  std::vector<std::string> SinceTexts(const std::string& reqId) const {
    std::vector<std::string> out;
    const std::vector<std::string> all = server.Received();
    for (std::size_t i = mark_; i < all.size(); ++i) {
      const nlohmann::json j = nlohmann::json::parse(all[i], nullptr, false);
      if (reqId.empty() || (j.is_object() && j.value("req_id", "") == reqId)) out.push_back(all[i]);
    }
    return out;
  }
  std::vector<nlohmann::json> Since(const std::string& reqId) const {
    std::vector<nlohmann::json> out;
    for (const std::string& text : SinceTexts(reqId)) out.push_back(nlohmann::json::parse(text));
    return out;
  }
  std::size_t mark_ = 0;

  static SharedObject2& so() { return *SharedObject2::GetInstance(); }
  static std::string Text(const std::string& path) { return testenv::LabelText(path); }
  static bool Shown(const std::string& path) { return testenv::ShownSelf(path); }
  static GameObject* At(const std::string& path) { return testenv::At(path); }

  /// The top panel's cash button.
  static BuyCash& CashButton() {
    return *At("UI/Camera/Anchor/Panel_userdata/Button_Cash")->GetComponent<BuyCash>();
  }
  static BuyCashProdBtn& Product(int i) { return *At(Row(i))->GetComponent<BuyCashProdBtn>(); }
  /// Taps product `i`, then lets the debounce pass.
  void Tap(int i) {
    Product(i).OnClick();
    engine::Runtime::Get().StepSeconds(0.6);
  }
  void AnswerList(const nlohmann::json& list) {
    ASSERT_TRUE(testenv::CallRowHandler(*analyzer, "iap_list_ok", {{"category", "Fnd"}, {"iap_list", list}}));
  }
  /// Every row's amount and badge back to a mark the list's answer would replace.
  void MarkRows() {
    for (int i = 1; i <= BuyCash::kRows; ++i) {
      At(Row(i) + "/QTY")->GetComponent<engine::UILabel>()->text = "-";
      At(Row(i) + "/Panel")->SetActive(true);
      At(Row(i) + "/Panel/Sale")->GetComponent<engine::UILabel>()->text = "-";
    }
  }
  static nlohmann::json Entry(const std::string& id, const std::string& amount, const std::string& sale) {
    return {{"iap_id", id}, {"cash_amount", amount}, {"sale_per", sale}};
  }
  std::string PopupText() const { return Text("Popup_Basic/Camera/Anchor/popup_a-1/text"); }
  static bool Spinner() { return GameObject::Find("LoadingCircle/Camera") != nullptr; }
};

// The prices come from the price table at once, the iOS ones only for market "E"; "$" beside each.
TEST_F(CashPurchase, TheButtonOpensThePopupWithTheLocalPricesAndAsksForTheList) {
  struct Case {
    const char* market;
    const char* first;
    const char* last;
  };
  const Case cases[] = {{"G", "0.99", "99.99"}, {"A", "0.99", "99.99"}, {"E", "1.19", "109.99"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.market);
    GLOBAL::strMarketType = c.market;
    At("Popup_BuyCash/Camera")->SetActive(false);
    Mark();
    CashButton().OnClick();
    engine::Runtime::Get().StepSeconds(0.6);
    EXPECT_TRUE(Shown("Popup_BuyCash/Camera"));
    EXPECT_EQ(Text(Row(1) + "/Button_Charge_1/Cost"), c.first);
    EXPECT_EQ(Text(Row(6) + "/Button_Charge_6/Cost"), c.last);
    for (int i = 1; i <= BuyCash::kRows; ++i) {
      const std::string n = std::to_string(i);
      EXPECT_EQ(Text(Row(i) + "/Button_Charge_" + n + "/Label"), "$") << i;
    }
    ASSERT_TRUE(StepUntil([&] { return !SinceTexts("iap_list").empty(); }));
    EXPECT_EQ(SinceTexts("iap_list")[0],
              std::string(R"({"category":"Fnd","req_id":"iap_list","store":")") + c.market + "\"}");
  }
  GLOBAL::strMarketType = "G";
}

// Entries pair with the table's rows by position; a mismatch changes its row not at all.
TEST_F(CashPurchase, TheListFillsTheRowsItsPositionsName) {
  struct RowShown {
    int row;
    std::string qty;
    bool badge;
    std::string sale;
  };
  struct Case {
    const char* name;
    nlohmann::json list;
    std::vector<RowShown> rows;
  };
  const Case cases[] = {
      {"in the table's order",
       {Entry("tidewake_cash_01", "100", "0"), Entry("tidewake_cash_02", "550", "10"),
        Entry("tidewake_cash_06", "14000", "40")},
       {{1, "100", false, "-"}, {2, "550", true, "+10%"}, {3, "-", true, "-"}}},
      {"two swapped",
       {Entry("tidewake_cash_02", "550", "10"), Entry("tidewake_cash_01", "100", "0"),
        Entry("tidewake_cash_03", "1200", "20")},
       {{1, "-", true, "-"}, {2, "-", true, "-"}, {3, "1200", true, "+20%"}}},
      {"bonuses 12.4, 0 and -1",
       {Entry("tidewake_cash_01", "100", "12.4"), Entry("tidewake_cash_02", "550", "0"),
        Entry("tidewake_cash_03", "1200", "-1")},
       {{1, "100", true, "+12%"}, {2, "550", false, "-"}, {3, "1200", false, "-"}}},
      {"an empty list", nlohmann::json::array(), {{1, "-", true, "-"}, {2, "-", true, "-"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MarkRows();
    AnswerList(c.list);
    for (const RowShown& r : c.rows) {
      SCOPED_TRACE(r.row);
      EXPECT_EQ(Text(Row(r.row) + "/QTY"), r.qty);
      EXPECT_EQ(Shown(Row(r.row) + "/Panel"), r.badge);
      EXPECT_EQ(Text(Row(r.row) + "/Panel/Sale"), r.sale);
    }
  }
  // A refused list only drops its request.
  MarkRows();
  analyzer->Dispatch(Answer({{"code", "iap_closed"}}, "iap_list_fail"));
  EXPECT_EQ(Text(Row(1) + "/QTY"), "-");
  EXPECT_TRUE(Shown(Row(1) + "/Panel"));
}

// Market "A" reads the Apple column and shows the spinner; the tap turns the market to "G", so
// the purchase messages and every later lookup use the Google column.
TEST_F(CashPurchase, TheMarketPicksTheColumnAndTheFirstTapMakesItG) {
  struct Case {
    const char* market;
    const char* product;
    bool spinner;
  };
  const Case cases[] = {{"G", "tidewake_cash_02", false}, {"A", "tidewake_cash_08", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.market);
    GLOBAL::strMarketType = c.market;
    auto held = std::make_shared<std::atomic<bool>>(true);
    testpeers::Reply ready = testpeers::Answer(Answer({{"code", "iap_closed"}}, "iap_ready_fail"));
    ready.held = held;
    server.ScriptOnly("iap_ready", ready);
    Mark();
    At("LoadingCircle/Camera")->SetActive(false);
    Product(2).OnClick();
    // Any answer takes the spinner down again, so it is read before one can come.
    EXPECT_EQ(Spinner(), c.spinner);
    EXPECT_EQ(GLOBAL::strMarketType, "G");
    ASSERT_TRUE(StepUntil([&] { return !Since("iap_ready").empty(); }));
    EXPECT_EQ(Since("iap_ready")[0]["iap_id"], c.product);
    EXPECT_EQ(Since("iap_ready")[0]["store"], "G");
    *held = false;
    ASSERT_TRUE(StepUntil([] { return !so().IsOneTouch; }));
    EXPECT_FALSE(Spinner());
    engine::Runtime::Get().StepSeconds(0.6);
  }
  // The list is read by the Google column from now on.
  MarkRows();
  AnswerList(nlohmann::json::array({Entry("tidewake_cash_01", "100", "0")}));
  EXPECT_EQ(Text(Row(1) + "/QTY"), "100");
}

// A product the table lacks, or a market without a column, sends nothing and ends the purchase.
TEST_F(CashPurchase, NoProductIdSendsNothingAndReleasesTheGuard) {
  struct Case {
    const char* name;
    const char* market;
    const char* button;
    const char* log;
  };
  const Case cases[] = {{"a row the table lacks", "G", "cash_9", "no Store_Mapping row cash_9"},
                        {"an unknown market", "X", "cash_1", "Store ERROR"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GLOBAL::strMarketType = c.market;
    engine::LogCapture log;
    GameObject* row = At(Row(1));
    const std::string before = row->name();
    row->SetName(c.button);
    row->GetComponent<BuyCashProdBtn>()->OnClick();
    row->SetName(before);
    engine::Runtime::Get().StepSeconds(0.6);
    Step(5);
    EXPECT_FALSE(so().IsOneTouch);
    EXPECT_TRUE(log.Contains(c.log));
    EXPECT_TRUE(so().currentIapId.empty());
    EXPECT_TRUE(Since("iap_ready").empty());
    EXPECT_EQ(GLOBAL::strMarketType, c.market);
  }
  GLOBAL::strMarketType = "G";
}

// One purchase at a time, and a second tap within half a second is no tap; every road that
// ends the purchase takes the guard and the spinner down.
TEST_F(CashPurchase, TheGuardHoldsDuringAPurchaseAndEachEndReleasesIt) {
  // The debounce alone: a quick second tap on the same button is ignored with no purchase under way.
  auto held = std::make_shared<std::atomic<bool>>(true);
  testpeers::Reply ready = testpeers::Answer(Answer({{"code", "iap_closed"}}, "iap_ready_fail"));
  ready.held = held;
  server.ScriptOnly("iap_ready", ready);
  Product(1).OnClick();
  so().IsOneTouch = false;
  engine::Runtime::Get().StepSeconds(0.2);
  Product(1).OnClick();
  EXPECT_FALSE(so().IsOneTouch);
  // The guard: another product during the purchase is ignored.
  so().IsOneTouch = true;
  engine::Runtime::Get().StepSeconds(0.6);
  Tap(2);
  *held = false;
  ASSERT_TRUE(StepUntil([] { return !so().IsOneTouch; }));
  Step(3);
  EXPECT_EQ(Since("iap_ready").size(), 1u);

  struct Case {
    const char* name;
    std::string readyAnswer;
    engine::FakeStore::Outcome outcome;
    std::string doneAnswer;
    bool timeOut;
  };
  const std::string ok = Answer({{"purchase_id", "P-1"}}, "iap_ready_ok");
  const Case cases[] = {
      {"ready refused", Answer({{"code", "iap_closed"}}, "iap_ready_fail"),
       engine::FakeStore::Outcome::Succeed, "", false},
      {"store failure", ok, engine::FakeStore::Outcome::Fail, "", false},
      {"store cancel", ok, engine::FakeStore::Outcome::Cancel, "", false},
      {"final step", ok, engine::FakeStore::Outcome::Succeed, Answer({{"success_yn", "Y"}}, "iap_done_ok"),
       false},
      {"ready time-out", ok, engine::FakeStore::Outcome::Succeed, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GLOBAL::strMarketType = "A";  // with the spinner
    testpeers::Reply answer = testpeers::Answer(c.readyAnswer);
    auto never = std::make_shared<std::atomic<bool>>(c.timeOut);
    answer.held = never;
    server.ScriptOnly("iap_ready", answer);
    if (!c.doneAnswer.empty()) server.ScriptOnly("iap_done", testpeers::Answer(c.doneAnswer));
    store->purchaseScripts["tidewake_cash_07"].outcome = c.outcome;  // row 1's Apple product
    Mark();
    Product(1).OnClick();
    EXPECT_TRUE(so().IsOneTouch);
    EXPECT_TRUE(Spinner());
    engine::Runtime::Get().StepSeconds(0.6);
    if (c.timeOut) {
      ASSERT_TRUE(StepUntil([&] { return !Since("iap_ready").empty(); }));
      engine::Runtime::Get().StepSeconds(20.5);
    }
    ASSERT_TRUE(StepUntil([] { return !so().IsOneTouch; }));
    EXPECT_FALSE(Spinner());
    *never = false;
    Step(3);
  }
}

// The whole road with two cash buttons enabled: one "iap_done", popup "130" and the money asked
// for again; the verdicts "N" and refused end the purchase with popup "131" or the server's.
TEST_F(CashPurchase, APurchaseIsReportedOnceAndTheVerdictShows) {
  GameObject* second = GameObject::Create("Button_Cash_2");
  second->AddComponent<BuyCash>();
  struct Case {
    const char* name;
    std::string doneAnswer;
    std::string popup;
    std::size_t basicInfo;
  };
  const Case cases[] = {
      {"confirmed", Answer({{"success_yn", "Y"}}, "iap_done_ok"), "Your payment is complete.", 1},
      {"not confirmed", Answer({{"success_yn", "N"}}, "iap_done_ok"), "The payment could not be completed.",
       0},
      {"refused", Answer({{"code", "iap_receipt_invalid"}, {"message", "receipt refused"}}, "iap_done_fail"),
       "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptRoad("tidewake_cash_01");
    auto held = std::make_shared<std::atomic<bool>>(true);
    testpeers::Reply done = testpeers::Answer(c.doneAnswer);
    done.held = held;
    server.ScriptOnly("iap_done", done);
    At("Popup_Basic/Camera")->SetActive(false);
    Mark();
    const std::size_t confirmed = store->confirmed.size();
    Tap(1);
    ASSERT_TRUE(StepUntil([&] { return !Since("iap_done").empty(); }));
    const std::size_t basicInfo = Since("basic_info").size();
    *held = false;
    ASSERT_TRUE(StepUntil([&] { return !so().IsOneTouch; }));
    // The refresh goes out on its own connection, so the peer may record it some frames later.
    ASSERT_TRUE(StepUntil([&] { return Since("basic_info").size() - basicInfo >= c.basicInfo; }));
    Step(5);
    EXPECT_EQ(store->purchasesStarted.back(), "tidewake_cash_01");
    const std::vector<nlohmann::json> reports = Since("iap_done");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["purchase_id"], "P-77");
    EXPECT_EQ(reports[0]["tid"], "tidewake_cash_01");
    EXPECT_EQ(reports[0]["store"], "G");
    EXPECT_EQ(reports[0]["signature"], "");
    EXPECT_EQ(reports[0]["receipt"]["productId"], "tidewake_cash_01");
    if (!c.popup.empty()) {
      EXPECT_EQ(PopupText(), c.popup);
    }
    EXPECT_TRUE(Shown("Popup_Basic/Camera"));
    EXPECT_EQ(Since("basic_info").size() - basicInfo, c.basicInfo);
    EXPECT_EQ(store->confirmed.size(), confirmed + (c.basicInfo ? 1 : 0));
    EXPECT_TRUE(so().purchase_id.empty());
  }
  // With no cash button enabled the manager still reports the purchase, once.
  CashButton().gameObject()->SetActive(false);
  second->SetActive(false);
  ScriptRoad("tidewake_cash_01");
  Mark();
  Product(1).OnClick();
  ASSERT_TRUE(StepUntil([&] { return !Since("iap_done").empty(); }));
  Step(5);
  EXPECT_EQ(Since("iap_done").size(), 1u);
}

// A product the store does not list: nothing can be reported, and the purchase is over.
TEST_F(CashPurchase, ACompletionTheStoreDoesNotListEndsThePurchase) {
  so().IsOneTouch = true;
  engine::LogCapture log;
  IAPManager::OnProcessPurchase.Raise(true, "tidewake_cash_99");
  EXPECT_FALSE(so().IsOneTouch);
  EXPECT_TRUE(log.Contains("the store lists no product tidewake_cash_99"));
  Step(3);
  EXPECT_TRUE(Since("iap_done").empty());
}

// Repeated and stray answers: no store purchase is started again and no final step runs twice.
TEST_F(CashPurchase, StrayAnswersRunNoEarlierStepAgain) {
  auto held = std::make_shared<std::atomic<bool>>(true);
  testpeers::Reply ready = testpeers::Answer(Answer({{"purchase_id", "P-1"}}, "iap_ready_ok"));
  ready.held = held;
  server.ScriptOnly("iap_ready", ready);
  auto doneHeld = std::make_shared<std::atomic<bool>>(true);
  testpeers::Reply done = testpeers::Answer(Answer({{"success_yn", "Y"}}, "iap_done_ok"));
  done.held = doneHeld;
  server.ScriptOnly("iap_done", done);
  Tap(1);
  ASSERT_TRUE(StepUntil([&] { return !Since("iap_ready").empty(); }));

  // An answer while another request is in flight belongs to that one.
  so().currentIapId = "tidewake_cash_02";
  analyzer->Dispatch(Answer({{"purchase_id", "P-9"}}, "iap_ready_ok"));
  EXPECT_TRUE(store->purchasesStarted.empty());
  EXPECT_TRUE(so().IsOneTouch);

  // Its own answer starts the store purchase; the same answer again shows "179" and starts nothing.
  so().currentIapId = "tidewake_cash_01";
  *held = false;
  ASSERT_TRUE(StepUntil([&] { return !Since("iap_done").empty(); }));
  EXPECT_EQ(store->purchasesStarted, std::vector<std::string>{"tidewake_cash_01"});
  analyzer->Dispatch(Answer({{"purchase_id", "P-1"}}, "iap_ready_ok"));
  EXPECT_EQ(store->purchasesStarted.size(), 1u);
  EXPECT_TRUE(Shown("Popup_Basic/Camera"));
  EXPECT_EQ(PopupText(), "Something went wrong. Please try again.");

  // The verdict ends the purchase once; the same verdict again finds no purchase to end.
  *doneHeld = false;
  ASSERT_TRUE(StepUntil([] { return !so().IsOneTouch; }));
  engine::LogCapture log;
  so().IsOneTouch = true;  // a later purchase's guard must survive the stray verdict
  analyzer->Dispatch(Answer({{"success_yn", "Y"}}, "iap_done_ok"));
  EXPECT_TRUE(so().IsOneTouch);
  EXPECT_EQ(store->confirmed.size(), 1u);
  so().IsOneTouch = false;
}

}  // namespace
}  // namespace storetest
