/*
 * Turns calls about the character, its items and repairs into request packets for PacketSender.
 * Most start from ForCharacter, add their own fields and leave through Send, or through SendFor
 * when the caller names a scene. Some first write to the shared session state, so the value is
 * already there when the answer arrives. Two methods translate a category or tab number into one
 * of the list requests. No answer is read here.
 */
#include "character/requests/CharacterPackets.h"

#include "core/globalfunc/GlobalFunc.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "net/requests/PacketSender.h"

namespace {

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

const std::string& CharId() { return GameDataObject::GetInstance()->m_sLastPlayID; }

bool IsTutorialSupply(const std::string& itemID) {
  return itemID == "B0001_2_bait_1" || itemID == "A0001_3_Gbait_5" || itemID == "B0002_2_bait_1";
}

}  // namespace

void CharacterPackets::SendMainInfo(eScene scene) {
  PacketSender::SendFor(scene, PacketBuilder::ForCharacter("basic_info"));
}

void CharacterPackets::SendStatInfo() {
  PacketSender::Send(PacketBuilder("stat_info", {{"char_id", CharId()}}));
}

void CharacterPackets::SendSkillInfo() { PacketSender::Send(PacketBuilder::ForCharacter("skill_info")); }

void CharacterPackets::SendMyEquipInfo(eScene scene) {
  PacketSender::SendFor(scene, PacketBuilder::ForCharacter("equip_info"));
}

void CharacterPackets::SendMyEquipSupplyInfo(eScene sendScene) {
  PacketSender::SendFor(sendScene, PacketBuilder::ForCharacter("supply_info"));
}

void CharacterPackets::SendMyItemInfo(const std::string& itemCategory, const std::string& bEquip,
                                      const std::string& hairAcc) {
  // Written on each call, so the list requests below, which pass an empty text, also clear a value
  // remembered earlier.
  Session().m_HairAcc = hairAcc;
  PacketSender::Send(
      PacketBuilder::ForCharacter("myitem_list").Add("all_yn", bEquip).Add("ctg", itemCategory));
}

void CharacterPackets::SendMyItemSupplyInfo(const std::string& bEquip) {
  PacketSender::Send(PacketBuilder::ForCharacter("myitem_supply_list").Add("all_yn", bEquip));
}

bool CharacterPackets::SendIngameItemList(const std::string& ctg) {
  // The worn category itself is not sent, only the list it belongs to: "6" and "7" both ask for
  // list "2", "5" and "8" both for list "3".
  if (ctg == "0" || ctg == "4") {
    SendMyItemInfo("0", "Y", "");
  } else if (ctg == "1" || ctg == "2" || ctg == "3") {
    SendMyItemSupplyInfo("Y");
  } else if (ctg == "5" || ctg == "8") {
    SendMyItemInfo("3", "Y", "");
  } else if (ctg == "6" || ctg == "7") {
    SendMyItemInfo("2", "Y", "");
  } else {
    return false;
  }
  return true;
}

void CharacterPackets::SendCouponList(const std::string& couponName) {
  PacketSender::Send(PacketBuilder::ForCharacter("myitem_coupon_list").Add("coupon_id", couponName));
}

void CharacterPackets::SendMyInfoTabList(int tab, int lastTab) {
  // With `lastTab` 3 the coupon tab sends nothing. A negative tab passes this test and ends in the
  // default case.
  if (tab > lastTab) return;
  switch (tab) {
    case 0:
      SendMyItemInfo("0", "Y", "");
      break;
    // Tab numbers are not list categories: tab 1 asks for list "2" and tab 2 for list "3".
    case 1:
      SendMyItemInfo("2", "Y", "");
      break;
    case 2:
      SendMyItemInfo("3", "Y", "");
      break;
    case 3:
      SendMyItemSupplyInfo("Y");
      break;
    case 4:
      SendCouponList("all");
      break;
    default:
      break;
  }
}

void CharacterPackets::SendInventoryInfo(eScene scene, const std::string& ctg) {
  PacketBuilder packet = PacketBuilder::ForCharacter("inventory_info");
  if (!ctg.empty()) packet.Add("ctg", ctg);
  PacketSender::SendFor(scene, packet);
}

void CharacterPackets::SendPurchaseInventorySlot(const std::string& aCtg) {
  // Both session fields take the category before the request leaves, so code handling the answer
  // can read which one was extended.
  Session().g_ExtandInvenCtg = aCtg;
  Session().ItemSlotCtg = aCtg;
  PacketSender::Send(PacketBuilder::ForCharacter("myitem_slot_purchase").Add("ctg", aCtg));
}

void CharacterPackets::SendMyItemDetailInfo(const std::string& ASeq, eScene scene,
                                            const std::string& selectItemSlot) {
  // Returns before the slot is stored, so an empty sequence also leaves the earlier SelectItemSlot
  // and scene in place.
  if (ASeq.empty()) return;
  Session().SelectItemSlot = selectItemSlot;
  PacketSender::SendFor(scene, PacketBuilder::ForCharacter("myitem_info").Add("issue_seq", ASeq));
}

void CharacterPackets::SendMySupplyItemDetailInfo(const std::string& useItemName, eScene scene) {
  if (useItemName.empty()) return;
  PacketSender::SendFor(scene, PacketBuilder::ForCharacter("myitem_supply_info").Add("item_id", useItemName));
}

void CharacterPackets::SendEquipInfo(const std::string& aSeq, eScene scene) {
  PacketSender::SendFor(
      scene, PacketBuilder::ForCharacter("myitem_equip").Add("issue_seq", aSeq).Add("confirm_bind", "Y"));
}

void CharacterPackets::SendUnEquipInfo(const std::string& aSeq, eScene scene) {
  PacketSender::SendFor(
      scene, PacketBuilder::ForCharacter("myitem_unequip").Add("issue_seq", aSeq).Add("confirm_bind", "Y"));
}

// Sends the same request as SendUnEquipInfo but without "confirm_bind", and leaves the stored
// scene as it was.
void CharacterPackets::SendNoEquipInfo(const std::string& aSeq) {
  PacketSender::Send(PacketBuilder::ForCharacter("myitem_unequip").Add("issue_seq", aSeq));
}

bool CharacterPackets::SendSupplyEquipInfo(const std::string& itemID, eScene scene) {
  // Tested before SendFor, so a refusal changes neither the stored scene nor anything else in the
  // session. During the item tutorial the same ids go through.
  if (!Session().g_ItemTutorial && IsTutorialSupply(itemID)) {
    GlobalFunc::LocalLanguagePopup("138");
    return false;
  }
  PacketSender::SendFor(scene, PacketBuilder::ForCharacter("myitem_equip_supply").Add("item_id", itemID));
  return true;
}

void CharacterPackets::SendSupplyUnEquipInfo(const std::string& itemID, eScene scene) {
  PacketSender::SendFor(scene, PacketBuilder::ForCharacter("myitem_unequip_supply").Add("item_id", itemID));
}

void CharacterPackets::SendSellMyItem(const std::string& aSeq) {
  PacketSender::Send(PacketBuilder::ForCharacter("myitem_sell").Add("issue_seq", aSeq));
}

// Supplies are named by item id, other items by issue sequence, so this and SendSellMyItem cannot
// stand in for each other.
void CharacterPackets::SendSupplyItemSell(const std::string& itemID) {
  PacketSender::Send(PacketBuilder::ForCharacter("myitem_sell_supply").Add("item_id", itemID));
}

// `ASeq` is one item's issue sequence, or the word "equiped" for everything worn, as
// ClickAllRepairGo passes it. The text is sent unchanged.
void CharacterPackets::SendMyItemRepairInfo(const std::string& ASeq, eScene scene) {
  PacketSender::SendFor(scene, PacketBuilder::ForCharacter("myitem_repair").Add("issue_seq", ASeq));
}

// Asks for the price only. RecvAllRepairItem shows the answer, and the repair itself is sent by
// SendMyItemRepairInfo once the player confirms.
void CharacterPackets::SendAllRepairItem() {
  PacketSender::Send(PacketBuilder::ForCharacter("myitem_repair_all_equpied_cost"));
}

void CharacterPackets::SendAllRepair() {}

void CharacterPackets::SendFastSupplyItemBuyAndEquip(const std::string& prodID, const std::string& equipYN) {
  // Values other than "Y" do not clear the flag, so a mark left by an earlier purchase stays.
  if (equipYN == "Y") Session().IngameBaitChange = true;
  PacketSender::Send(
      PacketBuilder::ForCharacter("prod_pruchase").Add("prod_id", prodID).Add("immediate_equip", equipYN));
}
