#pragma once
// The my-info screen's five tabs as the tab bar "Panel_tap" shows them, by tab index
// (SharedObject2::m_MyRoomClickMenuIndex). The unselected object is the tab's button.
#include <array>

#include "character/ui/TabBar.h"

namespace myinfotabs {

using Tab = tabbar::Tab;

inline constexpr const char* kBar = "Panel_tap";

inline constexpr std::array<Tab, 5> kTabs = {{
    {"EquipSelect", "Sprite (txt_equipment_on)", "EquipNoSelect", "Sprite (txt_equipment_off)"},
    {"CostumeSelect", "Sprite (txt_cloth_on)", "CostumeNoSelect", "Sprite (txt_cloth_off)"},
    {"SkillSelect", "Sprite (txt_skill_on)", "SkillNoSelect", "Sprite (txt_skill_off)"},
    {"UseItemSelect", "Sprite (txt_supplies_on)", "UseItemNoSelect", "Sprite (txt_supplies_off)"},
    {"CouponSelect", "Sprite (txt_coupon_on)", "CouponNoSelect", "Sprite (txt_coupon_off)"},
}};

}  // namespace myinfotabs
