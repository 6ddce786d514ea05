/*
 * Writes the texts and pictures of the enchant popups from values that other code has stored
 * beforehand. RecvEnchantCostOk fills the two stat lists and then calls SetItemState, which hides
 * the rows of both grids and shows again just those with a value. SetEnchantPopup and
 * SetSkillEnchantPopup fill the shared progress popup and are called by the ok handlers before it
 * is shown. Lookups that find nothing leave their part of the popup unfilled.
 */
#include "upgrade/enchant/EnchantInfo.h"

#include "core/globalfunc/GlobalFunc.h"
#include "core/records/SkillEnchantPrice.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/CConvertKorean.h"
#include "inventory/myinfo/cMyRoomPanel.h"
#include "platform/UIWidgets.h"
#include "upgrade/enchant/EnchantStats.h"
#include "upgrade/enchant/EnchantWidgets.h"

using engine::GameObject;

namespace {

constexpr const char* kBeforeGrid = "Panel_Stat_Before/Grid";
constexpr const char* kNextGrid = "Panel_Stat_Next/Grid";

EnchantInfo* InfoOf(const char* popup) {
  GameObject* obj = enchantui::Popup(popup);
  return obj ? scenelookup::RequiredComponent<EnchantInfo>(*obj, "EnchantInfo") : nullptr;
}

std::string Category() {
  const cMyRoomPanel* panel = cMyRoomPanel::Find();
  return panel ? panel->mSelectedCategory : std::string();
}

// InitItemState has hidden the rows beforehand, so a row that is not written here stays hidden
// instead of showing an earlier item's value.
void ShowLabel(GameObject& grid, const std::string& name, const std::string& text) {
  GameObject* row = scenelookup::Required(grid, name);
  if (!row) return;
  scenelookup::SetLabel(*row, text);
  row->SetActive(true);
}

// Position 2, for example, reads UI text "124".
std::string StatName(size_t position) {
  return CConvertKorean::GetText(std::to_string(enchantstats::kFirstStatText + static_cast<int>(position)));
}

// A list shorter than kStats yields "", which Value reads as 0, so the missing stat gets no row.
std::string At(const std::vector<std::string>& list, size_t i) { return i < list.size() ? list[i] : ""; }

}  // namespace

EnchantInfo* EnchantInfo::ItemPopup() { return InfoOf("popup_Enchant_Item"); }
EnchantInfo* EnchantInfo::SkillPopup() { return InfoOf("popup_Enchant"); }

void EnchantInfo::InitItemState() {
  for (const char* path : {kBeforeGrid, kNextGrid}) {
    GameObject* grid = scenelookup::Required(*gameObject(), path);
    if (!grid) continue;
    for (GameObject* child : grid->children()) child->SetActive(false);
  }
}

void EnchantInfo::SetItemState() {
  InitItemState();
  const SharedObject2& so = *SharedObject2::GetInstance();
  GameObject& popup = *gameObject();
  scenelookup::SetLabel(popup, "text_Item_name", engine::TextOrEmpty(so.m_SelectMyItemName));
  scenelookup::SetLabel(popup, "text_Item_nameAfter", engine::TextOrEmpty(so.m_SelectMyItemName));
  scenelookup::SetLabel(popup, "Panel_Mycoupon/Label_num", so.g_CurMyEnchantCuponCnt);
  GameObject* before = scenelookup::Required(popup, kBeforeGrid);
  GameObject* next = scenelookup::Required(popup, kNextGrid);
  if (!before || !next) return;
  // n and m number the rows of their own grid, so shown stats close up without gaps. With current
  // values 0, 5, 0 and next values 0, 6, 2, the before grid has the second stat in row 1; the next
  // grid has the second in row 1 with "( +20% )" and the third in row 2 with an empty gain.
  int n = 0;
  int m = 0;
  for (size_t p = 0; p < enchantstats::kStats.size(); ++p) {
    const std::string cur = At(m_CurStateList, p);
    const std::string nxt = At(m_NextStateList, p);
    const double curValue = enchantstats::Value(cur);
    const double nextValue = enchantstats::Value(nxt);
    // The rounded value decides only whether the row appears: 0.5 rounds to 0 and is left out, 0.6
    // rounds to 1 and is shown as the text "0.6" received.
    if (enchantstats::RoundHalfEven(curValue) >= 1) {
      const std::string row = std::to_string(++n);
      ShowLabel(*before, "Before_Stat_" + row, StatName(p));
      ShowLabel(*before, "Before_value_" + row, cur);
    }
    if (enchantstats::RoundHalfEven(nextValue) >= 1) {
      const std::string row = std::to_string(++m);
      ShowLabel(*next, "After_Stat_" + row, StatName(p));
      ShowLabel(*next, "After_value_" + row, nxt);
      ShowLabel(*next, "After_IncPer_" + row, enchantstats::GainLabel(curValue, nextValue));
    }
  }
}

void EnchantInfo::SetEnchantPopup() {
  GameObject* progress = enchantui::Popup("popup_Enchant_Progress");
  if (!progress) return;
  const SharedObject2& so = *SharedObject2::GetInstance();
  GameObject* after = AfterLv.get();
  // RecvEnchantCostOk wrote this label with its plus sign, so none is added here, unlike in
  // SetSkillEnchantPopup.
  auto* afterLabel = after ? after->GetComponent<engine::UILabel>() : nullptr;
  const std::string level = afterLabel ? afterLabel->text : std::string();
  scenelookup::SetLabel(*progress, "text_StageName",
                        level + " " + engine::TextOrEmpty(so.m_SelectMyItemName));
  scenelookup::SetLabel(*progress, "text", CConvertKorean::GetText("133"));
  GameObject* holder = scenelookup::Required(*progress, "Panel_Item");
  if (!holder) return;
  if (GameObject* frame = scenelookup::Required(*holder, "Sprite (itembox_normal)")) {
    if (auto* s = frame->GetComponent<engine::UISprite>())
      s->spriteName = GlobalFunc::GetGradeIconByGrade(engine::TextOrEmpty(so.g_SlecetMyItemGrade));
  }
  enchantui::ShowInHolder(*holder, Category(), engine::TextOrEmpty(so.SelectMyItemIcon));
}

void EnchantInfo::SetSkillEnchantPopup() {
  GameObject* progress = enchantui::Popup("popup_Enchant_Progress");
  if (!progress) return;
  const SharedObject2& so = *SharedObject2::GetInstance();
  scenelookup::SetLabel(*progress, "text_StageName",
                        "+" + SkillEnchantPrice::m_NextEnchantLev + " " + so.g_EnchantSkillKorName);
  scenelookup::SetLabel(*progress, "text", CConvertKorean::GetText("134"));
  if (GameObject* holder = scenelookup::Required(*progress, "Panel_Item"))
    enchantui::ShowInHolder(*holder, "9", so.g_EnchantSkillIcon);
}
