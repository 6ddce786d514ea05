/*
 * Builds the callbacks that sit in the dispatcher's slots and pass an answer on to IAPManager.
 * Each one captures the id of its own purchase and compares a success with the id the session
 * holds at that moment; failures are not compared and spend the callback at once.
 */
#include "shop/store/CashSlots.h"

#include <memory>

#include "core/state/SharedObject2.h"
#include "net/dispatch/PacketReply.h"
#include "platform/Log.h"

namespace cashslots {

namespace {

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

}  // namespace

IAPManager::SlotCallback Ready(const std::string& productId, IAPManager::ResultCallback result) {
  // Shared through a pointer because std::function may be copied: all copies of one callback then
  // see the same flag.
  auto spent = std::make_shared<bool>(false);
  return [productId, result = std::move(result), spent](bool ok, const nlohmann::json& reply) {
    if (*spent) return;
    // The dispatcher empties the request in flight only after this call.
    if (ok && Session().currentIapId != productId) {
      engine::Log::Debug("BuyCashProdBtn - iap_ready_ok not for " + productId + "; left alone");
      return;
    }
    *spent = true;
    IAPManager::IAPReadyResult(ok, ok ? "success" : JsonText(reply, "code"), productId, result);
  };
}

IAPManager::SlotCallback Done(const std::string& purchaseId, IAPManager::ResultCallback result) {
  auto spent = std::make_shared<bool>(false);
  return [purchaseId, result = std::move(result), spent](bool ok, const nlohmann::json& reply) {
    if (*spent) return;
    // The dispatcher empties the purchase id only after this call.
    if (ok && Session().purchase_id != purchaseId) {
      engine::Log::Debug("BuyCash - iap_done_ok for another report; left alone");
      return;
    }
    *spent = true;
    const std::string answered = JsonText(reply, "success_yn");
    const bool credited = ok && answered == "Y";
    std::string status = credited ? "success" : JsonText(reply, "message");
    // Gives a refusal without a message a readable status: an answer "N" becomes "success_yn : N".
    if (ok && !credited && status.empty()) status = "success_yn : " + answered;
    IAPManager::IAPDoneResult(credited, status, result);
  };
}

}  // namespace cashslots
