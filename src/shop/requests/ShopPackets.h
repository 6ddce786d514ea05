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
  /// "prod_item_info": the content of product `prod_id`; `flag` is stored, nothing reads it.
  static void SendShopItemInfo(const std::string& prod_id, bool flag);
};
