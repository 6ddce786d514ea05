/*
 * Parses a cell once at construction and keeps the outcome, so later reads just return the stored
 * number.
 */
#include "data/fishing/tuning/NumberCell.h"

#include "platform/Log.h"
#include "platform/NetNumber.h"

NumberCell::NumberCell(const engine::OptString& text, Kind kind, std::size_t row) : row_(row) {
  // bad_ stays false here, so an absent cell reads 0 without a warning.
  if (!text) return;
  if (kind == Kind::Whole) {
    if (const auto v = engine::TryParseInt32(*text)) {
      value_ = *v;
      return;
    }
  } else if (const auto v = engine::TryParseFloat(*text)) {
    value_ = *v;
    return;
  }
  bad_ = true;
  badText_ = *text;
}

double NumberCell::Read(std::string_view table, std::string_view column) const {
  // reported_ is mutable because lookups read cells through const tables.
  if (bad_ && !reported_) {
    reported_ = true;
    engine::Log::Warning(std::string(table) + ": " + std::string(column) + " of row " + std::to_string(row_) +
                         " holds \"" + badText_ + "\", not a number; it reads as 0");
  }
  return value_;
}
