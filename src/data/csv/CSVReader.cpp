#include "data/csv/CSVReader.h"

#include <algorithm>
#include <string>

#include "platform/Log.h"

namespace {

constexpr std::size_t npos = std::string_view::npos;

bool IsFieldBreak(char c) {
  // Bytes above ',' (the bulk of any text) are never a break.
  return static_cast<unsigned char>(c) <= ',' && (c == ',' || c == '\r' || c == '\n');
}

// Where the quoted field opening at `open` closes, or npos when it is no quoted field.
// The field is one or more of (any character but a quote | a doubled quote) and then a
// quote, taken greedily. A lone quote after at least one such item closes it. Reaching the
// end instead gives back items until a quote can close: the first quote of the last pair
// (with something before it) does.
std::size_t QuotedFieldClose(std::string_view s, std::size_t open) {
  std::size_t last_pair = npos;
  std::size_t p = open + 1;
  for (;;) {
    const std::size_t q = s.find('"', p);
    if (q == npos) return last_pair;
    if (q + 1 < s.size() && s[q + 1] == '"') {
      if (q > open + 1) last_pair = q;
      p = q + 2;
      continue;
    }
    return q > open + 1 ? q : npos;
  }
}

// Calls emit(field) for each field of `line`, left to right. At each position, in order:
// a comma, CR or LF is an empty field; a quote may open a quoted field; anything else starts
// a plain run up to the next comma, CR or LF. A comma after a field belongs to it, so a
// line ending in a comma gets no empty field after it.
template <class Emit>
void ScanLine(std::string_view s, Emit&& emit) {
  const std::size_t n = s.size();
  std::size_t i = 0;
  while (i < n) {
    if (IsFieldBreak(s[i])) {
      emit(s.substr(i, 0));
      ++i;  // a comma is eaten with the field; a CR or LF matched nothing, so step over it
      continue;
    }
    std::size_t end = npos;
    if (s[i] == '"') {
      const std::size_t close = QuotedFieldClose(s, i);
      if (close != npos) {
        emit(s.substr(i + 1, close - i - 1));
        end = close + 1;
      }
    }
    if (end == npos) {
      end = i;
      while (end < n && !IsFieldBreak(s[end])) ++end;
      emit(s.substr(i, end - i));
    }
    i = (end < n && s[end] == ',') ? end + 1 : end;
  }
}

// Every pair of quotes becomes one, left to right, in quoted and plain fields alike;
// `q` is where the first pair starts.
std::string SingleQuotes(std::string_view field, std::size_t q) {
  std::string out;
  out.reserve(field.size());
  std::size_t from = 0;
  while (q != npos) {
    out.append(field, from, q + 1 - from);
    from = q + 2;
    q = field.find("\"\"", from);
  }
  out.append(field, from);
  return out;
}

}  // namespace

CSVReader& CSVReader::parse(std::string_view text_asset, bool debug) {
  _arr_grid = _split_csv_grid(text_asset);
  if (debug) debug_output_grid();
  return *this;
}

CSVRow CSVReader::get_row_array(int row) const {
  if (row < 0 || row >= _arr_grid.rows()) {
    engine::Log::Error("CSVReader: row " + std::to_string(row) + " is outside the table (" +
                       std::to_string(this->row()) + " rows)");
  }
  return _arr_grid.row_cells(row).first(column());
}

std::optional<CSVReader> CSVReader::find(int field_index, const engine::OptString& value) const {
  if (field_index < 0 || field_index >= _arr_grid.columns()) {
    engine::Log::Error("CSVReader: find in column " + std::to_string(field_index) + " outside the table (" +
                       std::to_string(column()) + " columns)");
    return std::nullopt;
  }
  std::vector<int> matches;
  for (int y = 0; y < row(); ++y) {
    if (_arr_grid.cell(field_index, y) == value) matches.push_back(y);
  }
  if (matches.empty()) return std::nullopt;
  CSVGrid found(_arr_grid.columns(), static_cast<int>(matches.size()) + 1);
  for (std::size_t i = 0; i < matches.size(); ++i) {
    const CSVRow src = get_row_array(matches[i]);
    for (int x = 0; x < column(); ++x) {
      if (src[x]) found.set(x, static_cast<int>(i), src[x]);
    }
  }
  return CSVReader(std::move(found));
}

engine::OptString CSVReader::find_value(int field_index, const engine::OptString& value, int field) const {
  const std::optional<CSVReader> found = find(field_index, value);
  if (!found) return std::nullopt;
  return found->grid().cell(field, 0);
}

void CSVReader::debug_output_grid() const {
  std::string text;
  for (int y = 0; y < row(); ++y) {
    const CSVRow cells = get_row_array(y);
    for (int x = 0; x < column(); ++x) {
      text += engine::TextOrEmpty(cells[x]);
      text += '|';
    }
    text += '\n';
  }
  engine::Log::Debug(text);
}

CSVGrid CSVReader::_split_csv_grid(std::string_view text) {
  CSVGrid grid;
  std::size_t widest = 0;
  std::size_t previous = 0;
  std::size_t start = 0;
  for (;;) {
    const std::size_t lf = text.find('\n', start);
    const std::string_view line = text.substr(start, lf == npos ? npos : lf - start);
    auto& cells = grid.cells_.emplace_back();
    cells.reserve(previous);  // rows of a table mostly share one width
    ScanLine(line, [&cells](std::string_view field) {
      const std::size_t pair = field.find("\"\"");
      if (pair == npos) {
        cells.emplace_back(std::in_place, field);
      } else {
        cells.emplace_back(SingleQuotes(field, pair));
      }
    });
    previous = cells.size();
    widest = std::max(widest, previous);
    if (lf == npos) break;
    start = lf + 1;
  }
  grid.cells_.emplace_back();  // the row past the last line, always empty
  grid.columns_ = static_cast<int>(widest) + 1;
  grid.rows_ = static_cast<int>(grid.cells_.size());
  return grid;
}

std::vector<std::string_view> CSVReader::_split_csv_line(std::string_view line) {
  std::vector<std::string_view> fields;
  ScanLine(line, [&fields](std::string_view field) { fields.push_back(field); });
  return fields;
}
