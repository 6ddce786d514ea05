/*
 * Follows the centring list of a stage window and writes the matching tip: Awake hooks the list,
 * center notes the item's name, and RegionOfStage turns that name into a stage number.
 */
#include "fishing/session/stageselect/Tooltip.h"

#include "core/ui/SceneLookup.h"
#include "fishing/session/stageselect/ToolTipSpeech.h"
#include "platform/Log.h"

void Tooltip::Awake() {
  if (engine::UICenterOnChild* list = uiCenterOnChild.get()) {
    // The list may outlive this window's component.
    list->onCenter = [self = engine::Weak<Tooltip>(this)](engine::GameObject* item) {
      if (Tooltip* tip = self.get()) tip->center(item);
    };
  } else {
    scenelookup::ErrorOnce(gameObject()->Path() + ": no centring list for the stage tips");
  }
}

void Tooltip::center(engine::GameObject* centeredObject) {
  centerName = centeredObject ? centeredObject->name() : std::string();
  // Centring the same item again does no work; both names start empty, so a null item centred
  // first changes nothing either.
  if (centerName == prevStageName) return;
  prevStageName = centerName;
  RegionOfStage(numberRegion);
}

void Tooltip::RegionOfStage(int _numberRegion) {
  engine::GameObject* tip = NpcTip.get();
  if (!tip) {
    scenelookup::ErrorOnce(gameObject()->Path() + ": no tip label");
    return;
  }
  int stage = 0;
  // "Stage_Item" is 10 characters, so "Stage_Item3" has its digit at index 10 and gives stage 3.
  // "Stage_Item12" fails the length test, stage stays 0 and the label is emptied.
  if (centerName.size() == 11 && centerName.starts_with("Stage_Item") && centerName[10] >= '1' &&
      centerName[10] <= '4')
    stage = centerName[10] - '0';
  scenelookup::SetLabel(*tip, stage ? ToolTipSpeech::GetTooltipRegionStage(_numberRegion, stage) : "");
}
