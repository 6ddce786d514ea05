#pragma once
// The inventory check after the server refused an action for a full category: the notice, the
// offer of the next extension, or the interrupted action again.
#include <nlohmann/json_fwd.hpp>
#include <string>

class InventoryCapacity {
 public:
  /// "inventory_info_ok". Every entry of "inven_list" is checked first: one that lacks a member,
  /// or whose occupancy is not a number where it is tested, makes the answer throw unapplied.
  static void RecvInventoryInfoOK(const nlohmann::json& res);
};
