#pragma once
// The inventory check after the server refused an action for a full category: the notice, the
// offer of the next extension, or the interrupted action again; and buying an extension.
#include <nlohmann/json_fwd.hpp>
#include <string>

class InventoryCapacity {
 public:
  /// "inventory_info_ok". Every entry of "inven_list" is checked first: one that lacks a member,
  /// or whose occupancy is not a number where it is tested, makes the answer throw unapplied.
  static void RecvInventoryInfoOK(const nlohmann::json& res);
  /// Fills and shows the no-inventory popup; a price of "-1" or "max" keeps the shown price.
  static void SetInventoryPopupData(const std::string& ctg, const std::string& nextPrice,
                                    const std::string& nextCurrency);
  /// What follows a bought extension: the notice, the basic information and the open tab's list.
  static void SlotPurchased();
  /// The localised name of inventory category "0" to "3"; "" for any other code.
  static std::string CategoryName(const std::string& ctg);
};
