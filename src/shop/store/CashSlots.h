#pragma once
// The dispatcher's two store slots as a cash purchase fills them. Each callback is spent by the
// first answer that belongs to its own purchase and does nothing after that, so a repeated or
// stray "iap_ready_ok" or "iap_done_ok" runs no earlier purchase's step again.
#include <string>

#include "shop/store/IAPManager.h"

namespace cashslots {

/// The ready slot of the "iap_ready" for `productId`: a failure, or a success while that request
/// is the one in flight, goes to IAPManager::IAPReadyResult (status "success" or the answer's
/// "code"); a success for another request is left alone.
IAPManager::SlotCallback Ready(const std::string& productId, IAPManager::ResultCallback result);
/// The done slot of the "iap_done" sent with `purchaseId`: a failure, or a success while that
/// purchase id is still held, goes to IAPManager::IAPDoneResult, a success only with "success_yn"
/// "Y" (status "success", else the answer's "message"); a success for another report is left alone.
IAPManager::SlotCallback Done(const std::string& purchaseId, IAPManager::ResultCallback result);

}  // namespace cashslots
