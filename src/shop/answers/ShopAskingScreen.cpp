/*
 * Redrawing the worn slots requires an object named "MyShopManager"; the supply detail and the
 * worn-stats step are forwarded without that check.
 */
#include "shop/answers/ShopAskingScreen.h"

#include "character/wearing/ItemEquipReplies.h"
#include "core/interfaces/IShop.h"
#include "core/interfaces/Subsystems.h"
#include "platform/GameObject.h"

void ShopAskingScreen::RedrawWornKit() {
  if (engine::GameObject::Find("MyShopManager")) Subsystems::Get<IShop>().SetEquipPenal();
}

void ShopAskingScreen::ShowSupplyDetail() { Subsystems::Get<IShop>().MyEquipItemDetailInfo(); }

void ShopAskingScreen::ItemWornStatsAsked() { wearsteps::ShopItemWornStatsAsked(); }
