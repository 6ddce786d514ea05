#pragma once
// How the fight's tuning tables fetch their documents and walk their rows.
#include <cstddef>
#include <string>
#include <string_view>

#include "data/csv/CSVReader.h"
#include "data/csv/GameTable.h"

namespace tuning {

/// Parses the document `name` of the current language into `reader`, as gametable::Read does,
/// when `name` is a plain file name. The per-fish tables take their names from the fish record,
/// which may come from a downloaded archive: any other name loads nothing (the reader is
/// emptied) and is logged once for the run. Returns whether the document was asked for.
bool ReadNamedDocument(CSVReader& reader, const std::string& name, std::string_view table);

/// Calls `fill(cells, row)` for every row after the header, in file order. A line that holds
/// no cell (the one after the last line break) is no row.
template <class Fill>
void ForEachDataRow(const CSVReader& reader, Fill fill) {
  for (int y = 1; y < reader.row(); ++y) {
    const CSVRow cells = reader.get_row_array(y);
    if (!cells.blank()) fill(cells, static_cast<std::size_t>(y));
  }
}

/// `text` read as a decimal number (single precision); text that holds none reads 0 and is
/// logged once, as `what` of `table`.
float InputNumber(std::string_view text, std::string_view table, std::string_view what);

/// Writes `text` as a warning the first time it is seen in the run.
void WarnOnce(std::string_view text);
/// Forgets what WarnOnce has written (tests).
void ResetForTests();

}  // namespace tuning
