#pragma once
// The platform store for real-money purchases. There is no store on a Linux desktop: the
// desktop and the tests use FakeStore, whose purchases succeed, fail or are cancelled as
// scripted and which hands out canned receipts. Listener calls run on the main thread.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Delivery.h"
#include "platform/OptString.h"

namespace engine {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
  std::map<std::string, std::string> storeSpecificIds;  ///< store name -> id in that store
};

struct ProductMetadata {
  std::string localizedPriceString;
  std::string localizedTitle;
  std::string localizedDescription;
  std::string isoCurrencyCode;
  double localizedPrice = 0;
};

struct Product {
  ProductDefinition definition;
  std::string storeSpecificId;
  std::optional<ProductMetadata> metadata;
  bool availableToPurchase = true;
  OptString transactionId;  ///< set once purchased
  OptString receipt;        ///< set once purchased
  const std::string& id() const { return definition.id; }
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};
const char* NameOf(InitializationFailureReason reason);
const char* NameOf(PurchaseFailureReason reason);

/// The listener's answer to a completed purchase: Complete lets the store consume it.
enum class PurchaseProcessingResult { Complete, Pending };

class IInAppStore;

class IStoreListener {
 public:
  virtual ~IStoreListener() = default;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const Product& purchased) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
  /// `controller` is the store itself, ready for purchases.
  virtual void OnInitialized(IInAppStore& controller) = 0;
};

class IInAppStore {
 public:
  virtual ~IInAppStore() = default;
  /// Registers the products and starts the store; the listener hears how it went. A
  /// listener that has died by then hears nothing.
  virtual void Initialize(std::vector<ProductDefinition> products,
                          std::weak_ptr<IStoreListener> listener) = 0;
  virtual bool IsInitialized() const = 0;
  virtual std::vector<Product> AllProducts() const = 0;  ///< Empty until initialised.
  virtual std::optional<Product> WithId(std::string_view id) const = 0;
  /// Starts the store's purchase dialogue; the outcome reaches the listener.
  virtual void InitiatePurchase(const std::string& productId) = 0;
  /// Finishes a purchase the listener answered Pending; until then the store delivers it
  /// again at every start.
  virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

/// The purchase data inside an Android receipt.
struct GooglePurchaseData {
  std::string orderId;
  std::string packageName;
  std::string productId;
  long long purchaseTime = 0;
  int purchaseState = 0;
  std::string developerPayload;
  std::string purchaseToken;
};

/// Create with std::make_shared.
class FakeStore : public IInAppStore, public std::enable_shared_from_this<FakeStore> {
 public:
  enum class Outcome { Succeed, Fail, Cancel };
  struct PurchaseScript {
    Outcome outcome = Outcome::Succeed;
    PurchaseFailureReason failure = PurchaseFailureReason::PaymentDeclined;  ///< for Fail
    OptString receipt;        ///< default: FakeReceipt of the transaction id
    OptString transactionId;  ///< default: "fake-transaction-N"
  };

  /// An Android-form receipt: {"Store","TransactionID","Payload"}, where Payload is JSON text
  /// whose member "json" is the purchase data as JSON text.
  static std::string AndroidReceipt(const GooglePurchaseData& data, const std::string& signature = "");
  /// The receipt of a purchase no real store has seen.
  static std::string FakeReceipt(const std::string& transactionId);
  /// Metadata given to products the test has not described.
  static ProductMetadata DefaultMetadata(const std::string& productId);

  std::string storeName = "GooglePlay";
  std::optional<InitializationFailureReason> initFailure;  ///< set: initialisation fails
  PurchaseScript defaultPurchase;
  std::map<std::string, PurchaseScript> purchaseScripts;           ///< by product id
  std::map<std::string, std::optional<ProductMetadata>> metadata;  ///< by product id; nullopt: none
  // Calls seen.
  int initializeCalls = 0;
  std::vector<std::string> purchasesStarted;
  std::vector<std::pair<std::string, PurchaseProcessingResult>> answers;  ///< product id, answer
  std::vector<std::string> confirmed;  ///< product ids of ConfirmPendingPurchase, in order
  /// Purchases answered Pending and not confirmed; delivered again after every successful
  /// Initialize (a test fills it to play purchases left over from an earlier run).
  std::vector<Product> pendingPurchases;

  CompletionDelivery& Completions() { return delivery_; }
  /// A completed purchase the store reports on its own, e.g. one left over from an earlier
  /// run; the product need not be registered.
  void DeliverPurchase(const std::string& productId, const std::string& receipt,
                       const std::string& transactionId = "fake-restored");

  void Initialize(std::vector<ProductDefinition> products, std::weak_ptr<IStoreListener> listener) override;
  bool IsInitialized() const override { return initialized_; }
  std::vector<Product> AllProducts() const override;
  std::optional<Product> WithId(std::string_view id) const override;
  void InitiatePurchase(const std::string& productId) override;
  void ConfirmPendingPurchase(const Product& product) override;

 private:
  Product* Find(std::string_view id);
  void Fail(Product product, PurchaseFailureReason reason);
  void Complete(Product product);
  void KeepPending(const Product& product, bool pending);
  bool initialized_ = false;
  std::vector<Product> products_;
  std::weak_ptr<IStoreListener> listener_;
  int nextTransaction_ = 1;
  CompletionDelivery delivery_;
};

}  // namespace engine
