/*
 * Starts a cash purchase from a popup row: the click takes the guard, turns the row name into a
 * product id and passes PacketProcess to IAPManager::IAPReady. The guard stays taken after a
 * successful start, because the purchase then goes on in the store; the failure paths here release
 * it.
 */
#include "shop/store/BuyCashProdBtn.h"

#include "core/state/GLOBAL.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "shop/store/CashGuard.h"
#include "shop/store/CashSlots.h"
#include "shop/store/StoreMapping.h"
#include "shop/store/StorePackets.h"

using engine::GameObject;
using engine::Log;
using engine::LogLevel;

namespace {

// Success only means that the store purchase has begun, so the guard is kept; a failure, the
// time-out included, ends the purchase here.
void ResultStep(bool success, const std::string& status, const std::string& productId) {
  if (success) {
    Log::Debug(status + "구매 진행중 : " + productId);
  } else {
    cashguard::Release(status, LogLevel::Error);
  }
}

}  // namespace

void BuyCashProdBtn::OnClick() {
  Log::Debug("BuyCashProdBtn.OnClick -----------------");
  if (_check_delayTime()) return;
  if (cashguard::Busy()) return;
  // Taken before the lookups, so each early return below has to release it.
  cashguard::Take();
  Log::Debug("GLOBAL.strMarketType: " + GLOBAL::strMarketType);
  const int column = StoreMapping::MarketColumn(GLOBAL::strMarketType);
  // Column 0 holds the row names: a product id from there would be asked of the server as is.
  if (column == 0) {
    cashguard::Release(
        "BuyCashProdBtn - market type \"" + GLOBAL::strMarketType + "\" has no product column; nothing sent",
        LogLevel::Error);
    return;
  }
  // Has to come before the market type is overwritten below, or "A" would no longer be seen.
  if (GLOBAL::strMarketType == "A") GLOBAL::ShowAndroidIndicator();
  const std::string productId = ProductOf(gameObject()->name(), column);
  if (productId.empty()) {
    cashguard::Release("BuyCashProdBtn - no Store_Mapping row " + gameObject()->name() + "; nothing sent",
                       LogLevel::Error);
    return;
  }
  // Every purchase message from here on goes to the Google Play store.
  GLOBAL::strMarketType = "G";
  IAPManager::IAPReady(productId, PacketProcess, [productId](bool success, const std::string& status) {
    ResultStep(success, status, productId);
  });
}

std::string BuyCashProdBtn::ProductOf(const std::string& rowName, int column) {
  const CSVReader table = StoreMapping::Read();
  // Row 0 is the header, so the search starts at 1; the first match wins, even when its cell is
  // empty.
  for (int y = 1; y < table.row(); ++y) {
    const CSVRow row = table.get_row_array(y);
    if (engine::TextOrEmpty(row[0]) == rowName) return engine::TextOrEmpty(row[column]);
  }
  return {};
}

void BuyCashProdBtn::PacketProcess(const std::string& productId, const IAPManager::ResultCallback& result) {
  if (GameObject::Find("SceneManager/PacketSender"))
    StorePackets::SendPurchaseReady(GLOBAL::strMarketType, productId);
  GameObject* holder = GameObject::Find("SceneManager/PacketAnalyzer");
  auto* analyzer = holder ? holder->GetComponent<PacketAnalyzer_fishing>() : nullptr;
  // IAPReady wraps whatever is in this slot once this step returns, so the slot must be filled
  // here and not later.
  if (analyzer) analyzer->onReceiveIAPReady = cashslots::Ready(productId, result);
}
