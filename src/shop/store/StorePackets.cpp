/*
 * Builds the store requests and hands them to the packet sender. Most go through a packet builder
 * straight to the sender; the Android report and the redelivery report are finished as text first,
 * so that the same text can be logged masked, sent and returned. The three "iap_done" forms take
 * the purchase id from the shared session, which must hold it before they are called; only the
 * redelivery form empties it here.
 */
#include "shop/store/StorePackets.h"

#include <nlohmann/json.hpp>

#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "net/requests/PacketSender.h"
#include "platform/Log.h"
#include "shop/store/StoreLog.h"

namespace {

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

const std::string& CharId() { return GameDataObject::GetInstance()->m_sLastPlayID; }

// A text value as the request writer writes it.
std::string Quoted(const std::string& value) {
  // Gives one line with quotes and escapes, so a"b becomes "a\"b". The replace handler matters: by
  // default dump throws on invalid UTF-8, here the bad bytes become replacement characters and the
  // report still goes out.
  return nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool IsJsonObject(const std::string& text) {
  // The false makes a parse failure a discarded value instead of an exception. Empty text, broken
  // JSON and valid JSON of another kind, such as [1] or 12, all count as no object.
  const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  return !parsed.is_discarded() && parsed.is_object();
}

std::string SendRaw(const std::string& reqId, const std::string& text) {
  PacketSender::SendText(reqId, text);
  return text;
}

}  // namespace

std::string StorePackets::SendInAppCash(const std::string& store) {
  return PacketSender::Send(PacketBuilder("iap_list").Add("store", store));
}

std::string StorePackets::SendPurchaseReady(const std::string& store, const std::string& productID) {
  engine::Log::Debug("SendPurchaseReady store : " + store + " productID : " + productID);
  // A second call overwrites the first id, so the session remembers just the latest request.
  Session().currentIapId = productID;
  return PacketSender::Send(
      PacketBuilder::ForCharacter("iap_ready").Add("store", store).Add("iap_id", productID));
}

std::string StorePackets::PurchaseDoneAndroidText(const std::string& store, const std::string& tid,
                                                  const std::string& purchaseData,
                                                  const std::string& signature) {
  std::string text = PacketBuilder::ForCharacter("iap_done")
                         .Add("purchase_id", Session().purchase_id)
                         .Add("tid", tid)
                         .Add("store", store)
                         .ToText();
  // The purchase data travels as the object it is, byte for byte: no value is rewritten.
  text.pop_back();
  // The closing brace has just been removed, so the text must already hold a member for this comma
  // to follow: {"tid":"7"} is now {"tid":"7" and ends as
  // {"tid":"7","receipt":{...},"signature":"..."}.
  text += ",\"receipt\":";
  // Only a text that parses as an object may be pasted in unquoted; anything else, abc for
  // example, would break the whole request and goes in as the string "abc". Parsing serves as the
  // check alone: dumping the parsed value could reorder members or change spacing.
  text += IsJsonObject(purchaseData) ? purchaseData : Quoted(purchaseData);
  // The signature is quoted in either case, and the brace taken off above is put back here.
  text += ",\"signature\":" + Quoted(signature) + "}";
  return text;
}

std::string StorePackets::SendPurchaseDoneAndroid(const std::string& store, const std::string& tid,
                                                  const std::string& purchaseData,
                                                  const std::string& signature) {
  engine::Log::Debug("SendPurchaseDoneAndroid store : " + store + " tid : " + tid);
  storelog::Receipt("SendPurchaseDoneAndroid purchaseData : ", purchaseData);
  const std::string text = PurchaseDoneAndroidText(store, tid, purchaseData, signature);
  // The finished text contains the receipt and the signature, so it is logged through the masking
  // function and not directly.
  storelog::Message("SendPurchaseDoneAndroid : ", text);
  return SendRaw("iap_done", text);
}

std::string StorePackets::SendPurchaseDoneiOS(const std::string& store, const std::string& tid,
                                              const std::string& receipt) {
  // Starts from the plain builder and adds the character id by hand, which puts it right after the
  // purchase id.
  return PacketSender::Send(PacketBuilder("iap_done")
                                .Add("purchase_id", Session().purchase_id)
                                .Add("char_id", CharId())
                                .Add("tid", tid)
                                .Add("store", store)
                                .Add("receipt", receipt));
}

std::string StorePackets::SendAlreadyPurchase(const std::string& store, const std::string& orderID,
                                              const std::string& packageName, const std::string& productId,
                                              long long purchaseTime, int purchaseState,
                                              const std::string& developerPayload,
                                              const std::string& purchaseToken) {
  // Time and state travel as texts, so a state of 0 is sent as "0".
  const std::string text = PacketBuilder::ForCharacter("iap_done")
                               .Add("purchase_id", Session().purchase_id)
                               .Add("store", store)
                               .Add("tid", orderID)
                               .Add("packageName", packageName)
                               .Add("productId", productId)
                               .Add("purchaseTime", std::to_string(purchaseTime))
                               .Add("purchaseState", std::to_string(purchaseState))
                               .Add("developerPayload", developerPayload)
                               .Add("purchaseToken", purchaseToken)
                               .ToText();
  // The text above already holds a copy of the id, so clearing it now does not change this
  // request; clearing it before the build would send an empty one. A later report carries an empty
  // id until the session gets a new one.
  Session().purchase_id.clear();
  storelog::Message("SendAlreadyPurchase : ", text);
  return SendRaw("iap_done", text);
}

std::string StorePackets::SendDirectBuyInfo(const std::string& store) {
  return PacketSender::Send(PacketBuilder::ForCharacter("iap_pkg_list").Add("store", store));
}
