/*
 * Forwards each answer's follow-up to the role or helper that draws it; of the four, the worn-kit
 * redraw alone tests here for "MyInfoManager".
 */
#include "inventory/answers/MyInfoAskingScreen.h"

#include "character/detail/MySupplyItemDetailInfo.h"
#include "character/wearing/ItemEquipReplies.h"
#include "core/interfaces/IMyInfoScreen.h"
#include "core/interfaces/Subsystems.h"
#include "platform/GameObject.h"

void MyInfoAskingScreen::RedrawWornKit() {
  if (engine::GameObject::Find("MyInfoManager")) Subsystems::Get<IMyInfoScreen>().SetMyItemEquip();
}

void MyInfoAskingScreen::ShowSupplyDetail() { MySupplyItemDetailInfo::ShowInMyInfo(); }

bool MyInfoAskingScreen::ItemWorn() { return wearsteps::MyInfoItemWorn(); }

// The flag is ignored, so putting on and taking off run the same steps.
bool MyInfoAskingScreen::SupplyWorn(bool) { return wearsteps::MyInfoSupplyWorn(); }
