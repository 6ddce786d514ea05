#pragma once
// What the two lucky-cast tables share: the same three columns, and the chance of an item.
#include <string>

#include "data/csv/GameTable.h"
#include "platform/NetNumber.h"

namespace lucky {

/// The probability of `itemID` (0 when it has no row or no number).
template <class Rows>
int ProbabilityOf(const Rows& rows, const std::string& itemID) {
  const auto row = rows.Find(itemID);
  return row ? engine::TryParseInt32(engine::TextOrEmpty(row->m_Probability)).value_or(0) : 0;
}

/// Reloads `rows` from `document`.
template <class Rows>
void LoadLucky(CSVReader& reader, Rows& rows, const char* document) {
  rows.Clear();
  gametable::Read(reader, document);
  gametable::ForEachRow(reader, 1, [&rows](const CSVRow& c) { rows.Add({c[0], c[1], c[2]}); });
}

}  // namespace lucky
