#pragma once
// The shop's five tabs on the tab bar "Panel_tap", by tab value (the product list's "shop_ctg").
// The unselected object is the tab's button.
#include <array>

#include "character/ui/TabBar.h"

namespace shoptabs {

using Tab = tabbar::Tab;

inline constexpr const char* kBar = "Panel_tap";

inline constexpr std::array<Tab, 5> kTabs = {{
    {"EquipSelect", "Sprite (txt_equipment_on)", "EquipNoSelect", "Sprite (txt_equipment_off)"},
    {"UseItemSelect", "Sprite (txt_supplies_on)", "UseItemNoSelect", "Sprite (txt_supplies_off)"},
    {"CostumeSelect", "Sprite (txt_cloth_on)", "CostumeNoSelect", "Sprite (txt_cloth_off)"},
    {"SkillSelect", "Sprite (txt_skill_on)", "SkillNoSelect", "Sprite (txt_skill_off)"},
    {"CouponSelect", "Sprite (txt_coupon_on)", "CouponNoSelect", "Sprite (txt_coupon_off)"},
}};

/// Draws the bar with tab `value` selected: its selected object and on-caption shown, its button
/// and off-caption hidden, and the other way round for the other tabs.
void DrawBar(int value);

}  // namespace shoptabs
