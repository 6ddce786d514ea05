/*
 * Unwraps a store receipt, which is JSON nested as text: the receipt's "Payload" is a text holding
 * an object, whose "json" is again a text, the purchase data. One function returns that innermost
 * text as it stands, the other parses it once more into fields. The helpers report a broken layer
 * by throwing, and both public functions catch this, so callers see a fallback or an empty result
 * instead.
 */
#include "shop/store/StoreReceipt.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/util/AnswerMember.h"
#include "platform/Log.h"

namespace storereceipt {

namespace {

using nlohmann::json;

// The member `key` of `object`, which must hold JSON text; throws with the reason otherwise.
json InnerJson(const json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end()) throw std::runtime_error(std::string("the receipt has no member ") + key);
  if (!it->is_string()) throw std::runtime_error(std::string("the member ") + key + " is not a text");
  // Malformed text throws here too; the parse error derives from std::exception, so the callers'
  // handlers catch it with the others.
  return json::parse(it->get<std::string>());
}

// The purchase data's text (the "json" member of the "Payload" text); throws with the reason.
std::string PurchaseDataText(const json& receipt) {
  const json payload = InnerJson(receipt, "Payload");
  // On a payload that is no object, find returns end(), so an array or a number ends in the same
  // exception as a missing member.
  const auto it = payload.find("json");
  if (it == payload.end() || !it->is_string())
    throw std::runtime_error("the payload has no text member json");
  return it->get<std::string>();
}

// A whole number of the purchase data; 0 when the member is absent or not one.
template <class T>
T Number(const json& data, const char* key) {
  const std::string text = AnswerText(data, key);
  T value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be digits with at most a leading minus: "12" gives 12, while "12a" and
  // "1.5" stop early and give 0. A value too large for T sets ec and gives 0 as well.
  return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

// A missing receipt, broken JSON and JSON that is no object all come back as nullopt, without an
// exception.
std::optional<json> AsObject(const engine::OptString& text) {
  if (!text) return std::nullopt;
  json parsed = json::parse(*text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
  return parsed;
}

}  // namespace

std::string ReceiptText(engine::RuntimePlatform platform, const std::string& productId,
                        const engine::OptString& receipt) {
  switch (platform) {
    case engine::RuntimePlatform::Android: {
      const std::optional<json> object = AsObject(receipt);
      if (!object) return productId;
      try {
        // The purchase data is returned unparsed, so its bytes stay as the store wrote them.
        return PurchaseDataText(*object);
      } catch (const std::exception& e) {
        engine::Log::Debug(std::string("OnProcessPurchase exception : ") + e.what());
        return productId;
      }
    }
    case engine::RuntimePlatform::IPhonePlayer:
      // Passed on without a look inside; the product id stands in only when there is no receipt at
      // all.
      return receipt ? *receipt : productId;
    default:
      return productId;
  }
}

std::optional<engine::GooglePurchaseData> PurchaseData(const engine::OptString& receipt) {
  const std::optional<json> object = AsObject(receipt);
  if (!object) return std::nullopt;
  try {
    const json data = json::parse(PurchaseDataText(*object));
    // Only a broken layer loses the whole result. A missing number leaves its field at 0, so a
    // purchaseState of 0 can also mean that the member was absent.
    if (!data.is_object()) return std::nullopt;
    engine::GooglePurchaseData out;
    out.orderId = AnswerText(data, "orderId");
    out.packageName = AnswerText(data, "packageName");
    out.productId = AnswerText(data, "productId");
    out.purchaseTime = Number<long long>(data, "purchaseTime");
    out.purchaseState = Number<int>(data, "purchaseState");
    out.developerPayload = AnswerText(data, "developerPayload");
    out.purchaseToken = AnswerText(data, "purchaseToken");
    return out;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace storereceipt
