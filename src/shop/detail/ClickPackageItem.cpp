/*
 * Draws the clicked row into the single-item panel from the row's own fields, then records the
 * item in the shared state and requests its stats. Every row uses the same panel, so each click
 * sets both the visible and the hidden parts anew. Without the shop manager or the panel the click
 * ends before anything is stored or sent.
 */
#include "shop/detail/ClickPackageItem.h"

#include "core/globalfunc/GlobalFunc.h"
#include "core/interfaces/IUpgrade.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "shop/detail/ShopDetailPopups.h"
#include "shop/requests/ShopPackets.h"
#include "shop/scene/CMyShopManager.h"

using engine::GameObject;
using engine::TextOrEmpty;

void ClickPackageItem::OnClick() {
  if (_check_delayTime()) return;
  CMyShopManager* shop = CMyShopManager::Find();
  if (!shop) return;
  GameObject* panel = scenelookup::Required(shop->m_ItemDetailSingleItem, "m_ItemDetailSingleItem");
  if (!panel) return;
  const std::string id = TextOrEmpty(m_ItemID);
  const std::string name = TextOrEmpty(m_ItemName);
  const std::string grade = TextOrEmpty(m_ItemGrade);
  panel->SetActive(true);
  scenelookup::SetLabel(*panel, "Myinfo_itemblock_supply/LabelItemName", name);
  scenelookup::SetLabel(*panel, "Myinfo_itemblock_supply/LabelNowLv", TextOrEmpty(m_ItemReqLev));
  scenelookup::SetLabel(*panel, "Panelrare/Label_rare", CMyShopManager::GetGradeName(grade));
  GameObject* growth = scenelookup::Required(*panel, "Button_maxupgrade");
  const bool grows = m_ItemGrowthOrEnchant == "G";
  if (growth) {
    // Set in both directions, because an item shown earlier may have left the button visible.
    growth->SetActive(grows);
    if (grows) Subsystems::Get<IUpgrade>().SetMaxGrowthButton(*growth, id, name, grade);
  }
  const bool supply = shopdetail::IsSupply(m_ItemParts);
  scenelookup::SetActive(*panel, "PanelDur/MaxDur", !supply);
  scenelookup::SetActive(*panel, "PanelDur/NowDur", !supply);
  // A supply shows only its quantity, written into the slash label. Other items read like
  // "120/120": the row holds only a maximum, so it stands on both sides, and the "/" a supply
  // replaced is put back.
  if (supply) {
    scenelookup::SetLabel(*panel, "PanelDur/DurSlash", TextOrEmpty(m_ItemQty));
  } else {
    scenelookup::SetLabel(*panel, "PanelDur/MaxDur", TextOrEmpty(m_ItemDur));
    scenelookup::SetLabel(*panel, "PanelDur/NowDur", TextOrEmpty(m_ItemDur));
    scenelookup::SetLabel(*panel, "PanelDur/DurSlash", "/");
  }
  if (GameObject* block = scenelookup::Required(*panel, "Myinfo_itemblock_supply")) {
    // Only the worn kinds, rod to accessory, have a picture here.
    const std::string& parts = TextOrEmpty(m_ItemParts);
    // A single character from "0" to "8" passes; "9", "10" or an empty kind skips this switch but
    // still gets its icon below.
    if (parts.size() == 1 && parts[0] >= '0' && parts[0] <= '8')
      CMyShopManager::ActiveItemIcon(*block, m_ItemParts, "");
    GlobalFunc::SetIcon(block, id, "0");
  }
  SharedObject2& so = *SharedObject2::GetInstance();
  // Stored before the request, so the item is already known when its answer arrives.
  so.g_ShopItemID = id;
  so.g_ShopItemName = name;
  so.g_ShopItemGrade = grade;
  ShopPackets::SendShopItemDetailInfo(id, true);
}
