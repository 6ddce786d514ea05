#pragma once
// The answers that carry the player's stat block.
#include <nlohmann/json_fwd.hpp>

/// "stat_info_ok": applies the block at "stat_info" (CCharacterStatusInfo::ApplyStatBlock).
void RecvStatInfoOK(const nlohmann::json& res);
/// The combined answer's stat block, handed over as it stands.
void RecvStatInfoCommendOK(const nlohmann::json& statInfo);
