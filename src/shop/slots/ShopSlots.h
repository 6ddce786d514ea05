#pragma once
// The shop's nine worn-item slots drawn from the worn-item holders, each with the click that asks
// for the worn item's detail.
#include "shop/scene/MyShopDetailInfo.h"

namespace engine {
class GameObject;
}
class CMyShopManager;

namespace shopslots {

/// Rod, float, hair, upper, pants and accessory, in that order.
void DrawEquipment(CMyShopManager& shop);
/// Line, bait and ground bait.
void DrawSupplies(CMyShopManager& shop);
/// Shows the picture of the category of `item` on `block`, with the icon its table gives.
void PackageIcon(engine::GameObject& block, const MyShopDetailInfo& item);

/// Forgets which faults were logged (between test cases).
void ResetLog();

}  // namespace shopslots
