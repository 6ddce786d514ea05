#pragma once
// One cell of a CSV grid as its readers see it: the text, or absent (not ""). The grid keeps
// bare strings, a row holding only the cells its line filled, so a cell is a pointer to one of
// them or null; it reads like an optional text and converts to one where a record keeps it.
#include <optional>
#include <string>
#include <string_view>

#include "platform/OptString.h"

class CSVCell {
 public:
  /// An absent cell.
  CSVCell() = default;
  /// The cell holding `*text`; valid while the grid it comes from is unchanged.
  explicit CSVCell(const std::string* text) : text_(text) {}

  bool has_value() const { return text_ != nullptr; }
  explicit operator bool() const { return has_value(); }
  /// The text; only for a cell that has one.
  const std::string& operator*() const { return *text_; }
  const std::string* operator->() const { return text_; }
  /// The text, or "" when absent.
  const std::string& text() const { return text_ ? *text_ : Empty(); }

  /// A copy for a record (absent stays absent).
  operator engine::OptString() const {  // NOLINT(google-explicit-constructor): cells fill records
    return text_ ? engine::OptString(*text_) : engine::OptString();
  }

  friend bool operator==(const CSVCell& a, const CSVCell& b) {
    return a.text_ && b.text_ ? *a.text_ == *b.text_ : a.text_ == b.text_;
  }
  friend bool operator==(const CSVCell& a, const engine::OptString& b) {
    return a.text_ && b ? *a.text_ == *b : !a.text_ && !b;
  }
  friend bool operator==(const CSVCell& a, std::nullopt_t) { return !a.text_; }
  friend bool operator==(const CSVCell& a, std::string_view b) { return a.text_ && *a.text_ == b; }
  friend bool operator==(const CSVCell& a, const char* b) { return a == std::string_view(b); }

 private:
  static const std::string& Empty() {
    static const std::string empty;
    return empty;
  }

  const std::string* text_ = nullptr;
};
