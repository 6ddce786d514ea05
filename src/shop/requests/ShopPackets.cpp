#include "shop/requests/ShopPackets.h"

#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "net/requests/PacketSender.h"

namespace {

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

const std::string& CharId() { return GameDataObject::GetInstance()->m_sLastPlayID; }

}  // namespace

void ShopPackets::SendShopInfo(int ctg, eScene sendScene) {
  SharedObject2& so = Session();
  so.GlobalShopCtg = std::to_string(ctg);
  so.SendScene = sendScene;
  so.m_LevUpShop = false;
  PacketSender::Send(
      PacketBuilder::ForCharacter("prod_list").Add("all_yn", "N").Add("shop_ctg", so.GlobalShopCtg));
}

void ShopPackets::SendShopItemInfo(const std::string& prod_id, bool flag) {
  Session().PackCountCheck = flag;
  PacketSender::Send(PacketBuilder("prod_item_info").Add("prod_id", prod_id).Add("char_id", CharId()));
}
