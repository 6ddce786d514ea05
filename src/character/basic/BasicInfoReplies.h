#pragma once
// The answers that carry the player's basic character values, and the fishing scene's combined
// answer that hands each of its blocks to the handler that owns it.
#include <nlohmann/json_fwd.hpp>

#include "core/records/eScene.h"

/// "basic_info_ok": stores the values of "char_info" and refreshes the screen that asked.
void RecvBasicInfoOK(const nlohmann::json& res);
/// The combined answer's basic block (already the "char_info" object), always for the fishing scene.
void RecvBasicInfoCommendOK(const nlohmann::json& charInfo);
/// "combined_ok": the stat, supply, equipment and basic blocks, in that order; `asked` is the
/// screen its request named.
void RecvIngameCommends(const nlohmann::json& res, eScene asked);
