/*
 * Switches the shop to the tab whose button name matches this object's name.
 */
#include "shop/tabs/CMyShopMenuClick.h"

#include "character/stats/CCharacterStatusInfo.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/records/eScene.h"
#include "shop/requests/ShopPackets.h"
#include "shop/scene/CMyShopManager.h"
#include "shop/tabs/ShopTabs.h"

void CMyShopMenuClick::OnClick() {
  if (_check_delayTime()) return;
  GlobalFunc::ReturnOriCos();
  GlobalFunc::ReturnOriEquip();
  CCharacterStatusInfo::InitRevisionPenal();
  const std::string& name = gameObject()->name();
  // The index in kTabs is the tab value: "UseItemNoSelect" gives 1 for the panel, the bar and the
  // request alike. An unlisted name requests nothing, though the preview is already undone.
  for (std::size_t value = 0; value < shoptabs::kTabs.size(); ++value) {
    if (name != shoptabs::kTabs[value].button) continue;
    const int tab = static_cast<int>(value);
    if (CMyShopManager* shop = CMyShopManager::Find())
      shop->eNowSelectPanel = static_cast<CMyShopManager::MyRoomPanel>(tab);
    shoptabs::DrawBar(tab);
    ShopPackets::SendShopInfo(tab, eScene::SCENE_DEFAULT);
    return;
  }
}
