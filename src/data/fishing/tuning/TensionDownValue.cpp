/*
 * Finds the decay factor for a line tension, using row texts and whole-number bounds kept in two
 * lists that share positions.
 */
#include "data/fishing/tuning/TensionDownValue.h"

#include "data/csv/GameTable.h"
#include "data/fishing/tuning/TuningDocument.h"
#include "platform/NetNumber.h"

void TensionDownValue::Start() { LoadRows(gametable::Read(m_TensionDownScript, kDocument)); }

void TensionDownValue::LoadRows(const CSVReader& table) {
  ResetForTests();
  tuning::ForEachDataRow(table, [](const CSVRow& c, std::size_t line) {
    rows_.push_back({c[0], c[1], c[2]});
    ranges_.push_back(
        {NumberCell(c[0], NumberCell::Kind::Whole, line), NumberCell(c[1], NumberCell::Kind::Whole, line)});
  });
}

engine::OptString TensionDownValue::GetTensionDownValueByCurrTension(std::string_view currTension) {
  const float tension = tuning::InputNumber(currTension, kDocument, "tension");
  // Rounding closes the gaps between whole-number ranges: with rows 0 to 10 and 11 to 20, a
  // tension of 10.4 becomes 10 and matches the first.
  const double t = engine::TryParseDouble(engine::FormatNumber(tension, "0")).value_or(0);
  if (const auto at = FirstHolding(ranges_, t, kDocument)) return rows_[*at].m_Value;
  return std::nullopt;
}

// Both lists must be emptied together, since a position found in ranges_ is used in rows_.
void TensionDownValue::ResetForTests() {
  rows_.clear();
  ranges_.clear();
}
