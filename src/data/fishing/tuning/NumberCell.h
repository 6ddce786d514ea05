#pragma once
// A number cell of a tuning-table row, read once when the row is loaded. An absent cell reads 0,
// as the tables expect; text that holds no number reads 0 too and is logged the first time a
// lookup reads it, so a damaged table neither throws nor floods the log from per-frame lookups.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/OptString.h"

class NumberCell {
 public:
  enum class Kind {
    Real,   ///< a decimal number, read in single precision
    Whole,  ///< a whole number (int32); "1.5" holds none
  };

  NumberCell() = default;
  /// The cell of file row `row` (the header is row 0).
  NumberCell(const engine::OptString& text, Kind kind, std::size_t row);

  /// The value, 0 for an absent cell or one that holds no number. The latter is logged once,
  /// naming the table, the column and the row.
  double Read(std::string_view table, std::string_view column) const;
  /// Whether the cell holds text that is not a number.
  bool bad() const { return bad_; }

 private:
  double value_ = 0;
  std::size_t row_ = 0;
  bool bad_ = false;
  mutable bool reported_ = false;
  std::string badText_;
};
