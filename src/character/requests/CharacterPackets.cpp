#include "character/requests/CharacterPackets.h"

#include "core/globalfunc/GlobalFunc.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "net/requests/PacketSender.h"

namespace {

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

const std::string& CharId() { return GameDataObject::GetInstance()->m_sLastPlayID; }

// The request with "char_id" first, as nearly every one of them starts.
PacketBuilder Request(const char* reqId) {
  PacketBuilder packet(reqId);
  packet.Add("char_id", CharId());
  return packet;
}

bool IsTutorialSupply(const std::string& itemID) {
  return itemID == "B0001_2_bait_1" || itemID == "A0001_3_Gbait_5" || itemID == "B0002_2_bait_1";
}

}  // namespace

void CharacterPackets::SendMainInfo(eScene scene) { PacketSender::SendFor(scene, Request("basic_info")); }

void CharacterPackets::SendStatInfo() {
  PacketSender::Send(PacketBuilder("stat_info", {{"char_id", CharId()}}));
}

void CharacterPackets::SendSkillInfo() { PacketSender::Send(Request("skill_info")); }

void CharacterPackets::SendMyEquipInfo(eScene scene) { PacketSender::SendFor(scene, Request("equip_info")); }

void CharacterPackets::SendMyEquipSupplyInfo(eScene sendScene) {
  PacketSender::SendFor(sendScene, Request("supply_info"));
}

void CharacterPackets::SendMyItemInfo(const std::string& itemCategory, const std::string& bEquip,
                                      const std::string& hairAcc) {
  Session().m_HairAcc = hairAcc;
  PacketSender::Send(Request("myitem_list").Add("all_yn", bEquip).Add("ctg", itemCategory));
}

void CharacterPackets::SendMyItemSupplyInfo(const std::string& bEquip) {
  PacketSender::Send(Request("myitem_supply_list").Add("all_yn", bEquip));
}

void CharacterPackets::SendCouponList(const std::string& couponName) {
  PacketSender::Send(Request("myitem_coupon_list").Add("coupon_id", couponName));
}

void CharacterPackets::SendInventoryInfo(eScene scene, const std::string& ctg) {
  PacketBuilder packet = Request("inventory_info");
  if (!ctg.empty()) packet.Add("ctg", ctg);
  PacketSender::SendFor(scene, packet);
}

void CharacterPackets::SendPurchaseInventorySlot(const std::string& aCtg) {
  Session().g_ExtandInvenCtg = aCtg;
  Session().ItemSlotCtg = aCtg;
  PacketSender::Send(Request("myitem_slot_purchase").Add("ctg", aCtg));
}

void CharacterPackets::SendMyItemDetailInfo(const std::string& ASeq, eScene scene,
                                            const std::string& selectItemSlot) {
  if (ASeq.empty()) return;
  Session().SelectItemSlot = selectItemSlot;
  PacketSender::SendFor(scene, Request("myitem_info").Add("issue_seq", ASeq));
}

void CharacterPackets::SendMySupplyItemDetailInfo(const std::string& useItemName, eScene scene) {
  if (useItemName.empty()) return;
  PacketSender::SendFor(scene, Request("myitem_supply_info").Add("item_id", useItemName));
}

void CharacterPackets::SendEquipInfo(const std::string& aSeq, eScene scene) {
  PacketSender::SendFor(scene, Request("myitem_equip").Add("issue_seq", aSeq).Add("confirm_bind", "Y"));
}

void CharacterPackets::SendUnEquipInfo(const std::string& aSeq, eScene scene) {
  PacketSender::SendFor(scene, Request("myitem_unequip").Add("issue_seq", aSeq).Add("confirm_bind", "Y"));
}

void CharacterPackets::SendNoEquipInfo(const std::string& aSeq) {
  PacketSender::Send(Request("myitem_unequip").Add("issue_seq", aSeq));
}

bool CharacterPackets::SendSupplyEquipInfo(const std::string& itemID, eScene scene) {
  if (!Session().g_ItemTutorial && IsTutorialSupply(itemID)) {
    GlobalFunc::LocalLanguagePopup("138");
    return false;
  }
  PacketSender::SendFor(scene, Request("myitem_equip_supply").Add("item_id", itemID));
  return true;
}

void CharacterPackets::SendSupplyUnEquipInfo(const std::string& itemID, eScene scene) {
  PacketSender::SendFor(scene, Request("myitem_unequip_supply").Add("item_id", itemID));
}

void CharacterPackets::SendSellMyItem(const std::string& aSeq) {
  PacketSender::Send(Request("myitem_sell").Add("issue_seq", aSeq));
}

void CharacterPackets::SendSupplyItemSell(const std::string& itemID) {
  PacketSender::Send(Request("myitem_sell_supply").Add("item_id", itemID));
}

void CharacterPackets::SendMyItemRepairInfo(const std::string& ASeq, eScene scene) {
  PacketSender::SendFor(scene, Request("myitem_repair").Add("issue_seq", ASeq));
}

void CharacterPackets::SendAllRepairItem() { PacketSender::Send(Request("myitem_repair_all_equpied_cost")); }

void CharacterPackets::SendAllRepair() {}

void CharacterPackets::SendFastSupplyItemBuyAndEquip(const std::string& prodID, const std::string& equipYN) {
  if (equipYN == "Y") Session().IngameBaitChange = true;
  PacketSender::Send(Request("prod_pruchase").Add("prod_id", prodID).Add("immediate_equip", equipYN));
}
