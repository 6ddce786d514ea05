#pragma once
// What the item-table loaders share: a record filled field by field from the columns of one row,
// and the id maps fed from one column each.
#include <cstddef>
#include <string>

#include "core/state/SharedObject2.h"
#include "data/CSVReader.h"
#include "platform/OptString.h"

namespace itemtable {

/// One field of a record and the column it is read from.
template <class Record>
struct ColumnOf {
  engine::OptString Record::*field;
  int column;
};

/// A record with every listed field set from its column; a cell the row does not reach stays unset.
template <class Record, std::size_t N>
Record FromColumns(const CSVRow& cells, const ColumnOf<Record> (&map)[N]) {
  Record record;
  for (const ColumnOf<Record>& c : map) record.*c.field = cells[c.column];
  return record;
}

/// Feeds one id map: a present cell maps to the decimal text of `counter`, which then advances;
/// an absent cell adds nothing and leaves the counter. A repeated id takes the later value.
inline void FeedIdMap(SharedObject2::TextTable& map, const engine::OptString& cell, int& counter) {
  if (!cell) return;
  map[*cell] = std::to_string(counter);
  ++counter;
}

}  // namespace itemtable
