/*
 * Finds the stat rows and the description area in a popup's clipped grid and hands both to
 * CCharacterStatusInfo for drawing; if either is missing, nothing is drawn.
 */
#include "upgrade/growth/GrowthStats.h"

#include "core/ui/SceneLookup.h"
#include "platform/GameObject.h"

namespace growthstats {

StatList StatListOf(engine::GameObject& root) {
  engine::GameObject* grid = scenelookup::Required(root, "Window Root1/UIPanel (Clipped View)/UIGrid");
  if (!grid) return {};
  return {scenelookup::Required(*grid, "STAT"), scenelookup::Required(*grid, "TEXT")};
}

void ShowStats(engine::GameObject& root) {
  if (const StatList list = StatListOf(root)) CCharacterStatusInfo::ShowDetailInfo(*list.stat, *list.text);
}

}  // namespace growthstats
