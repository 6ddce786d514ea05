/*
 * Builds the shop's requests from a request name and key-value pairs and hands them to
 * PacketSender. Several methods first write a field of the one SharedObject2, which keeps context
 * for the answer that the packet itself may not carry. The write precedes the send so that the
 * field is in place whenever the answer arrives, and a later call overwrites it.
 */
#include "shop/requests/ShopPackets.h"

#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "net/requests/PacketSender.h"

namespace {

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

const std::string& CharId() { return GameDataObject::GetInstance()->m_sLastPlayID; }

}  // namespace

// A call with tab 1 stores "1" in GlobalShopCtg and sends that same text as "shop_ctg", so the
// stored category and the request agree.
void ShopPackets::SendShopInfo(int ctg, eScene sendScene) {
  SharedObject2& so = Session();
  so.GlobalShopCtg = std::to_string(ctg);
  so.SendScene = sendScene;
  so.m_LevUpShop = false;
  PacketSender::Send(
      PacketBuilder::ForCharacter("prod_list").Add("all_yn", "N").Add("shop_ctg", so.GlobalShopCtg));
}

// "L" is sent without being stored, so GlobalShopCtg still names the tab asked for last.
void ShopPackets::SendLevShop() {
  Session().m_LevUpShop = true;
  PacketSender::Send(PacketBuilder::ForCharacter("prod_list").Add("all_yn", "N").Add("shop_ctg", "L"));
}

void ShopPackets::SendPackageList() { PacketSender::Send(PacketBuilder::ForCharacter("prod_package_list")); }

void ShopPackets::SendPackageItemList(const std::string& packageProdID) {
  PacketSender::Send(PacketBuilder::ForCharacter("prod_package_item_list").Add("prod_id", packageProdID));
}

void ShopPackets::SendShopItemInfo(const std::string& prod_id, bool flag) {
  Session().PackCountCheck = flag;
  PacketSender::Send(PacketBuilder("prod_item_info").Add("prod_id", prod_id).Add("char_id", CharId()));
}

void ShopPackets::SendShopItemDetailInfo(const std::string& itemID, bool isPackage) {
  Session().g_IsPackage = isPackage;
  PacketSender::Send(PacketBuilder("item_detail_before_issued").Add("item_id", itemID));
}

void ShopPackets::SendShopBuyItem(const std::string& prod_id, bool levelupshop) {
  PacketSender::Send(PacketBuilder::ForCharacter("prod_pruchase")
                         .Add("prod_id", prod_id)
                         .Add("prod_lvl_up", levelupshop ? "Y" : "N"));
}

// The scene travels with the request through SendFor; this method writes neither the shared scene
// slot nor GlobalShopCtg.
void ShopPackets::SendAutoBaitShop(const std::string& region, eScene sendScene) {
  Session().m_LevUpShop = false;
  PacketSender::SendFor(
      sendScene,
      PacketBuilder::ForCharacter("prod_list").Add("all_yn", "N").Add("shop_ctg", "A").Add("region", region));
}

void ShopPackets::SendFastSupplyItemInfo(const std::string& itemName, const std::string& emptyItem) {
  Session().m_EmptySupplyItem = emptyItem;
  PacketSender::Send(PacketBuilder("prod_info_via_item").Add("item_id", itemName));
}
