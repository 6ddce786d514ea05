#pragma once
// The only code that talks to the platform store, on the persistent "SceneManager" object. It
// registers the products, starts a store purchase once the game server has answered "iap_ready",
// turns the store's receipt into the text the server expects and hands every outcome back
// through callbacks and events.
//
// A completed purchase is answered Pending: the store keeps it until the game server has said
// "success_yn" "Y" to its "iap_done", and only then is it confirmed, so a refused, unanswered or
// interrupted report leaves it to be delivered again at the next start. A completion with no
// store purchase of this run in flight for its product is such a redelivery and is reported
// with "iap_done" in its redelivery form. Every purchase is reported exactly once per run: by the
// subscriber of OnProcessPurchase (the premium-currency popup) or, when none takes it, by the
// manager's own done step. Each server step gives up after 20 seconds. Main thread only.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/InAppStore.h"
#include "shop/store/IAPEvent.h"

class IAPManager : public engine::Component {
 public:
  /// (success flag, status text).
  using ResultCallback = std::function<void(bool, const std::string&)>;
  /// Sends "iap_ready" for (product id, result callback) and fills the dispatcher's ready slot.
  using ReadyStep = std::function<void(const std::string&, const ResultCallback&)>;
  /// Sends "iap_done" for (receipt text, store code, result callback) and fills the done slot.
  using DoneStep = std::function<void(const std::string&, const std::string&, const ResultCallback&)>;
  /// A dispatcher slot's callback: (success flag, answer).
  using SlotCallback = std::function<void(bool, const nlohmann::json&)>;

  /// Seconds each server step waits for its answer.
  static constexpr float kStepTimeOut = 20.0f;

  static inline IAPManager* instance = nullptr;                  ///< the first one made
  static inline engine::IInAppStore* storeController = nullptr;  ///< set once the store is ready
  static inline std::vector<std::string> sProductIds;            ///< registration order

  static inline IAPEvent<> OnInitialized;
  static inline IAPEvent<const std::string&> OnInitializeFailed;
  /// (true, product id) for a purchase of this run; (false, failure text).
  static inline IAPEvent<bool, const std::string&> OnProcessPurchase;

  /// The manager on "SceneManager" (added on first use), or null when that object is absent.
  static IAPManager* Find();

  static void SingleTonInit(const std::vector<std::string>& productIds);
  /// Starts the store purchase of a registered product; false when the store is not ready or the
  /// id is not registered.
  static bool onPurchaseSelected(const std::string& productId);
  /// Calls the ready step (nothing without one). Refused, with false to `result`, while another
  /// purchase's server step waits: the dispatcher has one slot per step.
  static void IAPReady(const std::string& productId, const ReadyStep& readyStep,
                       const ResultCallback& result);
  /// The ready step's outcome. A success starts the store purchase only when its answer belongs
  /// to the request still in flight for `productId`; an answer nobody waits for starts nothing.
  static void IAPReadyResult(bool success, const std::string& status, const std::string& productId,
                             const ResultCallback& result);
  static void IAPDone(const std::string& receipt, const std::string& store, const DoneStep& doneStep,
                      const ResultCallback& result);
  static void IAPDoneResult(bool success, const std::string& status, const ResultCallback& result);
  /// Receipt text of the completed purchase `productId`, then IAPDone. Nothing for a product the
  /// store does not list.
  static void PostProcessPurchase(const std::string& productId, const std::string& store,
                                  const DoneStep& doneStep, const ResultCallback& result);
  static std::vector<engine::Product> AllProducts();
  /// The product's localised price text; "product nothing" when not ready or unknown.
  static std::string FindDesc(const std::string& productId);
  static void Destroy();

  /// The ready slot's callback for `productId`: the step's answer goes to IAPReadyResult. `alive`
  /// tells whether the screen that asked is still there; once it is gone the answer does nothing.
  static SlotCallback ReadySlot(const std::string& productId, ResultCallback result,
                                std::function<bool()> alive);
  /// The done slot's callback: success only for "iap_done_ok" with "success_yn" "Y".
  static SlotCallback DoneSlot(ResultCallback result, std::function<bool()> alive);

  /// Puts every process-wide value back to its start (tests, client reset).
  static void ResetForTests();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  class Listener;
  struct Step {
    std::string productId;
    ResultCallback result;
    double deadline = 0;
    std::optional<engine::Product> purchase;  ///< done step: the purchase to confirm after "Y"
  };

  // Store callbacks, in the listener's slot order.
  static void StoreInitializeFailed(engine::InitializationFailureReason reason);
  static engine::PurchaseProcessingResult StoreProcessPurchase(const engine::Product& purchased);
  static void StorePurchaseFailed(const engine::Product& product, engine::PurchaseFailureReason reason);
  static void StoreInitialized(engine::IInAppStore& controller);

  static bool Registered(const std::string& productId);
  static void OwnDoneStep(const std::string& productId);
  static void SendRedelivered();
  static void CheckTimeOuts();
  static void ReadyAnswered();
  static void DoneAnswered(bool success, const nlohmann::json& reply);

  static inline std::shared_ptr<engine::IInAppStore> store_;
  static inline std::shared_ptr<Listener> listener_;
  static inline std::optional<Step> ready_;                 ///< "iap_ready" sent, no answer yet
  static inline std::string storePurchase_;                 ///< product whose store dialogue runs
  static inline std::optional<engine::Product> completed_;  ///< bought in this run, not reported yet
  static inline std::optional<Step> done_;                  ///< "iap_done" sent, no answer yet
  static inline std::vector<engine::Product> redelivered_;  ///< waiting to be reported
};
