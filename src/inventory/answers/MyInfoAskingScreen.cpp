#include "inventory/answers/MyInfoAskingScreen.h"

#include "character/detail/MySupplyItemDetailInfo.h"
#include "core/interfaces/IMyInfoScreen.h"
#include "core/interfaces/Subsystems.h"
#include "platform/GameObject.h"

void MyInfoAskingScreen::RedrawWornKit() {
  if (engine::GameObject::Find("MyInfoManager")) Subsystems::Get<IMyInfoScreen>().SetMyItemEquip();
}

void MyInfoAskingScreen::ShowSupplyDetail() { MySupplyItemDetailInfo::ShowInMyInfo(); }
