/*
 * Narrows a row view without copying its cells, and tells whether the row holds any text.
 */
#include "data/csv/CSVRow.h"

#include <algorithm>
#include <cstddef>

bool CSVRow::blank() const {
  return std::all_of(stored_.begin(), stored_.end(), [](const std::string& cell) {
    // Carriage returns count as nothing, so the "\r" that a CRLF line end can leave still reads as
    // blank.
    return cell.find_first_not_of('\r') == std::string::npos;
  });
}

CSVRow CSVRow::first(int width) const {
  const int w = std::clamp(width, 0, width_);
  // The row may store fewer cells than w, and span::first must not be asked for more than the span
  // has.
  return CSVRow(stored_.first(std::min(stored_.size(), static_cast<std::size_t>(w))), w);
}
