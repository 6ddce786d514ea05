/*
 * Holds the grade rows as two parallel lists, the cell texts and their parsed bounds, and grades a
 * hold value by the first range that contains it.
 */
#include "data/fishing/tuning/PerfectHold.h"

#include "data/csv/GameTable.h"
#include "data/fishing/tuning/TuningDocument.h"

void PerfectHold::Start() {
  // The lists are class-wide, so a second Start would otherwise append the rows again.
  ResetForTests();
  gametable::Read(m_PerfectHoldScript, kDocument);
  tuning::ForEachDataRow(m_PerfectHoldScript, [](const CSVRow& c, std::size_t line) {
    rows_.push_back({c[0], c[1], c[2], c[3], c[4]});
    // Pushed for every row, even with bad bounds, so positions match rows_.
    ranges_.push_back(
        {NumberCell(c[1], NumberCell::Kind::Real, line), NumberCell(c[2], NumberCell::Kind::Real, line)});
  });
}

PerfectDownValueType PerfectHold::GetPerfectHoldValueByCurrHoldValue(std::string_view currHoldValue) {
  const double v = tuning::InputNumber(currHoldValue, kDocument, "hold value");
  if (const auto at = FirstHolding(ranges_, v, kDocument)) {
    const PerfectHoldData& row = rows_[*at];
    return {row.m_DownValue, row.m_HoldType, row.m_CoolTime};
  }
  return {"0", "0", "0"};
}

void PerfectHold::ResetForTests() {
  rows_.clear();
  ranges_.clear();
}
