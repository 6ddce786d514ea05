/*
 * Turns a press on a stage item's button into a redraw, taking map and item number from the
 * MapStageInfo on the button's parent.
 */
#include "fishing/session/stageselect/StageItemFish.h"

#include <optional>
#include <string>

#include "fishing/session/stageselect/MapStageInfo.h"
#include "fishing/session/stageselect/MonsterFishCheck.h"
#include "fishing/session/stageselect/Stage.h"
#include "fishing/session/stageselect/StageMaps.h"
#include "platform/Log.h"

namespace stageitem {

void ShowFish(engine::GameObject& button, bool raid) {
  engine::GameObject* parent = button.parent();
  const MapStageInfo* info = parent ? parent->GetComponent<MapStageInfo>() : nullptr;
  if (!info) {
    engine::Log::Warning(button.Path() + ": no stage item above the button");
    return;
  }
  // Both numbers are kept as text; Map "2" with Stage "3" redraws the fourth item of map 2, since
  // ReCreateStageFish counts items from 0.
  const std::optional<int> map = stagemaps::WholeNumber(info->Map);
  const std::optional<int> item = stagemaps::WholeNumber(info->Stage);
  if (!map || !item) {
    engine::Log::Warning(button.Path() + ": map \"" + info->Map + "\" item \"" + info->Stage +
                         "\" are no numbers");
    return;
  }
  // The choice is stored before the redraw, and a missing MonsterFishCheck does not stop the
  // redraw.
  if (MonsterFishCheck* check = MonsterFishCheck::Find())
    if (bool* showsRaid = check->ShowsRaid(*item)) *showsRaid = raid;
  if (Stage* stage = Stage::Find()) stage->ReCreateStageFish(*map, *item, raid);
}

}  // namespace stageitem
