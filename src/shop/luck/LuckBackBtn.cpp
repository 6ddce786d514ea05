#include "shop/luck/LuckBackBtn.h"

#include "core/ui/SceneLookup.h"
#include "platform/GameObject.h"
#include "shop/luck/LuckPackets.h"

void LuckBackBtn::OnClick() {
  if (_check_delayTime()) return;
  scenelookup::SetActive("Popup_Item_Info", "Camera", false);
  // The popup is shared by every screen; only the lucky machine shows coupons.
  if (engine::GameObject::Find("LuckData")) LuckPackets::SendGachaCouponList();
}
