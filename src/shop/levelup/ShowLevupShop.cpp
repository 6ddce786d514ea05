/*
 * Draws the level-up shop from the two lists in LevUpShopDataInfo, which must be filled before the
 * drawing methods are called. ShowLevUpShop builds one panel per product and gives it a
 * ClickLeveShopPenal; a press there puts the prices into SharedObject2, from where
 * ShowLevShopDetail reads them back. ShowItemStats draws the stats separately, through the operand
 * shared with the other shop popups. If a needed scene object is missing, the drawing methods
 * return before changing anything.
 */
#include "shop/levelup/ShowLevupShop.h"

#include <string>

#include "character/stats/CCharacterStatusInfo.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/items/LoadProdItemData.h"
#include "platform/Scenes.h"
#include "platform/UILayout.h"
#include "platform/UIWidgets.h"
#include "shop/detail/ShopDetailPopups.h"
#include "shop/levelup/ClickLeveShopPenal.h"
#include "shop/levelup/LevUpShopDataInfo.h"

using engine::GameObject;

namespace {

constexpr const char* kStatGrid = "Window Root1/UIPanel (Clipped View)/UIGrid";

std::string CurrencySprite(const std::string& currency) {
  // Same rule as in the shop's popups: "0" is cash and anything else gold. Here a single sprite
  // object is given the fitting picture, so "Sprite (icon_gold)" can also show cash.
  return currency == "0" ? "icon_cash" : "icon_gold";
}

void FillPanel(GameObject& panel, const LevUpShopItemData& row, int index) {
  // The pictures are hidden before SetIcon runs, so that none enabled in the template stays
  // visible beside the product's own.
  ShowLevupShop::InitItemIconPenal(panel);
  const ProdItemData prod = LoadProdItemData::GetProdItemDataByProdID(row.m_ProdID);
  GlobalFunc::SetIcon(&panel, engine::TextOrEmpty(prod.m_ProdID), "0");
  auto* click = panel.AddComponent<ClickLeveShopPenal>();
  click->m_ProdID = row.m_ProdID;
  click->m_SalePer = row.m_SalePer;
  // m_SalePrice is the price after the discount and m_Price the one before it. A row with m_Price
  // "1000", m_SalePrice "800" and m_SalePer "20" reads 1000, 800 and "20%".
  click->m_AfterPrice = row.m_SalePrice;
  click->m_BeforPrice = row.m_Price;
  click->m_Currency = row.m_Currency;
  click->m_Grade = row.m_ItemGrade;
  click->m_Index = index;
  click->m_ProdName = row.m_ProdName;
  scenelookup::SetLabel(panel, "LabelNowLv", row.m_ReqLev);
  scenelookup::SetLabel(panel, "LabelItemName", row.m_ProdName);
  scenelookup::SetLabel(panel, "LabelDiscount", row.m_SalePer + "%");
  scenelookup::SetLabel(panel, "LabelBeforeGold", row.m_Price);
  scenelookup::SetLabel(panel, "LabelAfterGold", row.m_SalePrice);
  shopdetail::SetSprite(panel, "Sprite (itembox_normal)", GlobalFunc::GetGradeIconByGrade(row.m_ItemGrade));
  shopdetail::SetSprite(panel, "Sprite (grade_normal)",
                        GlobalFunc::GetGradeListGradeByGrade(row.m_ItemGrade));
  shopdetail::SetSprite(panel, "Sprite (icon_gold)", CurrencySprite(row.m_Currency));
}

}  // namespace

ShowLevupShop* ShowLevupShop::Find() {
  GameObject* manager = GameObject::Find("SceneManager");
  // Null when the scene has no SceneManager or that object lacks this component, so callers must
  // check the result.
  return manager ? manager->GetComponent<ShowLevupShop>() : nullptr;
}

void ShowLevupShop::OnLevelWasLoaded(int buildIndex) {
  (void)buildIndex;
  // The flag lives in the shared session and outlasts the scene, so each level load starts with it
  // cleared.
  SharedObject2::GetInstance()->m_LevUpShop = false;
}

void ShowLevupShop::ShowLevUpShop() {
  GameObject* overlay = scenelookup::Required(kOverlay);
  GameObject* grid = overlay ? scenelookup::Required(*overlay, kGrid) : nullptr;
  if (!grid) return;
  scenelookup::SetActive(*overlay, "Camera", true);
  // Old panels go first, so that calling this again after a new list does not show products twice.
  engine::DestroyChildren(grid);
  const engine::Template tmpl = engine::LoadTemplate(kPanelTemplate);
  // With no products on offer a missing template has no effect, so it is not reported.
  if (!tmpl && !LevUpShopDataInfo::LevUpShopItemList.empty())
    scenelookup::ErrorOnce(std::string("level-up shop: no template ") + kPanelTemplate +
                           "; no product is shown");
  int index = 0;
  for (const LevUpShopItemData& row : LevUpShopDataInfo::LevUpShopItemList) {
    // Without a template the first pass gives null and ends the loop. A failed instantiation does
    // the same but keeps the panels already built.
    GameObject* panel = tmpl ? engine::Instantiate(tmpl, grid, row.m_ProdID) : nullptr;
    if (!panel) break;
    panel->transform.SetLocalScale({1, 1, 1});
    panel->transform.SetLocalPosition({0, 0, 0});
    // The index counts from 0 in step with the list, as no row is skipped: the third product gets
    // 2, which a press later stores as m_LevShopIndex.
    FillPanel(*panel, row, index++);
  }
  if (auto* layout = grid->GetComponent<engine::UIGrid>()) layout->Reposition();
}

void ShowLevupShop::ShowLevShopDetail() {
  GameObject* overlay = scenelookup::Required(kOverlay);
  GameObject* popup = overlay ? scenelookup::Required(*overlay, kPopup) : nullptr;
  GameObject* block = popup ? scenelookup::Required(*popup, "Myinfo_itemblock_supply") : nullptr;
  GameObject* dur = popup ? scenelookup::Required(*popup, "PanelDur") : nullptr;
  // Checking these two is enough, because both stay null when the overlay or the popup is missing.
  if (!block || !dur) return;
  popup->SetActive(true);
  InitItemIconPenal(*block);
  InitDetailPopup(*popup);
  const SharedObject2& so = *SharedObject2::GetInstance();
  for (const LevShopItemDetailData& item : LevUpShopDataInfo::LevUpShopItemDetailList) {
    scenelookup::SetLabel(*block, "LabelNowLv", item.m_ReqLev);
    scenelookup::SetLabel(*block, "LabelItemName", item.m_KItemName);
    // Prices, discount and currency are not part of the item data; they come from the panel
    // pressed last, which ClickLeveShopPenal::OnClick stored in the session.
    scenelookup::SetLabel(*block, "Label_BeforeGold", so.m_BeforPrice);
    scenelookup::SetLabel(*block, "Label_AfterGold", so.m_AfterPrice);
    scenelookup::SetLabel(*block, "LabelDiscount", so.m_SalePer + "%");
    shopdetail::SetSprite(*block, "Panel/Box", GlobalFunc::GetGradeIconByGrade(item.m_ItemGrade));
    shopdetail::SetSprite(*block, "SpriteGrade", GlobalFunc::GetGradeDetailIconByGrade(item.m_ItemGrade));
    scenelookup::SetLabel(*popup, "Panelrare/Label_rare", GlobalFunc::GetGradeNameByGrade(item.m_ItemGrade));
    GlobalFunc::SetIcon(block, item.m_ItemID, "0");
    // The shop shows an unused item, so the maximum fills both numbers: "50" gives 50 and 50.
    scenelookup::SetLabel(*dur, "MaxDur", item.m_MaxDur);
    scenelookup::SetLabel(*dur, "NowDur", item.m_MaxDur);
    shopdetail::SetSprite(*block, "Sprite (icon_gold)", CurrencySprite(so.m_Currency));
  }
}

void ShowLevupShop::InitItemIconPenal(GameObject& penal) {
  // These eleven children do not include "ItemPackage", whose state is left as it is.
  for (const char* child : {"ItemAccessory", "ItemBait", "ItemCoupon", "ItemFishinggut", "ItemFloat",
                            "ItemGbait", "ItemHair", "ItemPants", "ItemRod", "ItemSkill", "ItemUpper"})
    scenelookup::SetActive(penal, child, false);
}

void ShowLevupShop::InitDetailPopup(GameObject& popup) {
  GameObject* stat = scenelookup::Required(popup, std::string(kStatGrid) + "/STAT");
  if (!stat) return;
  for (const LevShopItemDetailData& entry : LevUpShopDataInfo::LevUpShopItemDetailList)
    SetDetailInfo(*stat, entry);
}

void ShowLevupShop::SetDetailInfo(GameObject& statusObj, const LevShopItemDetailData& info) {
  (void)statusObj, (void)info;
}

void ShowLevupShop::ShowItemStats(const MyShopDetailInfo& info) {
  GameObject* overlay = scenelookup::Required(kOverlay);
  GameObject* popup = overlay ? scenelookup::Required(*overlay, kPopup) : nullptr;
  GameObject* stat = popup ? scenelookup::Required(*popup, std::string(kStatGrid) + "/STAT") : nullptr;
  GameObject* text = popup ? scenelookup::Required(*popup, std::string(kStatGrid) + "/TEXT") : nullptr;
  if (!stat || !text) return;
  // Copied only once both targets are found, so a failed lookup leaves the shared operand alone.
  // The two calls below must follow, as they get no stats of their own.
  shopdetail::CopyStats(info);
  CCharacterStatusInfo::InitDetailInfo(*stat, *text);
  CCharacterStatusInfo::ShowDetailInfo(*stat, *text);
}
