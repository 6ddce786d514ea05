/*
 * Opens the skill enchant popup and fills it from three sources: the labels of the my-info skill
 * panel, the prices in SkillEnchantPrice and the skill selected in SharedObject2. The click also
 * records the asking scene, the skill's name and its icon in SharedObject2. The price values and
 * the selected skill must therefore be current before the click, as nothing is requested here.
 */
#include "upgrade/enchant/ClickSkillEnchant.h"

#include "core/records/SkillEnchantPrice.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/CConvertKorean.h"
#include "inventory/myinfo/cMyRoomPanel.h"
#include "platform/UIWidgets.h"
#include "upgrade/enchant/EnchantSkills.h"
#include "upgrade/enchant/EnchantWidgets.h"

using engine::GameObject;

namespace {

// A reference that is gone or an object without a label gives an empty text, so the popup shows a
// blank value.
std::string LabelText(const cMyRoomPanel::Ref& ref) {
  GameObject* obj = ref.get();
  auto* label = obj ? obj->GetComponent<engine::UILabel>() : nullptr;
  return label ? label->text : std::string();
}

// The selected skill's values from the my-info skill panel into the popup's two halves.
void FillSkillValues(GameObject& popup, const enchantskills::Skill& skill) {
  const cMyRoomPanel* panel = cMyRoomPanel::Find();
  if (!panel) return;
  const std::string effect = CConvertKorean::GetText(skill.effectText);
  const std::string unit = CConvertKorean::GetText(skill.unitText);
  if (GameObject* before = scenelookup::Required(popup, "BeforeSkill")) {
    // The skill record holds pointers to members of the panel, so the same code reads the right
    // label for whichever skill is selected.
    scenelookup::SetLabel(*before, "Labelvalue", LabelText(panel->*skill.value));
    scenelookup::SetLabel(*before, "LabelCoolTimeValue", LabelText(panel->*skill.coolTime));
    scenelookup::SetLabel(*before, "LabelEffect1_1", effect);
    scenelookup::SetLabel(*before, "Labelunit1_1", unit);
  }
  // The two halves are filled independently; if one is missing, the other still gets its values.
  if (GameObject* after = scenelookup::Required(popup, "AfterSkill")) {
    scenelookup::SetLabel(*after, "Labelunit2_1", unit);
    scenelookup::SetLabel(*after, "LabelEffect2_1", effect);
    scenelookup::SetLabel(*after, "Labelvalue2", LabelText(panel->*skill.nextValue));
    scenelookup::SetLabel(*after, "LabelCoolTimeValue2", LabelText(panel->*skill.nextCoolTime));
  }
}

// The holder is the first part of the path: "Panel_Item" leads to "Panel_Item/ItemSkill".
void ShowSkillIcon(GameObject& popup, const char* holder, const std::string& icon) {
  GameObject* skill = scenelookup::Required(popup, std::string(holder) + "/ItemSkill");
  if (!skill) return;
  skill->SetActive(true);
  if (auto* s = skill->GetComponent<engine::UISprite>()) s->spriteName = icon;
}

}  // namespace

// The path is fixed, so moving or renaming an object along it in the scene makes this return null.
ClickSkillEnchant* ClickSkillEnchant::InScene() {
  GameObject* button = scenelookup::Required("UI", "Camera/PanelpopupSkill/SkillPopup/Button_ench");
  return button ? scenelookup::RequiredComponent<ClickSkillEnchant>(*button, "ClickSkillEnchant") : nullptr;
}

void ClickSkillEnchant::OnClick() {
  if (_check_delayTime()) return;
  // Checked before any shared state changes, so a missing popup leaves the flags and the scene as
  // they were.
  GameObject* popup = scenelookup::Required(m_PopUpEnchant, "m_PopUpEnchant");
  if (!popup) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  popup->SetActive(true);
  so.m_ClickSkillEnchant = true;
  const enchantskills::Skill* skill = enchantskills::ById(so.m_CurSkillName);
  // For an unknown skill the value labels keep their former text, while the icon, price and name
  // steps below still run.
  if (skill) FillSkillValues(*popup, *skill);
  so.SendScene = eScene::SCENE_MYROOM_SKILL_ENCHANT;
  const std::string icon = enchantskills::Icon(so.m_CurSkillName);
  const std::string name = enchantskills::DisplayName(so.m_CurSkillName);
  ShowSkillIcon(*popup, "Panel_Item", icon);
  ShowSkillIcon(*popup, "Panel_Item_After", icon);
  scenelookup::SetLabel(*popup, "text_BeforeEnchant", SkillEnchantPrice::m_CurEnchantLev);
  scenelookup::SetLabel(*popup, "text_AfterEnchant", SkillEnchantPrice::m_NextEnchantLev);
  scenelookup::SetLabel(*popup, "text_Gold", SkillEnchantPrice::m_CostGold);
  scenelookup::SetLabel(*popup, "text_Coupon", SkillEnchantPrice::m_CostEnchantCoupon);
  // The bar starts empty each time the popup opens, whatever the previous enchant left in it.
  enchantui::SetBar(scenelookup::Required(*popup, "Progress Bar"), 0);
  scenelookup::SetLabel(*popup, "text_Item_name", name);
  scenelookup::SetLabel(*popup, "text_Item_name_next", name);
  // Name and icon are kept in the shared object, so they stay available after this click has
  // returned.
  so.g_EnchantSkillKorName = name;
  so.g_EnchantSkillIcon = icon;
  SetEnchantCuponCnt();
  // During the tutorial, opening the popup completes a step: the second hint goes off and the
  // third comes on.
  if (so.g_MyRoomSkillEnchantTutorial) {
    enchantui::TutorialStep("Camera/Anchor/Skill_Enchant/Enchant2", false);
    enchantui::TutorialStep("Camera/Anchor/Skill_Enchant/Enchant3", true);
  }
}

// Writes only the coupon count, so it can be called again to refresh that number without refilling
// the popup.
void ClickSkillEnchant::SetEnchantCuponCnt() {
  if (GameObject* popup = scenelookup::Required(m_PopUpEnchant, "m_PopUpEnchant"))
    scenelookup::SetLabel(*popup, "Panel_Mycoupon/Label_num", SkillEnchantPrice::m_CurEnchantCouponCnt);
}
