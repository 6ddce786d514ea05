#pragma once
// The one reading rule of the growth answers' blocks (GrowItemRecords.h).
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "upgrade/growth/GrowItemRecords.h"

namespace growthblock {

/// The block `key` of `answer` by the reading rule; a block that is missing or not an object
/// reads as all empty, logged.
CurGrowItemData ReadCurrent(const nlohmann::json& answer, std::string_view key);
NextMaxGrowItemData ReadNextMax(const nlohmann::json& answer, std::string_view key);
GrowItemData ReadShop(const nlohmann::json& answer, std::string_view key);

/// "fish_move_jam" as kept: above the cap it becomes the cap's text ("100"); the cap itself and
/// less stay as received, and so does a value that is not a number (logged).
std::string CappedMoveJam(const std::string& text);

}  // namespace growthblock
