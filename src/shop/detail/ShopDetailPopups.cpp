/*
 * Fills the shop's product popup and its package popup from the product content in
 * shop.LShopDetail and the selection kept in SharedObject2. Stats take their own path: CopyStats
 * writes them into the shared CCharacterStatusInfo::Operand, and DrawStats then has
 * CCharacterStatusInfo draw them, so the copy must come before the drawing. The session flag
 * g_IsPackage decides which grid receives the stats and whether the product popup is opened at
 * all. The package popup is rebuilt on each call, with one row per item, and each row gets a
 * ClickPackageItem that holds the data of its item.
 */
#include "shop/detail/ShopDetailPopups.h"

#include "character/stats/CCharacterStatusInfo.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/interfaces/IUpgrade.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/CConvertKorean.h"
#include "data/items/LoadProdItemData.h"
#include "platform/Log.h"
#include "platform/Scenes.h"
#include "platform/UILayout.h"
#include "platform/UIWidgets.h"
#include "shop/detail/ClickPackageItem.h"
#include "shop/detail/ShopGlobalFunc.h"
#include "shop/scene/CMyShopManager.h"

using engine::GameObject;
using engine::TextOrEmpty;

namespace shopdetail {
namespace {

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

void Label(GameObject& root, std::string_view path, const std::string& text) {
  scenelookup::SetLabel(root, path, text);
}

void Shown(GameObject& root, std::string_view path, bool shown) { scenelookup::SetActive(root, path, shown); }

void Sprite(GameObject& root, std::string_view path, const std::string& sprite) {
  SetSprite(root, path, sprite);
}

// The durability row under `root`: a supply shows `count` alone, anything else `dur` / `dur`.
void DrawDurability(GameObject& root, bool supply, const std::string& count, const std::string& dur) {
  // Both outcomes set the visibility of the two numbers and the text of DurSlash, because the same
  // popup is filled again for the next product. After a supply with "20" in DurSlash, a rod of
  // durability 50 must get its "/" back to read 50 / 50.
  Shown(root, "PanelDur/MaxDur", !supply);
  Shown(root, "PanelDur/NowDur", !supply);
  if (supply) {
    Label(root, "PanelDur/DurSlash", count);
    return;
  }
  Label(root, "PanelDur/DurSlash", "/");
  Label(root, "PanelDur/MaxDur", dur);
  Label(root, "PanelDur/NowDur", dur);
}

// Cash or gold beside the price in the block `priceBlock` under `root`.
void DrawCurrency(GameObject& root, const std::string& priceBlock) {
  // Currency "0" is cash and any other text, the empty one included, counts as gold, so one of the
  // two icons is on and the other off.
  const bool cash = Session().g_Currency == "0";
  Shown(root, priceBlock + "/Sprite (icon_cash)", cash);
  Shown(root, priceBlock + "/Sprite (icon_gold)", !cash);
}

// A product without a description of its own shows the product's.
void CopyShopStats(const MyShopDetailInfo& info) {
  CopyStats(info);
  // This has to follow CopyStats, which has just written the missing description into the operand
  // and would otherwise overwrite the fallback.
  if (!info.Desc) CCharacterStatusInfo::Operand.m_ItemDesc = Session().g_SelectCouponDesc;
}

void DrawStats(CMyShopManager& shop) {
  // A package's item is drawn in the single-item panel's grid, a product on its own in the product
  // popup's grid. The name passed to Required follows the same choice, so that a failed lookup
  // names the right reference.
  const CMyShopManager::Ref& ref = Session().g_IsPackage ? shop.m_SingleItemGrid : shop.PackageDetailGrid;
  GameObject* grid =
      scenelookup::Required(ref, Session().g_IsPackage ? "m_SingleItemGrid" : "PackageDetailGrid");
  GameObject* stat = grid ? scenelookup::Required(*grid, "STAT") : nullptr;
  GameObject* text = grid ? scenelookup::Required(*grid, "TEXT") : nullptr;
  if (!stat || !text) return;
  CCharacterStatusInfo::InitDetailInfo(*stat, *text);
  CCharacterStatusInfo::ShowDetailInfo(*stat, *text);
}

void DrawGrowthButton(CMyShopManager& shop, GameObject& popup, const MyShopDetailInfo& row) {
  GameObject* button = scenelookup::Required(popup, "Button_maxupgrade");
  const bool grows = row.m_GrowOrEnchant == "G";
  // The button is switched before the early return, so a product that does not grow also hides the
  // button left on by the one shown before it.
  if (button) button->SetActive(grows);
  if (!grows) return;
  IUpgrade& upgrade = Subsystems::Get<IUpgrade>();
  if (button)
    upgrade.SetMaxGrowthButton(*button, TextOrEmpty(row.ItemId), TextOrEmpty(row.KName),
                               TextOrEmpty(row.Grade));
  // The single-item panel's button is readied for the package item shown there, not shown.
  GameObject* panel = shop.m_ItemDetailSingleItem.get();
  if (GameObject* single = panel ? scenelookup::Required(*panel, "Button_maxupgrade") : nullptr) {
    const SharedObject2& so = Session();
    upgrade.SetMaxGrowthButton(*single, so.g_ShopItemID, so.g_ShopItemName, so.g_ShopItemGrade);
  }
}

void Preview(const MyShopDetailInfo& row) {
  // Category "0" goes through the equipment preview and "5" to "7" through the costume preview.
  // Other categories, such as the supplies "1" to "3", load nothing and leave the character as it
  // is.
  const std::string& parts = TextOrEmpty(row.m_Parts);
  if (parts == "0") {
    ShopGlobalFunc::SetEquipItemPreViewInShop(TextOrEmpty(row.ItemId));
  } else if (parts == "5" || parts == "6" || parts == "7") {
    ShopGlobalFunc::SetCostumItemPreViewInShop(TextOrEmpty(row.ItemId), parts);
  }
}

// The frame of a package row: the grade's box, the normal one for any other grade.
std::string RowFrame(const engine::OptString& grade) {
  const std::string box = GlobalFunc::GetGradeIconByGrade(TextOrEmpty(grade));
  return box == "itembox_empty" ? "itembox_normal" : box;
}

void FillPackageRow(GameObject& row, const MyShopDetailInfo& item, bool tabLabels) {
  Label(row, "LabelItemName", TextOrEmpty(item.KName));
  Shown(row, "Label_num", tabLabels);
  Shown(row, "Label_text", tabLabels);
  // In a package row a supply's count comes from Qty, while ShowShopItemDetail passes MaxDur in
  // that place. Bait with Qty 30 therefore reads "30" here, and a rod with MaxDur 50 reads 50 /
  // 50.
  DrawDurability(row, IsSupply(item.m_Parts), TextOrEmpty(item.Qty), TextOrEmpty(item.MaxDur));
  Label(row, "LabelNowLv", TextOrEmpty(item.NeedLV));
  Sprite(row, "SpriteGrade", CMyShopManager::GradeName(TextOrEmpty(item.Grade)));
  // The row carries the item's fields itself, stats and description included, so that a press has
  // them at hand without searching the list for the item. A field added to the item detail has to
  // be added here as well.
  auto* click = row.AddComponent<ClickPackageItem>();
  click->m_ItemID = item.ItemId;
  click->m_ItemName = item.KName;
  click->m_ItemParts = item.m_Parts;
  click->m_ItemQty = item.Qty;
  click->m_ItemGrade = item.Grade;
  click->m_ItemReqLev = item.NeedLV;
  click->m_ItemDur = item.MaxDur;
  click->m_ItemAtk = item.Atk;
  click->m_ItemReelSpeed = item.m_ReelSpeed;
  click->m_ItemTensionRecovery = item.m_TensionRecovery;
  click->m_ItemFishTime = item.m_FishTime;
  click->m_ItemCriPer = item.CriPer;
  click->m_ItemGoldPer = item.GoldPer;
  click->m_ItemExpPer = item.ExpPer;
  click->m_ItemDesc = item.Desc;
  click->m_ItemGrowthOrEnchant = item.m_GrowOrEnchant;
  click->m_ItemAbility = item.m_Ability;
  Sprite(row, "Sprite (itembox_normal)", RowFrame(item.Grade));
  CMyShopManager::SetItemPartsName(row, item.m_Parts);
  GlobalFunc::SetIcon(&row, TextOrEmpty(item.ItemId), "0");
  CMyShopManager::ActiveItemIcon(row, item.m_Parts, "");
}

}  // namespace

// An empty category is no supply, so it takes the durability wording; ShowShopItemDetail hides
// that row again for such a product.
bool IsSupply(const engine::OptString& parts) { return parts == "1" || parts == "2" || parts == "3"; }

// The operand is one object shared by the popups of the shop, the level-up shop and the item
// information, so the last copy wins. Call this directly before drawing, and before
// ShownTotals::Add, which adds the operand to the totals.
void CopyStats(const MyShopDetailInfo& info) {
  SStatusInfo& o = CCharacterStatusInfo::Operand;
  o.Atk = info.Atk;
  o.m_ReelSpeed = info.m_ReelSpeed;
  o.m_TensionRecovery = info.m_TensionRecovery;
  o.m_FishTime = info.m_FishTime;
  o.Cri_Per = info.CriPer;
  o.Gold_Per = info.GoldPer;
  o.Exp_Per = info.ExpPer;
  o.m_Ability = info.m_Ability;
  o.m_ItemDesc = info.Desc;
}

void SetSprite(GameObject& root, std::string_view path, const std::string& sprite) {
  GameObject* obj = scenelookup::Required(root, path);
  if (auto* s = obj ? scenelookup::RequiredComponent<engine::UISprite>(*obj, "UISprite") : nullptr)
    s->spriteName = sprite;
}

void ShowShopItemDetail(CMyShopManager& shop, const MyShopDetailInfo& info) {
  GameObject* popup = scenelookup::Required(shop.PackageDetail, "PackageDetail");
  if (!popup) return;
  // The stats come from `info`, while name, grade, level and icon come from row 0 below. The copy
  // stands first because both DrawStats calls and m_ShownTotals.Add read the operand it fills.
  CopyShopStats(info);
  if (shop.LShopDetail.empty()) {
    // A list answer replaced the product's content in between: only its stats are known.
    engine::Log::Warning("shop detail: no product content to show; only the stats are drawn");
    DrawStats(shop);
    if (!Session().g_IsPackage) popup->SetActive(true);
    return;
  }
  // The empty check above is the precondition for front(). `row` refers into the list, so nothing
  // below may clear or refill LShopDetail while it is in use.
  const MyShopDetailInfo& row = shop.LShopDetail.front();
  GameObject* block = scenelookup::Required(*popup, "Myinfo_itemblock_supply");
  if (!block) return;
  CMyShopManager::ChildPicktureActiveFalse(*block);
  std::string name = TextOrEmpty(row.KName);
  // An enchant product is sold in a quantity, which is put into the name: KName "Stone" with Qty
  // "3" is shown as "Stone X 3".
  if (row.ItemId == "enchant") name += " X " + TextOrEmpty(row.Qty);
  Label(*block, "LabelItemName", name);
  Label(*block, "LabelNowLv", TextOrEmpty(row.NeedLV));
  Session().g_ItemReqLev = TextOrEmpty(row.NeedLV);
  Label(*popup, "Panelrare/Label_rare", CMyShopManager::GetGradeName(TextOrEmpty(row.Grade)));
  const bool supply = IsSupply(row.m_Parts);
  // Text 89 heads the row for a supply and 88 for anything that wears;
  // ShopGlobalFunc::SetItemDetailInfo uses the same pair.
  Label(*popup, "PanelDur/durname", CConvertKorean::GetText(supply ? "89" : "88"));
  DrawDurability(*popup, supply, TextOrEmpty(row.MaxDur), TextOrEmpty(row.MaxDur));
  // Switched on for each product, because an earlier one with an empty category may have left
  // these three hidden. The branch below hides them again when needed.
  Shown(*popup, "PanelDur", true);
  Shown(*popup, "Panelrare", true);
  Shown(*block, "LabelLv.", true);
  DrawGrowthButton(shop, *popup, row);
  DrawCurrency(*popup, "Buy_value");
  Label(*popup, "Buy_value/Label", GlobalFunc::LetMoneyTYPE(Session().SelectItemPrice));
  DrawStats(shop);
  // A product with an empty category has no durability, grade or level to show and does not enter
  // the totals. For the others, Add runs after DrawStats, so the product's stats are drawn before
  // the shared totals change.
  if (row.m_Parts != "") {
    shop.m_ShownTotals.Add();
  } else {
    Shown(*popup, "PanelDur", false);
    Shown(*popup, "Panelrare", false);
    Shown(*block, "LabelLv.", false);
  }
  GlobalFunc::SetIcon(block, TextOrEmpty(row.ItemId), "0");
  Preview(row);
  CMyShopManager::ActiveItemIcon(*block, row.m_Parts, "");
  Sprite(*block, "Panel/Box", GlobalFunc::GetGradeIconByGrade(TextOrEmpty(row.Grade)));
  Sprite(*block, "SpriteGrade", GlobalFunc::GetGradeDetailIconByGrade(TextOrEmpty(row.Grade)));
  // For a package's item the popup has been filled but stays as it was, since its stats went to
  // the single-item panel.
  if (!Session().g_IsPackage) popup->SetActive(true);
}

void ShowPackageDetailList(CMyShopManager& shop) {
  GameObject* popup = scenelookup::Required(shop.m_ItemDetailPakageItem, "m_ItemDetailPakageItem");
  GameObject* parent = scenelookup::Required(shop.m_PackageItemParent, "m_PackageItemParent");
  if (!popup || !parent) return;
  const SharedObject2& so = Session();
  popup->SetActive(true);
  Label(*popup, "Myinfo_itemblock_supply/Label_desc", so.g_SelectItemName);
  // The rows of the package shown before are removed first; without this the new rows would be
  // added behind them.
  engine::DestroyChildren(parent);
  parent->SetActive(false);
  parent->SetActive(true);
  const engine::Template tmpl = engine::LoadTemplate(kPackageRowTemplate);
  // A missing template costs only the rows: the error is reported, and the prices, the sale mark
  // and the package icon below are still drawn.
  if (!tmpl) {
    scenelookup::ErrorOnce(std::string("shop: no template ") + kPackageRowTemplate +
                           "; the package rows are not drawn");
  } else {
    // The tab is the same for the whole list, so the choice is made once, before the loop.
    const bool tabLabels = shop.eNowSelectPanel == CMyShopManager::MyRoomPanel::Costume ||
                           shop.eNowSelectPanel == CMyShopManager::MyRoomPanel::Skill;
    for (const MyShopDetailInfo& item : shop.LShopDetail) {
      GameObject* row = engine::Instantiate(tmpl, parent, TextOrEmpty(item.ItemId));
      // When one row cannot be created the loop ends, but the rows already built stay and the rest
      // of the popup is filled.
      if (!row) break;
      row->transform.SetLocalScale({1, 1, 1});
      row->transform.SetLocalPosition({0, 0, 0});
      FillPackageRow(*row, item, tabLabels);
    }
  }
  DrawCurrency(*popup, "Buy_value");
  DrawCurrency(*popup, "Buy_value_dis");
  // The two price blocks have different sources: Buy_value shows the cost before the discount from
  // the product table, and Buy_value_dis the price of the current selection in the session.
  const ProdItemData prod = LoadProdItemData::GetProdItemDataByProdID(TextOrEmpty(so.prod_id));
  Label(*popup, "Buy_value/Label", GlobalFunc::LetMoneyTYPE(TextOrEmpty(prod.m_ItemBeforeCost)));
  Label(*popup, "Buy_value_dis/Label", GlobalFunc::LetMoneyTYPE(so.SelectItemPrice));
  Sprite(*popup, "Panel_itemsale/icon_sale", TextOrEmpty(prod.m_IconSale));
  Label(*popup, "Panel_itemsale/Label_num", TextOrEmpty(prod.m_ItemSaleValue));
  Sprite(*popup, "Myinfo_itemblock_supply/ItemPackage", TextOrEmpty(prod.m_ItemIcon));
  // The rows were all placed at (0, 0, 0), so the grid lays them out once, after the last one
  // exists.
  if (auto* grid = parent->GetComponent<engine::UIGrid>()) grid->Reposition();
}

}  // namespace shopdetail
