#pragma once
// What every game-data table loader shares: fetching its CSV document of the current language
// and reading cells out of its rows. The keyed tables skip the header row (all but "VibInfo")
// and fill their records by column position.
#include <string>
#include <string_view>

#include "core/util/FirstMatchIndex.h"
#include "data/csv/CSVReader.h"
#include "platform/OptString.h"

namespace gametable {

/// Parses the document `name` of the current document folder (LocalHelper::langIDX) with the
/// session's resource scheme into `reader`. A missing document is logged by the loader and
/// parses as an empty text.
CSVReader& Read(CSVReader& reader, const std::string& name);

/// The text with every two-character backslash-n turned into a line feed; absent stays absent.
std::string WithLineBreaks(std::string_view text);
engine::OptString WithLineBreaks(const engine::OptString& text);

/// Calls `fill` with the cells of rows `firstRow` .. reader.row() - 1.
template <class Fill>
void ForEachRow(const CSVReader& reader, int firstRow, Fill fill) {
  for (int y = firstRow; y < reader.row(); ++y) fill(reader.get_row_array(y));
}

/// The text member `member` of the first row for `key`, or "".
template <class Row>
std::string TextOf(const KeyedRows<Row, engine::OptString>& rows, const std::string& key,
                   engine::OptString Row::*member) {
  const auto row = rows.Find(key);
  return row ? engine::TextOrEmpty((*row).*member) : std::string();
}

}  // namespace gametable
