/*
 * Plays a purchase store in memory: it builds a catalogue, decides purchases from scripts and
 * reports the results to a listener. Initialize, Fail and Complete hand closures to delivery_
 * instead of calling the listener themselves. InitiatePurchase ends in Fail or Complete, while
 * DeliverPurchase and leftover purchases go straight to Complete. The listener's answer there
 * decides, through KeepPending, whether a purchase stays in pendingPurchases until
 * ConfirmPendingPurchase removes it. The listener is held weakly and locked at delivery, so a dead
 * one is skipped.
 */
#include "platform/InAppStore.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace engine {

const char* NameOf(InitializationFailureReason reason) {
  switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable:
      return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable:
      return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown:
      return "AppNotKnown";
  }
  return "Unknown";
}

const char* NameOf(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable:
      return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending:
      return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable:
      return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid:
      return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled:
      return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined:
      return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction:
      return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown:
      return "Unknown";
  }
  return "Unknown";
}

// Nests JSON as text twice: the purchase is dumped into the "json" string, and that payload into
// "Payload". A reader has to parse three times to reach orderId, which also stands outside as
// TransactionID.
std::string FakeStore::AndroidReceipt(const GooglePurchaseData& data, const std::string& signature) {
  nlohmann::ordered_json purchase = {
      {"orderId", data.orderId},
      {"packageName", data.packageName},
      {"productId", data.productId},
      {"purchaseTime", data.purchaseTime},
      {"purchaseState", data.purchaseState},
      {"developerPayload", data.developerPayload},
      {"purchaseToken", data.purchaseToken},
  };
  nlohmann::ordered_json payload = {{"json", purchase.dump()}, {"signature", signature}};
  nlohmann::ordered_json receipt = {
      {"Store", "GooglePlay"}, {"TransactionID", data.orderId}, {"Payload", payload.dump()}};
  return receipt.dump();
}

std::string FakeStore::FakeReceipt(const std::string& transactionId) {
  nlohmann::ordered_json receipt = {
      {"Store", "fake"}, {"TransactionID", transactionId}, {"Payload", "ThisIsFakeReceiptData"}};
  return receipt.dump();
}

ProductMetadata FakeStore::DefaultMetadata(const std::string& productId) {
  return {"$0.99", productId, "", "USD", 0.99};
}

void FakeStore::Initialize(std::vector<ProductDefinition> products, std::weak_ptr<IStoreListener> listener) {
  ++initializeCalls;
  // Purchases report to this member, so a later Initialize redirects them; the result of this call
  // goes to the captured listener.
  listener_ = listener;
  // Copied now, so changing initFailure after this call does not alter its outcome.
  auto failure = initFailure;
  std::vector<Product> catalogue;
  for (auto& def : products) {
    Product p;
    // With storeName "GooglePlay" and the entry "GooglePlay" -> "gems_1", product "gems" gets the
    // store id "gems_1"; without an entry it stays "gems".
    auto storeId = def.storeSpecificIds.find(storeName);
    p.storeSpecificId = storeId != def.storeSpecificIds.end() ? storeId->second : def.id;
    // An entry holding nullopt leaves the product without metadata; a missing entry gets the
    // defaults.
    auto meta = metadata.find(def.id);
    p.metadata = meta != metadata.end() ? meta->second : DefaultMetadata(def.id);
    // Moved last, because the lookups above still read def.
    p.definition = std::move(def);
    catalogue.push_back(std::move(p));
  }
  delivery_.DeliverTo(this, [failure, catalogue, listener](FakeStore& me) {
    auto l = listener.lock();
    // A failure leaves products_ and initialized_ as they were, so an earlier successful start
    // stays in force.
    if (failure) {
      Log::Debug(std::string("store initialisation failed: ") + NameOf(*failure));
      if (l) l->OnInitializeFailed(*failure);
      return;
    }
    // Set before OnInitialized, so the listener can query the catalogue or buy from inside that
    // call.
    me.products_ = catalogue;
    me.initialized_ = true;
    if (l) l->OnInitialized(me);
    // A real store hands over what was left pending once it is ready again.
    const std::vector<Product> leftOver = me.pendingPurchases;
    // Walks a copy, since Complete leads to KeepPending, which erases from and appends to
    // pendingPurchases.
    for (const Product& p : leftOver) me.Complete(p);
  });
}

std::vector<Product> FakeStore::AllProducts() const {
  return initialized_ ? products_ : std::vector<Product>{};
}

std::optional<Product> FakeStore::WithId(std::string_view id) const {
  if (!initialized_) return std::nullopt;
  auto it = std::find_if(products_.begin(), products_.end(), [&](const Product& p) { return p.id() == id; });
  if (it == products_.end()) return std::nullopt;
  return *it;
}

Product* FakeStore::Find(std::string_view id) {
  auto it = std::find_if(products_.begin(), products_.end(), [&](const Product& p) { return p.id() == id; });
  return it == products_.end() ? nullptr : &*it;
}

void FakeStore::InitiatePurchase(const std::string& productId) {
  purchasesStarted.push_back(productId);
  Product* known = initialized_ ? Find(productId) : nullptr;
  if (!known) {
    Product unknown;
    unknown.definition.id = productId;
    Fail(unknown, initialized_ ? PurchaseFailureReason::ProductUnavailable
                               : PurchaseFailureReason::PurchasingUnavailable);
    return;
  }
  auto scripted = purchaseScripts.find(productId);
  const PurchaseScript& script = scripted != purchaseScripts.end() ? scripted->second : defaultPurchase;
  switch (script.outcome) {
    case Outcome::Fail:
      Fail(*known, script.failure);
      return;
    case Outcome::Cancel:
      Fail(*known, PurchaseFailureReason::UserCancelled);
      return;
    case Outcome::Succeed:
      break;
  }
  Product bought = *known;
  // With nothing scripted, the first two purchases get fake-transaction-1 and fake-transaction-2;
  // a scripted id leaves the counter alone.
  bought.transactionId =
      script.transactionId ? *script.transactionId : "fake-transaction-" + std::to_string(nextTransaction_++);
  bought.receipt = script.receipt ? *script.receipt : FakeReceipt(*bought.transactionId);
  Complete(std::move(bought));
}

void FakeStore::DeliverPurchase(const std::string& productId, const std::string& receipt,
                                const std::string& transactionId) {
  Product* known = Find(productId);
  Product bought;
  if (known) {
    bought = *known;
  } else {
    bought.definition.id = productId;
    bought.storeSpecificId = productId;
  }
  bought.transactionId = transactionId;
  bought.receipt = receipt;
  Complete(std::move(bought));
}

void FakeStore::Fail(Product product, PurchaseFailureReason reason) {
  Log::Debug("store purchase of " + product.id() + " failed: " + NameOf(reason));
  delivery_.DeliverTo(this, [product, reason](FakeStore& me) {
    if (auto l = me.listener_.lock()) l->OnPurchaseFailed(product, reason);
  });
}

void FakeStore::Complete(Product product) {
  delivery_.DeliverTo(this, [product](FakeStore& me) {
    // The catalogue is updated before the listener is asked, so a lookup inside ProcessPurchase
    // sees the new receipt. An unregistered product has no entry here and is still reported.
    if (Product* stored = me.Find(product.id())) {
      stored->transactionId = product.transactionId;
      stored->receipt = product.receipt;
    }
    auto l = me.listener_.lock();
    // Without a listener there is no answer: nothing is recorded and pendingPurchases stays
    // untouched, so a leftover purchase is kept for the next start.
    if (!l) return;
    PurchaseProcessingResult answer = l->ProcessPurchase(product);
    me.answers.emplace_back(product.id(), answer);
    me.KeepPending(product, answer == PurchaseProcessingResult::Pending);
  });
}

// Matches on product id and transaction id together, so pass the product as delivered; with
// another transaction id the call is still recorded but removes nothing.
void FakeStore::ConfirmPendingPurchase(const Product& product) {
  confirmed.push_back(product.id());
  KeepPending(product, false);
}

// One entry per transaction: a redelivered purchase answered Pending again stays once.
void FakeStore::KeepPending(const Product& product, bool pending) {
  auto same = [&](const Product& p) {
    return p.id() == product.id() && p.transactionId == product.transactionId;
  };
  pendingPurchases.erase(std::remove_if(pendingPurchases.begin(), pendingPurchases.end(), same),
                         pendingPurchases.end());
  if (pending) pendingPurchases.push_back(product);
}

}  // namespace engine
