#pragma once
// One item just bought, queued (SharedObject2::JustEquipQue, first in first out) for the shop's
// equip-now button: an item is worn by its issue sequence, a supply by its own item id.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/OptString.h"

struct JustEquipItem {
  engine::OptString ctg;  ///< "1" a supply, anything else an item
  engine::OptString itemID;
  engine::OptString issue_seq;  ///< items only
  engine::OptString gain_qty;   ///< supplies only

  /// Empties the queue and appends one record per entry of a purchase answer's "item_list", in
  /// order. An entry that is not an object, or a list that is not an array, is logged and skipped.
  static void QueuePurchase(const nlohmann::json& itemList);
  /// Wears every queued record in queue order with SCENE_SHOP_INFO ("myitem_equip" with its issue
  /// sequence, or "myitem_equip_supply" with its own item id, not the shop's last detail row,
  /// which for a package is another item); the queue stays until the next purchase. A record
  /// lacking what it is worn by is logged and skipped.
  static void EquipQueued();
};
