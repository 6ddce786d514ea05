/*
 * Holds the package shop's two lists, the packages and the content of the selected one, and builds
 * their rows. Data and rows are separate steps: clear with `InitList` or `InitItemDetailList`,
 * append the entries, then call the matching create method. New rows all sit at the grid's origin
 * until a layout such as `ResetItemListGrid` spreads them. The selection goes into
 * `SharedObject2`, where the buy popup reads it.
 */
#include "shop/package/PackageShopInfo.h"

#include "core/globalfunc/GlobalFunc.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "platform/UILayout.h"
#include "shop/detail/ShopDetailPopups.h"
#include "shop/detail/ShopGlobalFunc.h"
#include "shop/package/ClickPackageItemDetailInfo.h"
#include "shop/package/ClickPackageShopList.h"

using engine::GameObject;

namespace {

const char* CurrencySprite(const std::string& currency) {
  return currency == "0" ? "icon_cash" : "icon_gold";
}

// Gives null, with the error logged once, when the template is not loaded or yields no object.
GameObject* NewRow(const engine::Template& tmpl, GameObject& grid, const char* what) {
  GameObject* row = tmpl ? engine::Instantiate(tmpl, &grid) : nullptr;
  if (!row) {
    scenelookup::ErrorOnce(std::string("package shop: no template ") + what);
    return nullptr;
  }
  // Sets a known position and scale under the grid, whatever the template brought along.
  row->transform.SetLocalPosition({0, 0, 0});
  row->transform.SetLocalScale({1, 1, 1});
  return row;
}

// Does nothing when the grid is gone or has no `UIGrid`.
void Relayout(const engine::Weak<GameObject>& ref) {
  GameObject* grid = ref.get();
  if (auto* layout = grid ? grid->GetComponent<engine::UIGrid>() : nullptr) layout->Reposition();
}

}  // namespace

PackageShopInfo* PackageShopInfo::Find() {
  GameObject* root = GameObject::Find(kObjectName);
  return root ? root->GetComponent<PackageShopInfo>() : nullptr;
}

void PackageShopInfo::Start() { LoadParts(); }

// Fills in only what is still missing, so it can be called repeatedly. Both create methods call it
// too, and therefore do not depend on `Start` having run.
void PackageShopInfo::LoadParts() {
  if (!m_PackageItemListObj) m_PackageItemListObj = engine::LoadTemplate(kRowTemplate);
  if (!m_PackageItemDetailListObj) m_PackageItemDetailListObj = engine::LoadTemplate(kItemTemplate);
  if (!m_PackageItemNameObj.get()) m_PackageItemNameObj = scenelookup::Required(*gameObject(), kNameLabel);
}

// Empties the data and the rows of both lists, as the content shown belongs to a package of the
// old list.
void PackageShopInfo::InitList() {
  m_PackageItemList.clear();
  m_PackageItemDetailList.clear();
  if (GameObject* grid = m_PackageItemListParent.get()) engine::DestroyChildren(grid);
  if (GameObject* grid = m_PackageItemDetailListParent.get()) engine::DestroyChildren(grid);
}

// Clears the content alone and keeps the package rows, as needed when another package is selected.
void PackageShopInfo::InitItemDetailList() {
  m_PackageItemDetailList.clear();
  if (GameObject* grid = m_PackageItemDetailListParent.get()) engine::DestroyChildren(grid);
}

void PackageShopInfo::AddPackageItemListInfo(std::string prodId, std::string prodName, std::string currency,
                                             std::string price, std::string salePrice, std::string salePer,
                                             std::string reqLev, std::string itemGrade) {
  // Filled by position, and every member is a string: a swapped pair would still compile, so the
  // order must follow `PackageItemListInfo`.
  m_PackageItemList.push_back({std::move(prodId), std::move(prodName), std::move(currency), std::move(price),
                               std::move(salePrice), std::move(salePer), std::move(reqLev),
                               std::move(itemGrade)});
}

// Only stores the entry; its row appears with `CreateItemDetailInfo`. The order must follow
// `PackageItemDetailList`.
void PackageShopInfo::AddPackageITemDetailInfo(std::string itemId, std::string kName, std::string eName,
                                               std::string reqLev, std::string itemGrade, std::string qty) {
  m_PackageItemDetailList.push_back({std::move(itemId), std::move(kName), std::move(eName), std::move(reqLev),
                                     std::move(itemGrade), std::move(qty)});
}

// Adds a row for every stored package and removes none. Called twice for two packages without
// `InitList` between, it would leave four rows.
void PackageShopInfo::CreateItemList() {
  GameObject* grid = scenelookup::Required(m_PackageItemListParent, "m_PackageItemListParent");
  if (!grid) return;
  // Must come before the loop, which copies the name label into each row's click handler.
  LoadParts();
  for (std::size_t i = 0; i < m_PackageItemList.size(); ++i) {
    const PackageItemListInfo& p = m_PackageItemList[i];
    GameObject* row = NewRow(m_PackageItemListObj, *grid, kRowTemplate);
    // The next row would need the same template, so the loop ends instead of failing again for
    // each package.
    if (!row) break;
    row->SetName("PackageItetm_" + std::to_string(i));
    auto* click = row->AddComponent<ClickPackageShopList>();
    click->m_PackageID = p.m_ProdID;
    click->m_PenalName = row->name();
    // Lets a clicked row reach its neighbours to put out their highlights.
    click->m_PenalParent = grid;
    // The sale price, not `m_Price`, so that the row, the buy button and the confirmation agree.
    click->m_PackagePrice = p.m_SalePrice;
    click->m_BuyBtn = m_ButtonPackageBuy;
    click->m_PackageNameObj = m_PackageItemNameObj;
    click->m_PackageName = p.m_ProdName;
    click->m_Currency = p.m_Currency;
    click->m_ClickActive = scenelookup::Required(*row, "Package_List_Back_Active");

    shopdetail::SetSprite(*row, "Sprite (grade_normal)", GlobalFunc::GetGradeListGradeByGrade(p.m_ItemGrade));
    scenelookup::SetLabel(*row, "LabelItemName", p.m_ProdName);
    shopdetail::SetSprite(*row, "Sprite (icon_gold)", CurrencySprite(p.m_Currency));
    scenelookup::SetLabel(*row, "LabelNowLv", p.m_ReqLev);
    shopdetail::SetSprite(*row, "Sprite (itembox_normal)", GlobalFunc::GetGradeIconByGrade(p.m_ItemGrade));
    scenelookup::SetLabel(*row, "Label", p.m_SalePrice);
    scenelookup::SetLabel(*row, "Sale_Per", p.m_SalePer + "%");
    ShopGlobalFunc::SetPackageIconByPackageProdID(*row, p.m_ProdID);
  }
  // Every full build selects the first package again, whatever row was selected before.
  if (!m_PackageItemList.empty()) SelectFirstPackage();
}

// Needs a filled list, which the caller checks. Sets the button, the name and the shared selection
// as a click would, but lights no row and requests no content.
void PackageShopInfo::SelectFirstPackage() {
  const PackageItemListInfo& first = m_PackageItemList.front();
  if (GameObject* buy = scenelookup::Required(m_ButtonPackageBuy, "m_ButtonPackageBuy")) {
    shopdetail::SetSprite(*buy, "Sprite (icon_gold)", CurrencySprite(first.m_Currency));
    scenelookup::SetLabel(*buy, "Label_PackBuy_Money", first.m_SalePrice);
  }
  scenelookup::SetLabel(m_PackageItemNameObj, "m_PackageItemNameObj", first.m_ProdName);
  // Set even if the button or label is missing, so a selection exists before any row is clicked.
  SharedObject2& so = *SharedObject2::GetInstance();
  so.g_PackageName = first.m_ProdName;
  so.g_PackagePrice = first.m_SalePrice;
  so.g_PackageProdID = first.m_ProdID;
  so.g_PackageGrade = first.m_ItemGrade;
  so.g_Currency = first.m_Currency;
}

// Adds a row for each stored item without removing older ones, so `InitItemDetailList` belongs
// before a new content list is stored.
void PackageShopInfo::CreateItemDetailInfo() {
  GameObject* grid = scenelookup::Required(m_PackageItemDetailListParent, "m_PackageItemDetailListParent");
  if (!grid) return;
  LoadParts();
  // Hidden and shown again so that the grid takes the new rows from the start.
  grid->SetActive(false);
  grid->SetActive(true);
  for (const PackageItemDetailList& item : m_PackageItemDetailList) {
    GameObject* row = NewRow(m_PackageItemDetailListObj, *grid, kItemTemplate);
    if (!row) break;
    // The row keeps only the item id; a click uses it to ask for the stats.
    row->AddComponent<ClickPackageItemDetailInfo>()->m_ItemID = item.m_ItemID;
    scenelookup::SetLabel(*row, "LabelItemName", item.m_KName + " x " + item.m_Qty);
    shopdetail::SetSprite(*row, "Sprite (itembox_normal)", GlobalFunc::GetGradeIconByGrade(item.m_ItemGrade));
    // An empty quantity becomes "0" for the icon, while the label above takes the text as it is:
    // "3" gives a name ending in " x 3".
    GlobalFunc::SetIcon(row, item.m_ItemID, item.m_Qty.empty() ? "0" : item.m_Qty);
  }
}

// Shows the shop through its "Camera" child; the object itself stays as it is, and `Find` looks
// for that object.
void PackageShopInfo::OnCamera() { scenelookup::SetActive(*gameObject(), "Camera", true); }

// Call after the rows are created: it lays out both grids, and one that is missing does not stop
// the other.
void PackageShopInfo::ResetItemListGrid() {
  Relayout(m_PackageItemListParent);
  Relayout(m_PackageItemDetailListParent);
}
