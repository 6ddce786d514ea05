#pragma once
// What the item-table loaders share: a record filled field by field from the columns of one row,
// and the id maps fed from one column each.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/state/SharedObject2.h"
#include "data/csv/CSVReader.h"
#include "data/csv/GameTable.h"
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

/// An id map and the column that feeds it.
struct IdMapColumn {
  SharedObject2::TextTable* map;
  int column;
};

/// Empties `list` and reads one record per data row of `document`, each map fed from its column
/// with a counter of its own that starts at 0. Empty lines are no rows.
template <class Record, std::size_t N>
void ReadRecords(CSVReader& reader, const std::string& document, std::vector<Record>& list,
                 const ColumnOf<Record> (&columns)[N], std::initializer_list<IdMapColumn> maps = {}) {
  list.clear();
  gametable::Read(reader, document);
  std::vector<int> counters(maps.size(), 0);
  gametable::ForEachRow(reader, 1, [&](const CSVRow& c) {
    if (c.blank()) return;
    std::size_t i = 0;
    for (const IdMapColumn& m : maps) FeedIdMap(*m.map, c[m.column], counters[i++]);
    list.push_back(FromColumns(c, columns));
  });
}

}  // namespace itemtable
