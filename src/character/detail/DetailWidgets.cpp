/*
 * Fills the widgets that the item detail popups have in common, skipping those the scene does not
 * hold. GrowthBar takes the growth texts from CMyItemDetailInfo's static members, so an answer has
 * to be stored there before it is called. The other helpers get their values as arguments.
 */
#include "character/detail/DetailWidgets.h"

#include "character/detail/MyItemDetailReplies.h"
#include "character/ui/Widgets.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/records/CMyItemDetailInfo.h"
#include "core/records/TotalInfo.h"
#include "platform/GameObject.h"
#include "platform/NetNumber.h"
#include "platform/UIControls.h"
#include "platform/UIWidgets.h"

using kitui::Part;
using kitui::SetText;
using kitui::Show;

namespace detailui {

void SetSprite(engine::GameObject* obj, const std::string& name) {
  if (!obj) return;
  if (auto* sprite = obj->GetComponent<engine::UISprite>()) {
    sprite->spriteName = name;
  } else {
    kitui::WarnOnce(obj->name() + ": no sprite; skipped");
  }
}

void SynthStar(engine::GameObject* star, const std::string& synthLevel) {
  if (!star) return;
  const bool shown = !synthLevel.empty() && synthLevel != "0";
  // The level becomes part of the sprite name: "3" gives "Icon_GlobalSynth3". A star that is
  // hidden keeps its last sprite.
  if (shown) SetSprite(star, "Icon_GlobalSynth" + synthLevel);
  Show(star, shown);
}

engine::GameObject* IngamePopupEq() {
  engine::GameObject* root = engine::GameObject::Find("UI Root (2D)");
  return root ? Part(*root, "Camera_ui/Anchor_Right/PanelpopupEq") : nullptr;
}

void IngameGrade(const std::string& grade, bool hideEmptyFrame) {
  engine::GameObject* p = IngamePopupEq();
  if (!p) return;
  engine::GameObject* block = Part(*p, "Myinfo_itemblock_equip");
  if (block) {
    engine::GameObject* frame = Part(*block, "SlicedSprite (bg_itemspace)");
    const std::string icon = GlobalFunc::GetGradeIconByGrade(grade);
    // The other branch has to show the frame again explicitly, since an earlier item without a
    // frame may have hidden it.
    if (hideEmptyFrame && icon == "itembox_empty") {
      Show(frame, false);
    } else {
      SetSprite(frame, icon);
      Show(frame, true);
      Show(Part(*block, "LabelLVFix"), true);
    }
    SetSprite(Part(*block, "SpriteGrade"), GlobalFunc::GetGradeDetailIconByGrade(grade));
  }
  engine::GameObject* rare = Part(*p, "Panelrare/Label_rare");
  Show(rare, true);
  SetText(rare, GlobalFunc::GetGradeNameByGrade(grade));
}

const TotalInfo* SummaryRow(const std::unordered_map<std::string, std::string>& positions,
                            const std::vector<TotalInfo>& rows, const std::string& id) {
  auto it = positions.find(id);
  // A position that is not a number becomes -1 and fails the range test below, as does "5" in a
  // list of five rows.
  const int index = it == positions.end() ? 0 : engine::TryParseInt32(it->second).value_or(-1);
  if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) {
    kitui::WarnOnce("the item tables have no row for \"" + id + "\"; its name and icon are not shown");
    return nullptr;
  }
  return &rows[static_cast<std::size_t>(index)];
}

void GrowthBar(engine::GameObject* button, int curExp, int curMaxExp) {
  using D = CMyItemDetailInfo;
  if (!button) return;
  if (D::m_GrowOrEncht != "G") {
    Show(button, false);
    return;
  }
  Show(button, true);
  SetText(Part(*button, "Label_num"), D::m_Growth);
  engine::GameObject* barObj = Part(*button, "Progress Bar");
  auto* bar = barObj ? barObj->GetComponent<engine::UIProgressBar>() : nullptr;
  engine::GameObject* label = barObj ? Part(*barObj, "Label_num") : nullptr;
  // The highest growth is recognised by comparing texts. The experience is not used there, so a
  // caller may pass 0 for both values.
  if (D::m_Growth == D::m_MaxGrowth) {
    if (bar) bar->SetValue(1);
    SetText(label, "100");
    return;
  }
  // With 50 of 200 the bar gets 0.25 and the label "25". A maximum of 0 is caught first, because
  // the division would not give a usable ratio.
  const float ratio = curMaxExp == 0 ? 0.0f : static_cast<float>(curExp) / static_cast<float>(curMaxExp);
  if (bar) bar->SetValue(ratio);
  SetText(label, std::to_string(GrowthPercent(curExp, curMaxExp)));
}

}  // namespace detailui
