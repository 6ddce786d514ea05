#pragma once
// The shop's single-item panel for an owned item: the worn equipment, costume or supply whose
// slot was pressed last, from the owned-item answers' holders.
namespace engine {
class GameObject;
}
class CMyShopManager;

namespace shopdetail {

/// Fills the single-item panel for the slot named in SharedObject2::g_ClickPeanlName and shows
/// it; a null or unknown slot name leaves its former content.
void MyEquipItemDetailInfo(CMyShopManager& shop);
/// The durability or count row, the level, the growth button, the stat lines and the grade of
/// the item block `obj`, from the supply holder when the panel shows a supply, else from the
/// owned-item holder.
void SetSingleDetailInfo(CMyShopManager& shop, engine::GameObject& obj);

}  // namespace shopdetail
