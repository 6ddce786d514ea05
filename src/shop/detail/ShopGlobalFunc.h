#pragma once
// The shop's shared item helpers: the preview of a product on the player's character, the item
// information outside the shop scene and a package's icon.
#include <string>

namespace engine {
class GameObject;
}
struct MyShopDetailInfo;

class ShopGlobalFunc {
 public:
  /// Loads the rod model of `rodID` onto the character ("base_m" or "base_w" by gender).
  static void SetEquipItemPreViewInShop(const std::string& rodID);
  /// Loads the costume model of `itemName` onto the body part of category `parts` ("5" hair, "6"
  /// upper, "7" pants).
  static void SetCostumItemPreViewInShop(const std::string& itemName, const std::string& parts);
  /// Puts the worn rod back on the character after a preview.
  static void ReturnWornRod();
  /// Puts the worn hair, upper and pants back, in that order (accessories are never previewed).
  static void ReturnWornCostume();
  /// Fills the item information of `info` (the item SharedObject2::currentItemID names): the
  /// package shop's item info panel with `packageDetail`, else the item information popup.
  static void SetItemDetailInfo(const MyShopDetailInfo& info, bool packageDetail);
  /// Hides every item picture of `packageObj` and shows "ItemPackage" with the package's icon
  /// when the package icon table has one.
  static void SetPackageIconByPackageProdID(engine::GameObject& packageObj, const std::string& packageProdID);
};
