#include "shop/answers/ShopBuyAnswers.h"

#include "character/requests/CharacterPackets.h"
#include "core/interfaces/IFeedback.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/PacketReply.h"
#include "platform/GameObject.h"
#include "shop/autobait/CreateAutoBaitShop.h"
#include "shop/scene/CMyShopManager.h"

namespace shopbuyanswers {

void RecvShopItemBuyOK(const PacketReply&) {
  SharedObject2& so = *SharedObject2::GetInstance();
  Subsystems::Get<IFeedback>().PlayEffectSound(12);
  if (so.g_BuyGold || so.g_PackagePupUp) {
    Subsystems::LogUnboundCall("prod_pruchase_ok for the gold or package popups");
  } else if (CMyShopManager* shop = CMyShopManager::Find()) {
    scenelookup::SetActive(shop->BuyPopupOk, "BuyPopupOk", true);
  }
  if (so.g_AutoBaitShop) {
    scenelookup::SetActive(CreateAutoBaitShop::kObjectName, "Panel_popup1", true);
    so.g_AutoBaitShop = false;
  }
  if (so.currentScene == "Scene_Ingame") CharacterPackets::SendMyEquipSupplyInfo(eScene::SCENE_DEFAULT);
  CharacterPackets::SendMainInfo(eScene::SCENE_DEFAULT);
}

void Bind() { DispatchTable::Bind("RecvShopItemBuyOK", RecvShopItemBuyOK); }

}  // namespace shopbuyanswers
