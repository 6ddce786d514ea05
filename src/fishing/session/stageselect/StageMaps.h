#pragma once
// The world map's maps: the button that picks each, the level it opens from, and the stage
// window that shows its stages. One table for the map press, the world map's marks and the
// stage list's window.
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/popups/PopupObj.h"

class SelectStage;

namespace stagemaps {

struct MapRow {
  int map;                                            ///< map id
  std::string_view button;                            ///< the map button's object name
  int openFrom;                                       ///< lowest level that may enter
  engine::Weak<engine::GameObject> PopupObj::*popup;  ///< its stage window
};

inline constexpr int kAlwaysOpen = std::numeric_limits<int>::min();

inline constexpr std::array<MapRow, 7> kMaps = {{
    {1, "stage1", kAlwaysOpen, &PopupObj::popup1},
    {2, "stage2", 9, &PopupObj::popup7},
    {3, "stage3", 17, &PopupObj::popup13},
    {4, "stage4", 25, &PopupObj::popup19},
    {5, "stage5", 33, &PopupObj::popup25},
    {6, "stage6", 41, &PopupObj::popup31},
    {101, "stage101", 32, &PopupObj::popup101},
}};

/// The row of map `map`, or null.
const MapRow* ByMap(int map);
/// The row whose button is called `button`, or null.
const MapRow* ByButton(std::string_view button);

/// The player's level as the character's "lvl" text gives it; absent or not a whole number reads
/// 0, with a log line.
int PlayerLevel();

/// The world map on the shown "UI Root (2D)", or null (logged once).
SelectStage* WorldMap();

/// The whole-number value of `text`, or nothing.
std::optional<int> WholeNumber(const std::string& text);

}  // namespace stagemaps
