#pragma once
// The three fight skills as the skill enchant shows them: id, button name, texts, icon and the
// my-info skill panel's labels of their value and cool time now and at the next level.
#include <string>
#include <string_view>

#include "inventory/myinfo/cMyRoomPanel.h"

namespace enchantskills {

struct Skill {
  const char* id;          ///< "skill_type" and SharedObject2::m_CurSkillName
  const char* button;      ///< the skill button's object name
  const char* nameText;    ///< UI text of the display name
  const char* effectText;  ///< UI text of the effect label
  const char* unitText;    ///< UI text of the unit label
  const char* icon;        ///< icon sprite
  cMyRoomPanel::Ref cMyRoomPanel::*value;
  cMyRoomPanel::Ref cMyRoomPanel::*coolTime;
  cMyRoomPanel::Ref cMyRoomPanel::*nextValue;
  cMyRoomPanel::Ref cMyRoomPanel::*nextCoolTime;
};

/// The skill `id`; null for any other id.
const Skill* ById(std::string_view id);
/// The skill whose button is called `button`; null for any other name.
const Skill* ByButton(std::string_view button);
/// The display name of `id`; "" for any other id.
std::string DisplayName(std::string_view id);
/// The icon sprite of `id`; "" for any other id.
std::string Icon(std::string_view id);

}  // namespace enchantskills
