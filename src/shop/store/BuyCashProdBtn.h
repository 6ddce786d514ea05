#pragma once
// A product button of the cash popup, on the row object that "Store_Mapping" names: it maps its
// row to the store's product id and asks the game server for a purchase id ("iap_ready"); the
// answer starts the store purchase through the store manager. One cash purchase at a time.
#include <string>

#include "core/ui/ButtonManager.h"
#include "shop/store/IAPManager.h"

class BuyCashProdBtn : public ButtonManager {
 public:
  void OnClick() override;

  /// The ready step: "iap_ready" for `productId` through "SceneManager/PacketSender", and the
  /// ready slot of "SceneManager/PacketAnalyzer"; each skipped when its object is missing.
  static void PacketProcess(const std::string& productId, const IAPManager::ResultCallback& result);
  /// The product id in `column` of the first data row of "Store_Mapping" named `rowName`; "" when
  /// no row is.
  static std::string ProductOf(const std::string& rowName, int column);
};
