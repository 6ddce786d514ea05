/*
 * Keeps cells row by row, each row growing only as far as its highest column set.
 */
#include "data/csv/CSVGrid.h"

#include <algorithm>
#include <cstddef>
#include <utility>

// Negative sizes count as 0; `cells_` is sized from `rows_`, so `rows_` must stay declared before
// it.
CSVGrid::CSVGrid(int columns, int rows)
    : columns_(std::max(columns, 0)), rows_(std::max(rows, 0)), cells_(static_cast<std::size_t>(rows_)) {}

const engine::OptString& CSVGrid::cell(int column, int row) const {
  // Outside the grid the row reads as absent cells.
  return row_cells(row)[column];
}

void CSVGrid::set(int column, int row, engine::OptString value) {
  // Writes outside the grid are dropped; the grid never grows past its given size.
  if (column < 0 || column >= columns_ || row < 0 || row >= rows_) return;
  auto& cells = cells_[static_cast<std::size_t>(row)];
  if (cells.size() <= static_cast<std::size_t>(column)) cells.resize(static_cast<std::size_t>(column) + 1);
  cells[static_cast<std::size_t>(column)] = std::move(value);
}

CSVRow CSVGrid::row_cells(int row) const {
  if (row < 0 || row >= rows_) return CSVRow({}, columns_);
  return CSVRow(cells_[static_cast<std::size_t>(row)], columns_);
}
