/*
 * Fills the cash popup's price labels on a click and, while buttons are enabled, carries a
 * completed store purchase to the server. The store manager raises OnProcessPurchase, which hands
 * DoneStep and FinalStep to IAPManager::PostProcessPurchase; DoneStep sends the report and fills
 * the answer slot, and FinalStep releases the cash guard once the answer or the manager's time-out
 * arrives. The handlers are static, so they do not depend on which button is enabled.
 */
#include "shop/store/BuyCash.h"

#include <algorithm>

#include "core/globalfunc/GlobalFunc.h"
#include "core/state/GLOBAL.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/tables/LocalCashPrice.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "shop/store/CashGuard.h"
#include "shop/store/CashSlots.h"
#include "shop/store/IAPManager.h"
#include "shop/store/StorePackets.h"

using engine::GameObject;
using engine::Log;
using engine::LogLevel;

namespace {

// The key every BuyCash subscribes under.
const int kListener = 0;

void FinalStep(bool success, const std::string& status) {
  cashguard::Release(status, success ? LogLevel::Debug : LogLevel::Error);
}

void DoneStep(const std::string& productId, const std::string& receipt, const std::string& store,
              const IAPManager::ResultCallback& result) {
  if (GameObject::Find("SceneManager/PacketSender"))
    StorePackets::SendPurchaseDoneAndroid(store, productId, receipt, "");
  GameObject* holder = GameObject::Find("SceneManager/PacketAnalyzer");
  auto* analyzer = holder ? holder->GetComponent<PacketAnalyzer_fishing>() : nullptr;
  // The purchase id is copied into the slot now, so that a later answer can be checked against the
  // id held at that time. Without an analyzer no slot is filled, and `result` is reached through
  // the manager's time-out.
  if (analyzer)
    analyzer->onReceiveIAPDone = cashslots::Done(SharedObject2::GetInstance()->purchase_id, result);
}

bool StoreLists(const std::string& productId) {
  // The list is empty until the store has initialised, so the result is then false for any id.
  const std::vector<engine::Product> products = IAPManager::AllProducts();
  return std::any_of(products.begin(), products.end(),
                     [&](const engine::Product& p) { return p.id() == productId; });
}

}  // namespace

void BuyCash::OnClick() {
  if (_check_delayTime()) return;
  StorePackets::SendInAppCash(GLOBAL::strMarketType);
  scenelookup::SetActive("Popup_BuyCash", "Camera", true);
  GameObject* panel = scenelookup::Required("PanelItem2");
  if (!panel) return;
  // Only "E" takes the iOS prices; any other market type takes the Google ones.
  const bool ios = GLOBAL::strMarketType == "E";
  for (int i = 1; i <= kRows; ++i) {
    const std::string n = std::to_string(i);
    const std::string price = ios ? LocalCashPrice::GetiOSPrice(n) : LocalCashPrice::GetGooglePrice(n);
    const std::string button = "cash_" + n + "/Button_Charge_" + n;
    scenelookup::SetLabel(*panel, button + "/Cost", GlobalFunc::LetMoneyTYPE(price));
    scenelookup::SetLabel(*panel, button + "/Label", "$");
  }
}

void BuyCash::OnEnable() {
  // With two buttons the count goes 0, 1, 2 and only the first step subscribes; going back, only
  // the step from 1 to 0 unsubscribes.
  if (enabled_++ == 0) Subscribe();
}

void BuyCash::OnDisable() {
  // The test above 0 keeps an unmatched disable from making the count negative, after which the
  // next enable would not subscribe.
  if (enabled_ > 0 && --enabled_ == 0) Unsubscribe();
}

void BuyCash::Subscribe() {
  IAPManager::OnInitialized.Subscribe(&kListener, [] { OnInitialized(); });
  IAPManager::OnInitializeFailed.Subscribe(&kListener, [](const std::string& e) { OnInitializeFailed(e); });
  IAPManager::OnProcessPurchase.Subscribe(&kListener,
                                          [](bool ok, const std::string& id) { OnProcessPurchase(ok, id); });
}

void BuyCash::Unsubscribe() {
  IAPManager::OnInitialized.Unsubscribe(&kListener);
  IAPManager::OnInitializeFailed.Unsubscribe(&kListener);
  IAPManager::OnProcessPurchase.Unsubscribe(&kListener);
}

void BuyCash::OnInitialized() { Log::Debug("결제 기능 초기화 완료"); }

void BuyCash::OnInitializeFailed(const std::string& error) { Log::Debug(error); }

void BuyCash::OnProcessPurchase(bool success, const std::string& id) {
  if (!success) {
    cashguard::Release(id, LogLevel::Debug);
    return;
  }
  // The manager would find no receipt for it and send nothing; the purchase is over here.
  if (!StoreLists(id)) {
    cashguard::Release("BuyCash - the store lists no product " + id + "; nothing reported", LogLevel::Error);
    return;
  }
  Log::Debug("SetConsumeCompleteListenner()!!!!!!!!!!!!!!!!!");
  // Must run before this handler returns: the manager holds the completed purchase, with its
  // receipt, only while the event is being raised.
  IAPManager::PostProcessPurchase(
      id, "G",
      [id](const std::string& receipt, const std::string& store, const IAPManager::ResultCallback& result) {
        DoneStep(id, receipt, store, result);
      },
      FinalStep);
}
