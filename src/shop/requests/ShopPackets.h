#pragma once
// The shop's requests. Each is recorded as pending, as every request of the game server is.
#include <string>

#include "core/records/eScene.h"

class ShopPackets {
 public:
  /// "prod_list" for tab `ctg`: stores the tab as the shop's category, `sendScene` in the shared
  /// scene slot and clears the level-up shop's flag first. The answer goes to the screen the slot
  /// names when it arrives (the shop's start sends the worn kit's request after this one).
  static void SendShopInfo(int ctg, eScene sendScene);
  /// "prod_list" of the level-up shop ("shop_ctg" "L"): the answers belong to the level-up shop
  /// from now on. The shared scene slot is left as it is.
  static void SendLevShop();
  /// "prod_package_list": the packages on offer.
  static void SendPackageList();
  /// "prod_package_item_list": the content of package `packageProdID`.
  static void SendPackageItemList(const std::string& packageProdID);
  /// "prod_item_info": the content of product `prod_id`; `flag` is stored, nothing reads it.
  static void SendShopItemInfo(const std::string& prod_id, bool flag);
  /// "item_detail_before_issued": the stats of `itemID` before it is issued. `isPackage` (the
  /// item is a row of a package) is stored first: it tells where the answer draws.
  static void SendShopItemDetailInfo(const std::string& itemID, bool isPackage);
  /// "prod_pruchase": buys product `prod_id`, with "prod_lvl_up" "Y" for the level-up shop's price.
  static void SendShopBuyItem(const std::string& prod_id, bool levelupshop);
  /// "prod_list" with "shop_ctg" "A": the bait on sale in map `region`, for the screen `sendScene`.
  static void SendAutoBaitShop(const std::string& region, eScene sendScene);
  /// "prod_info_via_item": the product that restocks the supply `itemName` of kind `emptyItem`
  /// ("Line", "Bait" or "GBait"), which is stored first. The request names no character.
  static void SendFastSupplyItemInfo(const std::string& itemName, const std::string& emptyItem);
};
