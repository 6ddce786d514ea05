#pragma once
// The one reader of the game's comma-separated tables: the whole text becomes a grid of
// cells addressed by column and row, where a cell no field filled stays absent (not "").
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "data/csv/CSVCell.h"
#include "data/csv/CSVGrid.h"
#include "data/csv/CSVRow.h"
#include "platform/OptString.h"

class CSVReader {
 public:
  /// A reader without a grid: `row` and `column` are 0 until the first `parse`.
  CSVReader() = default;
  /// A reader over a ready grid (what `find` hands back).
  explicit CSVReader(CSVGrid grid) : _arr_grid(std::move(grid)) {}

  /// Replaces the grid with the cells of `text_asset`; with `debug` also logs the grid.
  CSVReader& parse(std::string_view text_asset, bool debug);

  /// The cells, first index the column, second the row.
  const CSVGrid& grid() const { return _arr_grid; }
  /// Number of lines of the parsed text.
  int row() const { return _arr_grid.rows() > 0 ? _arr_grid.rows() - 1 : 0; }
  /// Largest field count of any line.
  int column() const { return _arr_grid.columns() > 0 ? _arr_grid.columns() - 1 : 0; }

  /// Cells 0 .. column() - 1 of `row`, absent ones left absent; a view valid until the next
  /// `parse`. A row outside the grid logs an error and reads as all absent.
  CSVRow get_row_array(int row) const;

  /// The rows 0 .. row() - 1 whose cell in `field_index` equals `value` exactly (absent equals
  /// only absent), in text order, from row 0 of a new reader; nothing when no row matches.
  /// A column outside the grid logs an error and matches nothing.
  std::optional<CSVReader> find(int field_index, const engine::OptString& value) const;
  /// Cell `field` of the first row `find` returns; absent when nothing matches.
  engine::OptString find_value(int field_index, const engine::OptString& value, int field) const;

  /// Logs rows 0 .. row() - 1 in one debug entry, each cell followed by "|", each row by "\n".
  void debug_output_grid() const;

  /// The grid of a whole text: one row per line-feed-separated line plus one empty row, one
  /// column per field of the widest line plus one empty column; doubled quotes made single.
  static CSVGrid _split_csv_grid(std::string_view text);
  /// The fields of one line, as views into `line`; doubled quotes are still doubled.
  static std::vector<std::string_view> _split_csv_line(std::string_view line);

 private:
  CSVGrid _arr_grid;
};
