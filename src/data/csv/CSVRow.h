#pragma once
// A view of one row of a CSV grid.
#include <span>
#include <string>

#include "data/csv/CSVCell.h"

/// One row of a grid seen `size()` cells wide; cells the row never got read as absent.
class CSVRow {
 public:
  CSVRow(std::span<const std::string> stored, int width) : stored_(stored), width_(width) {}
  int size() const { return width_; }
  /// The cell; absent past the row's own cells and outside 0 .. size() - 1.
  CSVCell operator[](int column) const {
    if (column < 0 || column >= width_ || static_cast<std::size_t>(column) >= stored_.size())
      return CSVCell();
    return CSVCell(&stored_[static_cast<std::size_t>(column)]);
  }
  /// The same row seen only `width` cells wide (at most size()).
  CSVRow first(int width) const;
  /// True when no cell holds a character: an empty line, such as the one after a table's last
  /// line break.
  bool blank() const;

 private:
  std::span<const std::string> stored_;
  int width_;
};
