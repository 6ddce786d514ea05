#pragma once
// The two bound cells of a ranged tuning-table row ("gage_down", "perfecthold"), and the
// first-match scan over them: both bounds included, the earlier row winning where ranges overlap.
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "data/fishing/tuning/NumberCell.h"

struct NumberRange {
  NumberCell m_Min;
  NumberCell m_Max;

  bool Holds(double v, std::string_view table) const {
    return m_Min.Read(table, "m_Min") <= v && v <= m_Max.Read(table, "m_Max");
  }
};

/// The position of the first range that holds `v`, or nothing.
inline std::optional<std::size_t> FirstHolding(const std::vector<NumberRange>& ranges, double v,
                                               std::string_view table) {
  for (std::size_t i = 0; i < ranges.size(); ++i)
    if (ranges[i].Holds(v, table)) return i;
  return std::nullopt;
}
