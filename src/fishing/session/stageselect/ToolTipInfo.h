#pragma once
// One stage tip of "StageTip": the map and stage it belongs to, a level, and its text.
#include <string>

struct ToolTipInfo {
  std::string idx;         ///< map id
  std::string idx2;        ///< stage number in the map
  std::string enterlevel;  ///< a level
  std::string text;        ///< backslash-n made a line break
};
