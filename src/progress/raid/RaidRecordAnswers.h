#pragma once
// The answers around a raid's records and rewards: the record window, the reward claim and the
// stage screen's raid reward list.
#include <optional>
#include <string>

#include "platform/GameObject.h"

namespace raidrecordanswers {

/// Binds "super_raid_info_ok", "super_raid_reward_ok" and "raid_reward_list_ok".
void Bind();

/// Shows the row's grade mark "SpriteGrade" and, for "0".."3", sets its sprite; a missing grade
/// only shows it, any other leaves the template's sprite.
void SetItemGrade(engine::GameObject& penal, const std::optional<std::string>& grade);
/// Shows the row's "LabelParts" and, for a part "0".."10", sets its part name; a missing part
/// only shows it, any other leaves the template's text.
void SetItemPartsName(engine::GameObject& obj, const std::optional<std::string>& partsNum);

}  // namespace raidrecordanswers
