/*
 * Runs the world map: Start looks up the arrows and zones, applies the level gates to the map
 * buttons and then shows the last used zone through SelectArrow. The lookups have to come first,
 * as SelectArrow works on the fields they fill. The zone is kept in SharedObject2::current_region,
 * outside this component, so a later Start can read it back.
 */
#include "fishing/session/stageselect/SelectStage.h"

#include <initializer_list>
#include <string>

#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "fishing/session/stageselect/StageMaps.h"
#include "platform/UIWidgets.h"

using engine::GameObject;

namespace {

void Show(GameObject* obj, bool shown) {
  if (obj) obj->SetActive(shown);
}

void SetSprite(GameObject* holder, std::string_view path, const char* sprite) {
  GameObject* obj = holder ? scenelookup::Required(*holder, path) : nullptr;
  auto* widget = obj ? obj->GetComponent<engine::UISprite>() : nullptr;
  if (obj && !widget) scenelookup::ErrorOnce("no sprite on " + obj->Path());
  if (widget) widget->spriteName = sprite;
}

}  // namespace

void SelectStage::Start() {
  GameObject* panel = scenelookup::Required(*gameObject(), "Camera/Anchor/Panel");
  if (panel) {
    BtnArrowLeft = scenelookup::Required(*panel, "Panel_Back/Sprite_arrow_left");
    BtnArrowRight = scenelookup::Required(*panel, "Panel_Back/Sprite_arrow_right");
    ZoneAsia = scenelookup::Required(*panel, "Panel_stage");
    ZoneAmerica = scenelookup::Required(*panel, "Panel_stage_world2");
    ZoneLabelSpace = scenelookup::Required(*panel, "Panel_Back/PanelScene");
    ZoneBackGround = scenelookup::Required(*panel, "Panel_Back");
  }
  MarkMaps(stagemaps::PlayerLevel());
  SelectArrow(SharedObject2::GetInstance()->current_region == 0);
}

void SelectStage::MarkMaps(int level) {
  auto markOnly = [this](int map, std::initializer_list<int> cleared) {
    Mark(map, true);
    for (int other : cleared) Mark(other, false);
  };
  // The gates run upwards and a later one moves the mark, so the highest gate passed wins: level
  // 20 opens maps 2 and 3 and leaves the mark on 3. Reordering the gates would change which map is
  // marked.
  if (level < 9) markOnly(1, {2, 3, 4});
  if (level >= 9) {
    Open(2, true);
    markOnly(2, {1, 3, 4});
  }
  if (level >= 17) {
    Open(3, true);
    markOnly(3, {1, 2, 4});
  }
  if (level >= 25) {
    Open(4, true);
    markOnly(4, {1, 2, 3});
  }
  // Map 101 stands apart: it is set both ways, closed below level 32, and no other gate clears its
  // mark, so at level 41 maps 6 and 101 are both marked.
  Open(101, level >= 32);
  Mark(101, level >= 32);
  if (level >= 33) {
    Open(5, true);
    markOnly(5, {1, 2, 3, 4});
  }
  if (level >= 41) {
    Open(6, true);
    markOnly(6, {1, 2, 3, 4, 5});
  }
}

void SelectStage::SelectArrow(bool _flagSelectArrow) {
  const bool first = _flagSelectArrow;
  Show(BtnArrowLeft.get(), !first);
  Show(BtnArrowRight.get(), first);
  Show(ZoneAsia.get(), first);
  Show(ZoneAmerica.get(), !first);
  SetSprite(ZoneBackGround.get(), "Sprite (stagebg)", first ? "Stage_bg_map" : "Stage_bg_map2");
  SetSprite(ZoneLabelSpace.get(), "Sprite (LabelSpace)", first ? "bg_maptitle_asia" : "bg_maptitle_america");
  // Stored as 0 for the first zone and 1 for the second; Start compares with 0 to reopen it.
  SharedObject2::GetInstance()->current_region = first ? 0 : 1;
}

GameObject* SelectStage::LaidOutButton(int map) const {
  // The field numbers step by six: map 2 is Map7 and map 6 is Map31, while 101 keeps its own
  // number.
  switch (map) {
    case 1:
      return Map1.get();
    case 2:
      return Map7.get();
    case 3:
      return Map13.get();
    case 4:
      return Map19.get();
    case 5:
      return Map25.get();
    case 6:
      return Map31.get();
    case 101:
      return Map101.get();
    default:
      return nullptr;
  }
}

GameObject* SelectStage::MapButton(int map) const {
  GameObject* button = LaidOutButton(map);
  if (!button) scenelookup::ErrorOnce("SelectStage: no button for map " + std::to_string(map));
  return button;
}

void SelectStage::Open(int map, bool open) {
  if (GameObject* button = MapButton(map)) {
    Show(scenelookup::Required(*button, "PanelEnter"), open);
    Show(scenelookup::Required(*button, "PanelNot"), !open);
  }
}

void SelectStage::Mark(int map, bool mark) {
  if (GameObject* button = MapButton(map))
    Show(scenelookup::Required(*button, "Sprite (icon_recomend)"), mark);
}
