#pragma once
// The 27-key stat block as one table: each key's field in the player's sheet and in the gap
// record, and its row of the status panel ("Panel_info"). Readers walk the table instead of
// naming the keys again.
#include <array>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "character/stats/SStatusInfo.h"
#include "character/stats/StatGapInfo.h"

/// How a stat's value reads on the status panel.
enum class StatText {
  Plain,    ///< the number alone: "13"
  Percent,  ///< "+13%"
  Bonus,    ///< "+13"
};

struct StatKey {
  std::string_view key;                   ///< member of the wire block
  engine::OptString SStatusInfo::*total;  ///< field of CCharacterStatusInfo::Total
  engine::OptString StatGapInfo::*gap;    ///< field "stat_diff" fills and the gap label shows
  std::string_view label;                 ///< "Info_Scroll/Label_<label>_value" / "_revision"
  StatText text;
  std::string_view gapSuffix;  ///< what follows the gap number
};

/// The 27 keys, in the declared order of the wire record.
const std::array<StatKey, 27>& StatKeys();

/// Paths below "Panel_info" of a stat's value and gap labels.
std::string StatValueLabel(const StatKey& k);
std::string StatGapLabel(const StatKey& k);

/// A stat text as a number: a single-precision decimal, 0 when absent. Throws
/// engine::FormatError for text that is not a number.
float StatNumber(const engine::OptString& text);
/// A number as the stat displays write it: "{0:0}", halves away from zero, never "-0".
std::string StatWhole(float value);
