/*
 * Runs a purchase through the server and the store as a chain of steps. IAPReady asks the server,
 * IAPReadyResult starts the store purchase, StoreProcessPurchase raises the event whose listener
 * reports it, and DoneAnswered confirms it with the store once the server has credited it. The
 * state is static: ready_ and done_ hold the step that waits for an answer, storePurchase_ the
 * product being bought, completed_ the purchase not yet reported, redelivered_ those the store
 * brought back. Update must run for time-outs and redelivered reports to happen.
 */
#include "shop/store/IAPManager.h"

#include <algorithm>

#include "core/state/GLOBAL.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "net/dispatch/PacketReply.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "shop/store/StoreLog.h"
#include "shop/store/StorePackets.h"
#include "shop/store/StoreReceipt.h"

using engine::Log;
using engine::Product;

namespace {

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

// Looked up afresh on each call and null when the object or its component is absent, so callers
// test it.
PacketAnalyzer_fishing* Analyzer() {
  engine::GameObject* holder = engine::GameObject::Find("SceneManager/PacketAnalyzer");
  return holder ? holder->GetComponent<PacketAnalyzer_fishing>() : nullptr;
}

double Now() { return engine::Time::realtimeSinceStartup(); }

// Fills a slot before a step and after a time-out. An earlier purchase's callback is thereby gone,
// and the wrappers below, which call the old slot content untested, find something callable.
void NoAnswer(bool, const nlohmann::json&) {}

// The store code the manager's own reports go with.
const std::string& StoreCode() { return GLOBAL::strMarketType; }

}  // namespace

// The store holds its listener weakly: this one lives as long as the process's store set-up.
class IAPManager::Listener final : public engine::IStoreListener {
 public:
  void OnInitializeFailed(engine::InitializationFailureReason reason) override {
    IAPManager::StoreInitializeFailed(reason);
  }
  // The returned value matters to the store: Complete finishes the purchase, Pending keeps it open
  // until ConfirmPendingPurchase.
  engine::PurchaseProcessingResult ProcessPurchase(const Product& purchased) override {
    return IAPManager::StoreProcessPurchase(purchased);
  }
  void OnPurchaseFailed(const Product& product, engine::PurchaseFailureReason reason) override {
    IAPManager::StorePurchaseFailed(product, reason);
  }
  void OnInitialized(engine::IInAppStore& controller) override { IAPManager::StoreInitialized(controller); }
};

// Adds the component when the scene object lacks it; null only without a "SceneManager".
IAPManager* IAPManager::Find() {
  engine::GameObject* manager = engine::GameObject::Find("SceneManager");
  return manager ? manager->GetOrAddComponent<IAPManager>() : nullptr;
}

void IAPManager::Awake() {
  // The first component wins; a later one does not take its place.
  if (!instance) instance = this;
}

void IAPManager::OnDestroy() {
  // Only the registered component clears the pointer, so the end of a duplicate leaves the live
  // one in place.
  if (instance == this) Destroy();
}

void IAPManager::Destroy() { instance = nullptr; }

void IAPManager::Update() {
  if (ready_ || done_) CheckTimeOuts();
  if (!redelivered_.empty()) SendRedelivered();
}

void IAPManager::SingleTonInit(const std::vector<std::string>& productIds) {
  Log::Debug("IAPManager - singletonToInit");
  // Once the store has initialised, further calls change nothing; after a failed start a new call
  // tries again.
  if (storeController) return;
  Find();  // the per-frame step runs the time-outs and the redelivered reports
  // Filled before the store starts, because a purchase it delivers early is checked against this
  // list and would otherwise be finished unreported.
  sProductIds = productIds;
  std::vector<engine::ProductDefinition> products;
  for (const std::string& id : sProductIds) {
    products.push_back({id, engine::ProductType::Consumable, {{"GooglePlay", id}}});
  }
  store_ = engine::Services::Store();
  if (!listener_) listener_ = std::make_shared<Listener>();
  store_->Initialize(std::move(products), listener_);
}

void IAPManager::StoreInitializeFailed(engine::InitializationFailureReason reason) {
  const std::string name = engine::NameOf(reason);
  Log::Debug("IAPManager - OnInitializeFailed : " + name);
  OnInitializeFailed.Raise("OnInitializeFailed : " + name);
}

void IAPManager::StoreInitialized(engine::IInAppStore& controller) {
  Log::Debug("IAPManager - OnInitialized");
  // Set before the event, so that handlers can already list products or start a purchase. The
  // manager does not own the controller.
  storeController = &controller;
  OnInitialized.Raise();
}

bool IAPManager::Registered(const std::string& productId) {
  return std::find(sProductIds.begin(), sProductIds.end(), productId) != sProductIds.end();
}

bool IAPManager::onPurchaseSelected(const std::string& productId) {
  bool started = false;
  if (storeController && Registered(productId)) {
    // Noted before the store is called, in case it answers within the call: StoreProcessPurchase
    // compares with this id to tell a purchase just asked for from one delivered again.
    storePurchase_ = productId;
    storeController->InitiatePurchase(productId);
    started = true;
  }
  Log::Debug("IAPManager - onPurchaseSelected : " + productId + " check : " + (started ? "True" : "False"));
  return started;
}

void IAPManager::IAPReady(const std::string& productId, const ReadyStep& readyStep,
                          const ResultCallback& result) {
  if (!readyStep) return;
  // One step at a time: a second request would overwrite the waiting step and the slot its answer
  // needs.
  if (ready_ || done_) {
    Log::Warning("IAPManager - IAPReady " + productId + " refused: another purchase waits for the server");
    if (result) result(false, "busy : " + productId);
    return;
  }
  PacketAnalyzer_fishing* analyzer = Analyzer();
  if (analyzer) analyzer->onReceiveIAPReady = NoAnswer;
  // Recorded before the step runs, so an analyzer that is missing or an answer that never comes
  // still leads to the time-out and to `result`.
  ready_ = Step{productId, result, Now() + kStepTimeOut, std::nullopt};
  // The step is expected to send the request and fill the slot; if it leaves the slot alone, the
  // wrapper below calls NoAnswer.
  readyStep(productId, result);
  if (!analyzer) return;
  // The manager hears the answer first, whatever the screen put into the slot.
  analyzer->onReceiveIAPReady = [theirs = analyzer->onReceiveIAPReady](bool ok, const nlohmann::json& reply) {
    ReadyAnswered();
    theirs(ok, reply);
  };
}

// A failure ends the wait as well. From here until the report is sent no deadline runs, so time
// spent in the store's own dialogue is not limited.
void IAPManager::ReadyAnswered() { ready_.reset(); }

void IAPManager::IAPReadyResult(bool success, const std::string& status, const std::string& productId,
                                const ResultCallback& result) {
  if (!success) {
    if (result) result(false, status);
    return;
  }
  // The dispatcher empties the id in flight only after this callback: an answer to a request
  // that timed out, or that nobody sent, finds it empty or naming another product.
  if (productId.empty() || Session().currentIapId != productId) {
    Log::Warning("IAPManager - iap_ready_ok for " + productId +
                 " that no request waits for; nothing started");
    return;
  }
  // A true result only says that the store purchase has begun; the outcome comes later through
  // OnProcessPurchase.
  if (onPurchaseSelected(productId)) {
    if (result) result(true, "구매 진행중 : " + productId);
  } else if (result) {
    result(false, "구매 결제 초기화 실패 : " + productId);
  }
}

// Sorts a delivered purchase into three cases. An unregistered product is finished, one that is
// not being bought now is queued for SendRedelivered, and the awaited one is offered to the
// listeners. The last two stay Pending, since only the server's "Y" may finish them.
engine::PurchaseProcessingResult IAPManager::StoreProcessPurchase(const Product& purchased) {
  const engine::ProductMetadata meta = purchased.metadata.value_or(engine::ProductMetadata{});
  engine::Services::Analytics()->Transaction({purchased.id(), meta.localizedPrice, meta.isoCurrencyCode,
                                              engine::TextOrEmpty(purchased.transactionId)});
  Log::Debug("ProcessPurchase : isSuccess - true");
  if (!Registered(purchased.id())) {
    // Nothing is credited for it; finished, so that the store stops delivering it.
    Log::Warning("ProcessPurchase : " + purchased.id() + " is no registered product; finished unreported");
    return engine::PurchaseProcessingResult::Complete;
  }
  // After a restart storePurchase_ is empty, so a registered product the store delivers then
  // differs from it and joins the queue.
  if (storePurchase_ != purchased.id()) {
    redelivered_.push_back(purchased);
    return engine::PurchaseProcessingResult::Pending;
  }
  storePurchase_.clear();
  // Set before the event, because PostProcessPurchase takes the receipt from it while the handlers
  // run. IAPDone empties it, which is how the test after the event knows whether a listener
  // reported the purchase.
  completed_ = purchased;
  OnProcessPurchase.Raise(true, purchased.id());
  // No listening screen has reported it: the manager does, so it is not left unreported.
  if (completed_ && completed_->id() == purchased.id()) OwnDoneStep(purchased.id());
  completed_.reset();  // a report that could not be made leaves it to the next start
  return engine::PurchaseProcessingResult::Pending;
}

void IAPManager::StorePurchaseFailed(const Product& product, engine::PurchaseFailureReason reason) {
  // A failure for another product leaves the awaited one in place. Once cleared, it no longer
  // holds back the redelivered reports.
  if (storePurchase_ == product.id()) storePurchase_.clear();
  OnProcessPurchase.Raise(
      false, "OnPurchaseFailed puduct id " + product.id() + " error : " + engine::NameOf(reason));
}

// Stands in when no listener has reported the purchase; its callbacks belong to no screen, so the
// slot counts as alive for good.
void IAPManager::OwnDoneStep(const std::string& productId) {
  PostProcessPurchase(
      productId, StoreCode(),
      [productId](const std::string& receipt, const std::string& store, const ResultCallback& result) {
        StorePackets::SendPurchaseDoneAndroid(store, productId, receipt, "");
        if (PacketAnalyzer_fishing* analyzer = Analyzer()) {
          analyzer->onReceiveIAPDone = DoneSlot(result, [] { return true; });
        }
      },
      [](bool success, const std::string& status) {
        Log::Debug(std::string("IAPManager - done : ") + (success ? "True" : "False") + " " + status);
        GLOBAL::HideAndroidIndicator();
      });
}

// Looks up the product, turns its receipt into the text for the current platform and passes both
// on to IAPDone.
void IAPManager::PostProcessPurchase(const std::string& productId, const std::string& store,
                                     const DoneStep& doneStep, const ResultCallback& result) {
  const std::vector<Product> products = AllProducts();
  const auto found =
      std::find_if(products.begin(), products.end(), [&](const Product& p) { return p.id() == productId; });
  // Returns without calling `result`, so a caller that must clean up checks the product list
  // beforehand, as BuyCash does.
  if (found == products.end()) {
    Log::Warning("IAPManager - PostProcessPurchase : no product " + productId);
    return;
  }
  const engine::ProductMetadata meta = found->metadata.value_or(engine::ProductMetadata{});
  Log::Debug("IAPManager - PostProcessPurchase : " + found->storeSpecificId + " " +
             std::to_string(meta.localizedPrice) + " " + meta.localizedPriceString);
  // The purchase as the store completed it carries the receipt of this transaction.
  const engine::OptString& receipt =
      completed_ && completed_->id() == productId ? completed_->receipt : found->receipt;
  storelog::Receipt("IAPManager - PostProcessPurchase receipt : ", engine::TextOrEmpty(receipt));
  const std::string text =
      storereceipt::ReceiptText(engine::Services::Device()->Platform(), productId, receipt);
  IAPDone(text, store, doneStep, result);
}

void IAPManager::IAPDone(const std::string& receipt, const std::string& store, const DoneStep& doneStep,
                         const ResultCallback& result) {
  // Returns before completed_ is touched, so the purchase remains unreported in that case.
  if (!doneStep) return;
  std::optional<Product> purchase;
  if (completed_) {
    purchase = std::move(completed_);
    // Moving from an optional leaves it holding a moved-from value, so it has to be emptied
    // explicitly; otherwise the purchase would look unreported and be sent a second time.
    completed_.reset();
  }
  PacketAnalyzer_fishing* analyzer = Analyzer();
  if (analyzer) analyzer->onReceiveIAPDone = NoAnswer;
  // Read before the purchase is moved into the step on the next statement.
  const std::string productId = purchase ? purchase->id() : std::string();
  done_ = Step{productId, result, Now() + kStepTimeOut, std::move(purchase)};
  doneStep(receipt, store, result);
  if (!analyzer) return;
  analyzer->onReceiveIAPDone = [theirs = analyzer->onReceiveIAPDone](bool ok, const nlohmann::json& reply) {
    // The store is settled before the screen hears of the answer, so `theirs` may start a new
    // purchase without meeting a step still marked as waiting.
    DoneAnswered(ok, reply);
    theirs(ok, reply);
  };
}

void IAPManager::DoneAnswered(bool success, const nlohmann::json& reply) {
  std::optional<Step> step = std::move(done_);
  done_.reset();
  // An answer that comes after the time-out finds no step and confirms nothing.
  if (!step || !step->purchase) return;
  if (success && JsonText(reply, "success_yn") == "Y") {
    Log::Debug("IAPManager - confirmed with the store : " + step->productId);
    // The one place that finishes a registered purchase with the store. Confirming before the
    // server's "Y" would lose a purchase that was paid but not credited.
    if (storeController) storeController->ConfirmPendingPurchase(*step->purchase);
  } else {
    Log::Warning("IAPManager - " + step->productId +
                 " not credited; it stays with the store for the next start");
  }
}

void IAPManager::IAPDoneResult(bool success, const std::string& status, const ResultCallback& result) {
  if (result) result(success, status);
}

// An empty `alive` counts as alive; otherwise a false answer drops the callback, so that a screen
// that is gone is not called.
IAPManager::SlotCallback IAPManager::ReadySlot(const std::string& productId, ResultCallback result,
                                               std::function<bool()> alive) {
  return [productId, result = std::move(result), alive = std::move(alive)](bool ok,
                                                                           const nlohmann::json& reply) {
    if (alive && !alive()) return;
    IAPReadyResult(ok, ok ? "success" : JsonText(reply, "code"), productId, result);
  };
}

IAPManager::SlotCallback IAPManager::DoneSlot(ResultCallback result, std::function<bool()> alive) {
  return [result = std::move(result), alive = std::move(alive)](bool ok, const nlohmann::json& reply) {
    if (alive && !alive()) return;
    const std::string answered = JsonText(reply, "success_yn");
    // Both the packet's own success and "Y" are needed: ok with "N" and no message reports failure
    // with the status "success_yn : N".
    const bool credited = ok && answered == "Y";
    std::string status = credited ? "success" : JsonText(reply, "message");
    if (ok && !credited && status.empty()) status = "success_yn : " + answered;
    IAPDoneResult(credited, status, result);
  };
}

void IAPManager::CheckTimeOuts() {
  const double now = Now();
  PacketAnalyzer_fishing* analyzer = Analyzer();
  if (ready_ && now >= ready_->deadline) {
    // Moved out and cleared before `result` is called, since that callback may ask for a new
    // purchase, which IAPReady would refuse while the old step stood.
    const Step step = std::move(*ready_);
    ready_.reset();
    Log::Warning("IAPManager - no answer to iap_ready for " + step.productId + "; the purchase is given up");
    // With the id cleared, a late ready answer fails the comparison in IAPReadyResult and starts
    // no store purchase.
    Session().currentIapId.clear();
    if (analyzer) analyzer->onReceiveIAPReady = NoAnswer;
    GLOBAL::HideAndroidIndicator();
    if (step.result) step.result(false, "iap_ready time-out : " + step.productId);
  }
  if (done_ && now >= done_->deadline) {
    // The purchase inside the step is dropped unconfirmed, so it remains pending with the store.
    const Step step = std::move(*done_);
    done_.reset();
    Log::Warning("IAPManager - no answer to iap_done for " + step.productId +
                 "; it stays with the store for the next start");
    if (analyzer) analyzer->onReceiveIAPDone = NoAnswer;
    GLOBAL::HideAndroidIndicator();
    if (step.result) step.result(false, "iap_done time-out : " + step.productId);
  }
}

// One report at a time, once a character is chosen: the server credits the one playing.
void IAPManager::SendRedelivered() {
  // Waits while a purchase is in progress, because the report uses the same done_ step and slot.
  // The caller has checked that the queue is not empty, as front() requires.
  if (ready_ || done_ || !storePurchase_.empty() || GameDataObject::GetInstance()->m_sLastPlayID.empty())
    return;
  const Product purchase = redelivered_.front();
  // Removed before the answer is known, so a queued purchase is reported once; if it is not
  // credited, it stays unconfirmed with the store.
  redelivered_.erase(redelivered_.begin());
  const std::optional<engine::GooglePurchaseData> data = storereceipt::PurchaseData(purchase.receipt);
  Log::Debug("IAPManager - reporting a purchase the store delivered again : " + purchase.id());
  PacketAnalyzer_fishing* analyzer = Analyzer();
  if (analyzer) analyzer->onReceiveIAPDone = NoAnswer;
  // No screen waits for this report, so there is no result callback; the time-out tests for that
  // before calling.
  done_ = Step{purchase.id(), nullptr, Now() + kStepTimeOut, purchase};
  // A receipt that yields no purchase data is still reported, by transaction id and product id,
  // with the other fields empty or 0.
  if (data) {
    StorePackets::SendAlreadyPurchase(StoreCode(), data->orderId, data->packageName, data->productId,
                                      data->purchaseTime, data->purchaseState, data->developerPayload,
                                      data->purchaseToken);
  } else {
    StorePackets::SendAlreadyPurchase(StoreCode(), engine::TextOrEmpty(purchase.transactionId), "",
                                      purchase.id(), 0, 0, "", "");
  }
  // DoneAnswered goes in directly, as there is no screen callback to wrap.
  if (analyzer) analyzer->onReceiveIAPDone = DoneAnswered;
}

std::vector<Product> IAPManager::AllProducts() {
  return storeController ? storeController->AllProducts() : std::vector<Product>{};
}

// Gives the localised price text; a store not yet initialised, an unknown product and one without
// metadata all give the same placeholder.
std::string IAPManager::FindDesc(const std::string& productId) {
  if (!storeController) return "product nothing";
  const std::optional<Product> product = storeController->WithId(productId);
  if (!product || !product->metadata) return "product nothing";
  return product->metadata->localizedPriceString;
}

// Drops the listeners too, but not BuyCash's count of enabled buttons: that needs its own reset,
// or the next enable may not subscribe again.
void IAPManager::ResetForTests() {
  instance = nullptr;
  storeController = nullptr;
  sProductIds.clear();
  OnInitialized.Clear();
  OnInitializeFailed.Clear();
  OnProcessPurchase.Clear();
  store_.reset();
  listener_.reset();
  ready_.reset();
  storePurchase_.clear();
  completed_.reset();
  done_.reset();
  redelivered_.clear();
}
