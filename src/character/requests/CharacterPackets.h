#pragma once
// The requests that read and change the character and kit. Each builds one request through
// PacketSender and returns at once; the answer arrives on a later frame. Builders that take a
// screen store it in SharedObject2::SendScene first, the others leave it as it was.
#include <string>

#include "core/records/eScene.h"

class CharacterPackets {
 public:
  static void SendMainInfo(eScene scene);  ///< "basic_info"
  static void SendStatInfo();              ///< "stat_info", "char_id" before "req_id"
  static void SendSkillInfo();             ///< "skill_info"
  static void SendMyEquipInfo(eScene scene);
  static void SendMyEquipSupplyInfo(eScene sendScene);
  /// "myitem_list"; `hairAcc` is only remembered (SharedObject2::m_HairAcc), never sent.
  static void SendMyItemInfo(const std::string& itemCategory, const std::string& bEquip,
                             const std::string& hairAcc);
  static void SendMyItemSupplyInfo(const std::string& bEquip);
  /// The owned items the fishing scene's item popup lists for worn category `ctg` ("0" rod to "8"
  /// accessory): "myitem_list" for equipment and costumes, "myitem_supply_list" for supplies.
  /// False, sending nothing, for any other category.
  static bool SendIngameItemList(const std::string& ctg);
  static void SendCouponList(const std::string& couponName);
  /// The list request of my-info tab `tab` (0 rods, 1 costumes, 2 hair and accessories, 3 supplies,
  /// 4 coupons), for tabs up to `lastTab`; nothing for any other.
  static void SendMyInfoTabList(int tab, int lastTab = 4);
  /// "inventory_info"; "ctg" only when `ctg` is not empty.
  static void SendInventoryInfo(eScene scene, const std::string& ctg);
  static void SendPurchaseInventorySlot(const std::string& aCtg);
  /// Nothing at all for an empty `ASeq`; else also remembers `selectItemSlot`.
  static void SendMyItemDetailInfo(const std::string& ASeq, eScene scene, const std::string& selectItemSlot);
  /// Nothing at all for an empty `useItemName`.
  static void SendMySupplyItemDetailInfo(const std::string& useItemName, eScene scene);
  static void SendEquipInfo(const std::string& aSeq, eScene scene);
  static void SendUnEquipInfo(const std::string& aSeq, eScene scene);
  static void SendNoEquipInfo(const std::string& aSeq);
  /// Outside the item tutorial the tutorial supplies are refused with popup text "138" (false:
  /// nothing was sent).
  static bool SendSupplyEquipInfo(const std::string& itemID, eScene scene);
  static void SendSupplyUnEquipInfo(const std::string& itemID, eScene scene);
  static void SendSellMyItem(const std::string& aSeq);
  static void SendSupplyItemSell(const std::string& itemID);
  static void SendMyItemRepairInfo(const std::string& ASeq, eScene scene);
  static void SendAllRepairItem();
  /// Does nothing: repairing everything worn goes through SendMyItemRepairInfo("equiped").
  static void SendAllRepair();
  /// "prod_pruchase" of the quick supply; with `equipYN` "Y" the bought supply is worn at once, and
  /// the next supply report is told that the bait changed (SharedObject2::IngameBaitChange).
  static void SendFastSupplyItemBuyAndEquip(const std::string& prodID, const std::string& equipYN);
};
