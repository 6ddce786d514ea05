/*
 * Shows the bait products as blocks and fills the buy popup. The list answer clears and refills
 * m_AutoBaitList and then calls CreateAutoBait, which gives each block its own click component
 * with the product's data. A click copies that data to SharedObject2, and ShowBuyPopUp reads it
 * there once the content answer arrives.
 */
#include "shop/autobait/CreateAutoBaitShop.h"

#include "character/basic/CharacterInfoEx.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "platform/NetNumber.h"
#include "platform/UILayout.h"
#include "platform/UIWidgets.h"
#include "shop/autobait/ClickAutoBaitPenal.h"
#include "shop/list/ShopRows.h"

using engine::GameObject;
using engine::TextOrEmpty;

namespace {

void SetSprite(GameObject& root, std::string_view path, const std::string& sprite) {
  GameObject* obj = scenelookup::Required(root, path);
  if (auto* s = obj ? scenelookup::RequiredComponent<engine::UISprite>(*obj, "UISprite") : nullptr)
    s->spriteName = sprite;
}

// Gives no value for missing text or text that is not a whole number.
std::optional<int> Whole(const engine::OptString& text) { return engine::TryParseInt32(TextOrEmpty(text)); }

void FillBlock(GameObject& block, const MyShopListInfo& row, const engine::OptString& playerLevel) {
  scenelookup::SetActive(block, "LabelParts", false);
  scenelookup::SetLabel(block, "LabelItemName", TextOrEmpty(row.ProdName));
  scenelookup::SetLabel(block, "Label", TextOrEmpty(row.Price));
  // Only "0" shows the cash icon; other currency texts show gold.
  SetSprite(block, "Sprite (icon_gold)", row.Currency == "0" ? "icon_cash" : "icon_gold");
  const auto player = Whole(playerLevel);
  const auto needed = Whole(row.m_ReqLev);
  // Red needs both levels to be known and the player's to be lower: level 9 against 10 is red, 10
  // against 10 is blue. A level that cannot be read also gives blue.
  const char* colour = player && needed && *player < *needed ? "[FF0000]" : "[3DB7CC]";
  scenelookup::SetLabel(block, "LabelLv.", std::string(colour) + "Lv.[-]");
  scenelookup::SetLabel(block, "LabelNowLv", colour + TextOrEmpty(row.m_ReqLev) + "[-]");
  SetSprite(block, "Sprite (grade_normal)",
            GlobalFunc::GetGradeListGradeByGrade(TextOrEmpty(row.m_ItemGrade)));
  SetSprite(block, "Sprite (itembox_normal)", GlobalFunc::GetGradeIconByGrade(TextOrEmpty(row.m_ItemGrade)));
  GlobalFunc::SetIcon(&block, TextOrEmpty(row.ProdId), "0");
  auto* click = block.AddComponent<ClickAutoBaitPenal>();
  // The block keeps copies, so a click does not depend on the list, which the next answer clears.
  click->m_ProdID = TextOrEmpty(row.ProdId);
  click->m_Price = TextOrEmpty(row.Price);
  click->m_Currency = TextOrEmpty(row.Currency);
  click->m_ItemName = TextOrEmpty(row.ProdName);
  click->m_ItemGrade = TextOrEmpty(row.m_ItemGrade);
  click->m_ItemReqLev = TextOrEmpty(row.m_ReqLev);
}

}  // namespace

CreateAutoBaitShop* CreateAutoBaitShop::Find() {
  GameObject* shop = GameObject::Find(kObjectName);
  return shop ? shop->GetComponent<CreateAutoBaitShop>() : nullptr;
}

void CreateAutoBaitShop::Start() { m_AutoBaitRes = engine::LoadTemplate(shoprows::kBlockTemplate); }

void CreateAutoBaitShop::CreateAutoBait() {
  GameObject* grid = scenelookup::Required(m_ShopGride, "m_ShopGride");
  if (!grid) return;
  // The old blocks go before new ones are added; otherwise each list would pile up under the last.
  engine::DestroyChildren(grid);
  // Covers a list that arrives before Start has run, or a first load that gave nothing.
  if (!m_AutoBaitRes) m_AutoBaitRes = engine::LoadTemplate(shoprows::kBlockTemplate);
  const CharacterInfoEx* character = CharacterInfoEx::Find();
  const engine::OptString level = character ? character->lvl : engine::OptString();
  for (const MyShopListInfo& row : m_AutoBaitList) {
    GameObject* block = m_AutoBaitRes ? engine::Instantiate(m_AutoBaitRes, grid) : nullptr;
    if (!block) {
      scenelookup::ErrorOnce(std::string("auto-bait shop: no template ") + shoprows::kBlockTemplate);
      // The remaining rows use the same template, so trying them would be pointless. The layout
      // and the camera below are still handled.
      break;
    }
    block->transform.SetLocalPosition({0, 0, 0});
    block->transform.SetLocalScale({1, 1, 1});
    FillBlock(*block, row, level);
  }
  // The layout runs after the loop because the blocks were all placed at the origin.
  if (auto* layout = grid->GetComponent<engine::UIGrid>()) layout->Reposition();
  SharedObject2::GetInstance()->ResetGrid(grid);
  scenelookup::SetActive(m_ShopCamera, "m_ShopCamera", true);
}

// Uses only what the last click stored, so it must follow ClickAutoBaitPenal::OnClick.
void CreateAutoBaitShop::ShowBuyPopUp() {
  GameObject* popup = scenelookup::Required("Popup_Item_Info", "Camera/Anchor/Panel_Package_popup3");
  if (!popup) return;
  const SharedObject2& so = *SharedObject2::GetInstance();
  const bool cash = so.g_AutoBaitShopCurrency == "0";
  scenelookup::SetActive(*popup, "Buy_value/Sprite (icon_cash)", cash);
  scenelookup::SetActive(*popup, "Buy_value/Sprite (icon_gold)", !cash);
  scenelookup::SetLabel(*popup, "Buy_value/Label", so.g_AutoBaitShopPrice);
  GlobalFunc::SetIcon(scenelookup::Required(*popup, "Myinfo_itemblock_supply"), so.g_AutoBaitShopProdID, "0");
  scenelookup::SetActive(*popup, "Myinfo_itemblock_supply/ItemBait", true);
  scenelookup::SetActive(*popup, "Button_buy", true);
  scenelookup::SetActive(*popup, "Buy_value", true);
}
