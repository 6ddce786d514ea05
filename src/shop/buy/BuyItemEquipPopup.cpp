#include "shop/buy/BuyItemEquipPopup.h"

#include <string>
#include <vector>

#include "character/requests/CharacterPackets.h"
#include "character/supply/FishingSupplyInfo.h"
#include "character/wearing/JustEquipItem.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "platform/Log.h"
#include "shop/scene/CMyShopManager.h"

namespace {

bool IsWornSupply(const std::string& id) {
  if (id.empty()) return false;
  for (const engine::OptString* worn :
       {&FishingSupplyInfo::m_LineID, &FishingSupplyInfo::m_BaitID, &FishingSupplyInfo::m_ChumID}) {
    if (*worn == id) return true;
  }
  return false;
}

// What the purchase brought: the bought items' own ids; the shop's current item when the answer
// named none. The shop's current item is a product id, which never equals a worn item's id.
std::vector<std::string> BoughtIds() {
  const SharedObject2& so = *SharedObject2::GetInstance();
  std::vector<std::string> ids;
  for (const auto& item : so.JustEquipQue) {
    if (item) ids.push_back(engine::TextOrEmpty(item->itemID));
  }
  if (ids.empty()) ids.push_back(so.g_CurrItemID);
  return ids;
}

}  // namespace

void BuyItemEquipPopup::OnClick() {
  if (_check_delayTime()) return;
  CMyShopManager* shop = CMyShopManager::Find();
  if (!shop) {
    engine::Log::Warning("bought popup: the shop is not open; nothing offered");
    return;
  }
  engine::Log::Debug("tMyShop.eNowSelectPanel = " + std::to_string(static_cast<int>(shop->eNowSelectPanel)));
  if (shop->eNowSelectPanel == CMyShopManager::MyRoomPanel::Cupon) return;
  bool refill = true;
  for (const std::string& id : BoughtIds()) refill = refill && IsWornSupply(id);
  if (refill) {
    CharacterPackets::SendMyEquipSupplyInfo(eScene::SCENE_DEFAULT);
  } else {
    scenelookup::SetActive(shop->EquipPopup, "EquipPopup", true);
  }
}
