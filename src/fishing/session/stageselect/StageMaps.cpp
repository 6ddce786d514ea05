/*
 * Looks up rows of the fixed map table and reads the player's level and the world map from the
 * scene. Returned rows point into the constant table, so they stay valid and are not to be freed.
 */
#include "fishing/session/stageselect/StageMaps.h"

#include "character/basic/CharacterInfoEx.h"
#include "core/ui/SceneLookup.h"
#include "fishing/session/stageselect/SelectStage.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"

namespace stagemaps {

const MapRow* ByMap(int map) {
  for (const MapRow& row : kMaps)
    if (row.map == map) return &row;
  return nullptr;
}

const MapRow* ByButton(std::string_view button) {
  for (const MapRow& row : kMaps)
    if (row.button == button) return &row;
  return nullptr;
}

// A level text of "12" reaches map 2, open from 9, but not map 3, open from 17; the fallback 0
// still enters map 1.
int PlayerLevel() {
  const CharacterInfoEx* info = CharacterInfoEx::Find();
  const std::string text = info && info->lvl ? *info->lvl : std::string();
  if (std::optional<int> level = WholeNumber(text)) return *level;
  engine::Log::Warning("stage select: the player's level \"" + text + "\" is no whole number; read as 0");
  return 0;
}

SelectStage* WorldMap() {
  engine::GameObject* root = scenelookup::Required("UI Root (2D)");
  SelectStage* map = root ? root->GetComponent<SelectStage>() : nullptr;
  // Covers only a root that lacks the component; a missing root is left to Required.
  if (root && !map) scenelookup::ErrorOnce("no world map (SelectStage) on \"UI Root (2D)\"");
  return map;
}

std::optional<int> WholeNumber(const std::string& text) { return engine::TryParseInt32(text); }

}  // namespace stagemaps
