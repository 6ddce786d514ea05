#pragma once
// The answers that carry the worn equipment and costumes. Each checks its block whole, stores
// it in equipSelectInfo, cosSelectInfo and ItemCount, redraws the screen that asked, and then
// carries a waiting cast on or has the character's worn parts reloaded.
#include <nlohmann/json_fwd.hpp>

#include "core/records/eScene.h"

/// "equip_info_ok": the block at "equip_info". `asked` is the screen its request named.
void RecvMyEquipOK(const nlohmann::json& res, eScene asked);
/// The combined answer's equipment block (its "equip_info" inside "equip_info"), for the screen
/// `asked`. It leaves the two synthesis levels as the last "equip_info_ok" left them.
void RecvMyEquipCommendOK(const nlohmann::json& equipInfo, eScene asked);
