/*
 * Takes the player's stat block out of an answer and hands it on to the shared sheet.
 */
#include "character/stats/StatReplies.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "character/stats/CCharacterStatusInfo.h"

void RecvStatInfoOK(const nlohmann::json& res) {
  auto it = res.find("stat_info");
  // Thrown before anything is applied, so the sheet keeps its values.
  if (it == res.end()) throw std::runtime_error("stat_info_ok: no \"stat_info\"");
  RecvStatInfoCommendOK(*it);
}

void RecvStatInfoCommendOK(const nlohmann::json& statInfo) { CCharacterStatusInfo::ApplyStatBlock(statInfo); }
