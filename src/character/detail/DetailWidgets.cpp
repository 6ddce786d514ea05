#include "character/detail/DetailWidgets.h"

#include "character/ui/Widgets.h"
#include "core/globalfunc/GlobalFunc.h"
#include "platform/GameObject.h"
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

}  // namespace detailui
