#include "data/csv/CSVRow.h"

#include <algorithm>
#include <cstddef>

namespace {

const engine::OptString& Absent() {
  static const engine::OptString absent;
  return absent;
}

}  // namespace

const engine::OptString& CSVRow::operator[](int column) const {
  if (column < 0 || column >= width_ || static_cast<std::size_t>(column) >= stored_.size()) return Absent();
  return stored_[static_cast<std::size_t>(column)];
}

bool CSVRow::blank() const {
  return std::all_of(stored_.begin(), stored_.end(), [](const engine::OptString& cell) {
    return !cell || cell->find_first_not_of("\r") == std::string::npos;
  });
}

CSVRow CSVRow::first(int width) const {
  const int w = std::clamp(width, 0, width_);
  return CSVRow(stored_.first(std::min(stored_.size(), static_cast<std::size_t>(w))), w);
}
