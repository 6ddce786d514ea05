#pragma once
// What the game server is told of a store receipt.
#include <optional>
#include <string>

#include "platform/Device.h"
#include "platform/InAppStore.h"
#include "platform/OptString.h"

namespace storereceipt {

/// The receipt text of "iap_done": on Android the purchase data inside the receipt (its "Payload"
/// member's "json" member), on iOS the whole receipt, elsewhere the product id. A receipt that
/// is not a JSON object, or lacks those members, leaves the product id; the missing member or the
/// failed parse is logged ("OnProcessPurchase exception : ...") unless the receipt is no JSON
/// object at all.
std::string ReceiptText(engine::RuntimePlatform platform, const std::string& productId,
                        const engine::OptString& receipt);

/// The purchase data of an Android receipt; nothing when the receipt holds none.
std::optional<engine::GooglePurchaseData> PurchaseData(const engine::OptString& receipt);

}  // namespace storereceipt
