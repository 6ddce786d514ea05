/*
 * Turns a product row into a sort name and into the visible content of one block. FillBlock drives
 * the private helpers, which look up children by name and skip what the block lacks, so a missing
 * child costs one warning and not the whole block. The warnings go through one shared set that
 * lasts until ResetLog.
 */
#include "shop/list/ShopRows.h"

#include <array>
#include <set>

#include "data/items/LoadProdItemData.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/UIScrollView.h"
#include "platform/UIWidgets.h"
#include "shop/list/ShopItemBuyPopup.h"
#include "shop/list/ShopItemComp.h"
#include "shop/scene/CMyShopManager.h"

using engine::GameObject;
using engine::TextOrEmpty;

namespace shoprows {
namespace {

// The sprite names for one grade: the icon, the item box behind it and the dividing line.
struct GradeLook {
  const char* icon;
  const char* box;
  const char* line;
};

// The position in this table is the grade digit, so the order matters: grade "1" gives the legend
// sprites and grade "2" the rare ones.
constexpr std::array<GradeLook, 4> kGrades = {{
    {"icon_normal", "itembox_normal", "line_normal"},
    {"icon_legend", "itembox_legend", "line_legend"},
    {"icon_rare", "itembox_rare", "line_rare"},
    {"icon_unique", "itembox_unique", "line_unique"},
}};

std::set<std::string>& Logged() {
  static std::set<std::string> logged;
  return logged;
}

// insert reports true only for a text not yet in the set, so fifty blocks lacking the same child
// produce a single line in the log.
void WarnOnce(const std::string& text) {
  if (Logged().insert(text).second) engine::Log::Warning(text);
}

GameObject* Child(GameObject& block, const char* name) {
  GameObject* child = block.FindChild(name);
  if (!child) WarnOnce(std::string("shop list: a block has no \"") + name + "\"; skipped");
  return child;
}

void SetText(GameObject& block, const char* name, const std::string& text) {
  GameObject* obj = Child(block, name);
  if (auto* label = obj ? obj->GetComponent<engine::UILabel>() : nullptr) label->text = text;
}

void SetSprite(GameObject* obj, const std::string& sprite) {
  if (auto* s = obj ? obj->GetComponent<engine::UISprite>() : nullptr) s->spriteName = sprite;
}

void Show(GameObject* obj, bool shown) {
  if (obj) obj->SetActive(shown);
}

// A level read as a whole number; none for text that is not one (logged once per text).
std::optional<int> Level(const engine::OptString& level) {
  const std::string& text = TextOrEmpty(level);
  const auto whole = engine::TryParseInt32(text);
  if (!whole) WarnOnce("shop list: the required level \"" + text + "\" is not a whole number; drawn white");
  return whole;
}

void DrawLevel(GameObject& block, const engine::OptString& reqLev, int playerLevel) {
  Show(Child(block, "LabelLv."), true);
  Show(Child(block, "LabelNowLv"), true);
  // A required level of "0" is drawn as level 1 and in white, without looking at the player's
  // level.
  if (reqLev == "0") {
    SetText(block, "LabelLv.", "[ffffff]Lv.[-]");
    SetText(block, "LabelNowLv", "[ffffff]1[-]");
    return;
  }
  const std::optional<int> level = Level(reqLev);
  // Red needs a readable level above the player's: for a required "5", a level 4 player sees red
  // and a level 5 player white.
  const char* colour = level && playerLevel < *level ? "[FF0000]" : "[ffffff]";
  SetText(block, "LabelLv.", std::string(colour) + "Lv.[-]");
  SetText(block, "LabelNowLv", colour + TextOrEmpty(reqLev) + "[-]");
}

void DrawGrade(GameObject& block, const engine::OptString& grade) {
  GameObject* icon = Child(block, "Sprite (grade_normal)");
  Show(icon, true);
  // Grade "-1" changes the icon alone; the box and the line keep the sprites they already have.
  if (grade == "-1") {
    SetSprite(icon, "grade_normal");
    return;
  }
  const std::string& g = TextOrEmpty(grade);
  // Only a single digit from 0 to 3 selects its own entry. Texts such as "7", "12" or an empty one
  // fall back to entry 0, which keeps the index inside the table.
  const std::size_t index =
      g.size() == 1 && g[0] >= '0' && g[0] <= '3' ? static_cast<std::size_t>(g[0] - '0') : 0;
  const GradeLook& look = kGrades[index];
  SetSprite(icon, look.icon);
  SetSprite(Child(block, "Sprite (itembox_normal)"), look.box);
  GameObject* line = Child(block, "GradeLine");
  // Hidden and shown again, so the line's widget redraws with its new sprite.
  Show(line, false);
  Show(line, true);
  SetSprite(line, look.line);
}

}  // namespace

std::string SortKey(const MyShopListInfo& row) {
  if (row.m_Parts != "0" && row.m_Parts != "4") return TextOrEmpty(row.ProdId);
  const std::string& level = TextOrEmpty(row.m_ReqLev);
  const auto whole = engine::TryParseInt32(level);
  // Names compare as text, where "5" would come after "12"; the leading zero puts "05" first.
  // Level "12", category "4" and grade "1" give "1241".
  const std::string prefix = whole && *whole < 10 ? "0" : "";
  return prefix + level + TextOrEmpty(row.m_Parts) + TextOrEmpty(row.m_ItemGrade);
}

void FillBlock(GameObject& block, const MyShopListInfo& row, bool tabLabels, int playerLevel) {
  Show(Child(block, "Label_num"), tabLabels);
  Show(Child(block, "Label_text"), tabLabels);
  DrawLevel(block, row.m_ReqLev, playerLevel);
  DrawGrade(block, row.m_ItemGrade);
  // The block belongs to the list's clipping panel, not to one of its own.
  if (auto* panel = block.GetComponent<engine::UIPanel>()) engine::Destroy(panel);
  // Currency "0" gets the cash icon, and any other value gets the gold icon.
  SetSprite(Child(block, "Sprite (icon_gold)"), row.Currency == "0" ? "icon_cash" : "icon_gold");
  // The picture name and the popup's item id come from this product record, not from the list row.
  const ProdItemData prod = LoadProdItemData::GetProdItemDataByProdID(TextOrEmpty(row.ProdId));
  CMyShopManager::SetItemPartsName(block, row.m_Parts);
  CMyShopManager::ChildPicktureActiveFalse(block);
  CMyShopManager::ActiveItemIcon(block, row.m_Parts, TextOrEmpty(prod.m_ItemIcon));
  SetText(block, "LabelItemName", TextOrEmpty(row.ProdName));
  SetText(block, "Label", TextOrEmpty(row.Price));

  // Both components are added without looking for earlier ones, so FillBlock expects a block that
  // has not been filled before.
  auto* comp = block.AddComponent<ShopItemComp>();
  comp->ProdId = TextOrEmpty(row.ProdId);
  auto* popup = block.AddComponent<ShopItemBuyPopup>();
  popup->m_ItemDesc = TextOrEmpty(row.Desc);
  popup->m_ItemPriceType = TextOrEmpty(row.Currency);
  popup->m_ItemName = TextOrEmpty(row.ProdName);
  popup->m_ItemPrice = TextOrEmpty(row.Price);
  popup->m_ItemGrade = TextOrEmpty(row.m_ItemGrade);
  popup->m_ItemID = TextOrEmpty(prod.m_ProdID);
}

void ResetLog() { Logged().clear(); }

}  // namespace shoprows
