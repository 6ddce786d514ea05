#include "shop/autobait/ClickAutoBaitShop.h"

#include "core/state/GameDataObject.h"
#include "shop/requests/ShopPackets.h"

void ClickAutoBaitShop::OnClick() {
  if (_check_delayTime()) return;
  // A map not chosen yet goes as "-1", the value the server is sent for none.
  ShopPackets::SendAutoBaitShop(std::to_string(GameDataObject::GetInstance()->m_iMapID),
                                eScene::SCENE_INGAME_AUTOBAIT);
}
