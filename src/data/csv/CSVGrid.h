#pragma once
// The cells of a parsed CSV table.
#include <vector>

#include "data/csv/CSVRow.h"
#include "platform/OptString.h"

class CSVReader;

/// A rectangular grid of cells. Rows keep only the cells they were given, so a ragged table
/// costs what its fields cost, not its widest line times its line count.
class CSVGrid {
 public:
  CSVGrid() = default;
  /// `columns` x `rows` absent cells.
  CSVGrid(int columns, int rows);

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  /// The cell; absent where no value was set and outside the grid.
  const engine::OptString& cell(int column, int row) const;
  /// Sets one cell; a cell outside the grid is ignored.
  void set(int column, int row, engine::OptString value);
  /// Cells 0 .. columns() - 1 of `row`; all absent outside the grid.
  CSVRow row_cells(int row) const;

 private:
  friend class CSVReader;
  int columns_ = 0;
  int rows_ = 0;
  std::vector<std::vector<engine::OptString>> cells_;  // by row, each only as long as it was filled
};
