#pragma once
// The cells of a parsed CSV table.
#include <string>
#include <vector>

#include "data/csv/CSVCell.h"
#include "data/csv/CSVRow.h"

class CSVReader;

/// A rectangular grid of cells. Rows keep only the cells they were given, so a ragged table
/// costs what its fields cost, not its widest line times its line count; a line's fields are
/// its row's first cells, so a cell is absent exactly when it lies past them.
class CSVGrid {
 public:
  CSVGrid() = default;

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  /// The cell; absent where no field filled it and outside the grid.
  CSVCell cell(int column, int row) const { return row_cells(row)[column]; }
  /// Cells 0 .. columns() - 1 of `row`; all absent outside the grid.
  CSVRow row_cells(int row) const {
    if (row < 0 || row >= rows_) return CSVRow({}, columns_);
    return CSVRow(cells_[static_cast<std::size_t>(row)], columns_);
  }

 private:
  friend class CSVReader;
  int columns_ = 0;
  int rows_ = 0;
  std::vector<std::vector<std::string>> cells_;  // by row, each only as long as it was filled
};
