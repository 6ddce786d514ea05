#pragma once
// The my-info screen's three fight-skill level labels and the skill popup: the selected skill's
// effect and cool time now and at the next level, its enchant price, and the enchant button or
// the maximum-level notice. Drawn from the skill levels (SkillDataInfo) and the stored enchant
// price (SkillEnchantPrice); a label keeps what the last drawing wrote.
#include <string>

class cMyRoomPanel;

namespace skillpanel {

/// The highest skill level, shown as "MAX".
inline constexpr const char* kMaxLevel = "15";

/// The level labels, then, for the skill in SharedObject2::m_CurSkillName ("up", "lar" or
/// "down"), its effect panel and its price, and its group's scroll view back to the start. Any
/// other selected skill stops after the level labels.
void SetSkillInfo(cMyRoomPanel& panel);
/// The effect panel of `skillType`; nothing (logged once) for an unknown type.
void DrawEffect(cMyRoomPanel& panel, const std::string& skillType);
/// The price of the next enchant into all three skills' level labels, with the next-level labels
/// of `skillType`'s group and the enchant button shown; with `withPrice` false the next levels and
/// the price emptied and those hidden. Nothing (logged once) for an unknown type.
void DrawPrice(cMyRoomPanel& panel, const std::string& skillType, bool withPrice);

}  // namespace skillpanel
