#pragma once
// The small pieces every aquarium row is drawn with: sprites, the rarity star and record grade,
// a fish's name and a tank type's background row.
#include <string>
#include <string_view>

#include "platform/GameObject.h"

struct AquaBackInfo;

namespace aquarows {

/// The sprite of the required child `path` of `row`; nothing (logged) when it is missing.
void SetSprite(engine::GameObject& row, std::string_view path, const std::string& sprite);
/// "icon_star_s_" + rarity, and the grade sprite of record grades "1" to "5" (others keep the template's).
void DrawStarAndGrade(engine::GameObject& row, const std::string& rarity, const std::string& grade);
/// The fish record's K name; empty without a record.
std::string KName(int fishId);
/// The first background row of the tank type; null when there is none.
const AquaBackInfo* BackgroundOf(const std::string& aquaId);

}  // namespace aquarows
