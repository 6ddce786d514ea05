#pragma once
// The store-purchase requests. "iap_ready" and "iap_done" wait for no reply record (the store
// manager times them out itself); "iap_list" and "iap_pkg_list" are recorded as every other
// request. Each returns the text it sent.
#include <string>

class StorePackets {
 public:
  /// "iap_list": the premium-currency products of `store`; names no character.
  static std::string SendInAppCash(const std::string& store);
  /// "iap_ready" for `productID`, which is stored first as the request in flight.
  static std::string SendPurchaseReady(const std::string& store, const std::string& productID);
  /// "iap_done" with the receipt nested as received when it is a JSON object, else as a text.
  static std::string SendPurchaseDoneAndroid(const std::string& store, const std::string& tid,
                                             const std::string& purchaseData, const std::string& signature);
  /// "iap_done" in the order the iOS road names its members; the receipt as a text.
  static std::string SendPurchaseDoneiOS(const std::string& store, const std::string& tid,
                                         const std::string& receipt);
  /// "iap_done" for a purchase the store delivered again: its order id and purchase data. The
  /// purchase id the run holds goes with it and is emptied before the request leaves.
  static std::string SendAlreadyPurchase(const std::string& store, const std::string& orderID,
                                         const std::string& packageName, const std::string& productId,
                                         long long purchaseTime, int purchaseState,
                                         const std::string& developerPayload,
                                         const std::string& purchaseToken);
  /// "iap_pkg_list": the direct-buy offer of `store`.
  static std::string SendDirectBuyInfo(const std::string& store);

  /// The text SendPurchaseDoneAndroid sends.
  static std::string PurchaseDoneAndroidText(const std::string& store, const std::string& tid,
                                             const std::string& purchaseData, const std::string& signature);
};
