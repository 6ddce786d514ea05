// Feeds arbitrary text to the CSV reader as a game-data table, and walks every row and cell
// the way the table loaders do.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/csv/CSVReader.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (engine::Log::SetConsoleEnabled(false), true);
  (void)quiet;
  CSVReader reader;
  reader.parse(std::string_view(reinterpret_cast<const char*>(data), size), false);
  std::size_t cells = 0;
  for (int y = 0; y < reader.row(); ++y) {
    const CSVRow row = reader.get_row_array(y);
    for (int x = 0; x < row.size(); ++x) cells += row[x] ? row[x]->size() : 0;
  }
  if (reader.row() > 0) (void)reader.find_value(0, reader.grid().cell(0, 0), 1);
  return cells == static_cast<std::size_t>(-1);
}
