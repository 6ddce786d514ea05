#include "data/csv/CSVReader.h"

#include <algorithm>
#include <cstring>
#include <string>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/Log.h"

namespace {

constexpr std::size_t npos = std::string_view::npos;

bool IsFieldBreak(char c) {
  // Bytes above ',' (the bulk of any text) are never a break.
  return static_cast<unsigned char>(c) <= ',' && (c == ',' || c == '\r' || c == '\n');
}

bool IsStop(char c) { return IsFieldBreak(c) || c == '"'; }

// The first comma, CR, LF or quote at or after `i`, or `n`: sixteen bytes a step where the
// processor allows, as fast as memchr for one byte.
std::size_t NextStop(const char* s, std::size_t i, std::size_t n) {
#if defined(__SSE2__)
  const __m128i comma = _mm_set1_epi8(',');
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i quote = _mm_set1_epi8('"');
  for (; i + 16 <= n; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, comma), _mm_cmpeq_epi8(v, cr)),
                                     _mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, quote)));
    if (const int mask = _mm_movemask_epi8(hit)) return i + static_cast<std::size_t>(__builtin_ctz(mask));
  }
#endif
  while (i < n && !IsStop(s[i])) ++i;
  return i;
}

// Where the quoted field opening at `open` closes, or npos when it is no quoted field.
// The field is one or more of (any character but a quote | a doubled quote) and then a
// quote, taken greedily. A lone quote after at least one such item closes it. Reaching the
// end instead gives back items until a quote can close: the first quote of the last pair
// (with something before it) does. `first_pair` is where the first doubled quote starts.
std::size_t QuotedFieldClose(std::string_view s, std::size_t open, std::size_t& first_pair) {
  std::size_t last_pair = npos;
  std::size_t p = open + 1;
  first_pair = npos;
  for (;;) {
    const std::size_t q = s.find('"', p);
    if (q == npos) return last_pair;
    if (q + 1 < s.size() && s[q + 1] == '"') {
      if (q > open + 1) last_pair = q;
      if (first_pair == npos) first_pair = q;
      p = q + 2;
      continue;
    }
    return q > open + 1 ? q : npos;
  }
}

// Calls emit(field, pair) for each field of the text, and end_line() for each line-feed,
// in one pass (with `lines` false a line-feed is an empty field like a CR, and a quote may
// close past it); `pair` is where the field's first doubled quote starts, or npos. Within a line,
// at each position, in order: a comma, CR or LF is an empty field; a quote may open a quoted
// field (closing within its line); anything else starts a plain run up to the next comma, CR
// or LF. A comma after a field belongs to it, so a line ending in a comma gets no empty field
// after it.
template <class Emit, class EndLine>
void ScanText(std::string_view s, bool lines, Emit&& emit, EndLine&& end_line) {
  const char* d = s.data();
  const std::size_t n = s.size();
  std::size_t i = 0;
  std::size_t line_end = npos;  // found when a quote needs it
  while (i < n) {
    const char c = d[i];
    if (c == '\n' && lines) {
      end_line();
      line_end = npos;
      ++i;
      continue;
    }
    if (c == ',' || c == '\r' || c == '\n') {
      emit(s.substr(i, 0), npos);
      ++i;  // a comma is eaten with the field; a CR or LF matched nothing, so step over it
      continue;
    }
    std::size_t end = npos;
    if (c == '"') {
      if (!lines) {
        line_end = n;
      } else if (line_end == npos || line_end < i) {
        const void* lf = std::memchr(d + i, '\n', n - i);
        line_end = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - d) : n;
      }
      std::size_t pair = npos;
      const std::size_t close = QuotedFieldClose(s.substr(0, line_end), i, pair);
      if (close != npos) {
        emit(s.substr(i + 1, close - i - 1), pair < close ? pair - (i + 1) : npos);
        end = close + 1;
      }
    }
    if (end == npos) {
      std::size_t pair = npos;
      end = i;
      for (;;) {
        end = NextStop(d, end, n);
        if (end == n || d[end] != '"') break;
        if (end + 1 < n && d[end + 1] == '"') {
          if (pair == npos) pair = end - i;
          end += 2;
        } else {
          ++end;
        }
      }
      emit(s.substr(i, end - i), pair);
    }
    i = (end < n && d[end] == ',') ? end + 1 : end;
  }
}

// The fields of one line.
template <class Emit>
void ScanLine(std::string_view line, Emit&& emit) {
  ScanText(
      line, false, [&emit](std::string_view field, std::size_t) { emit(field); }, [] {});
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
  auto* cells = &grid.cells_.emplace_back();
  ScanText(
      text, true,
      [&cells](std::string_view field, std::size_t pair) {
        if (pair == npos) {
          cells->emplace_back(std::in_place, field);
        } else {
          cells->emplace_back(SingleQuotes(field, pair));
        }
      },
      [&] {
        previous = cells->size();
        widest = std::max(widest, previous);
        cells = &grid.cells_.emplace_back();
        cells->reserve(previous);  // rows of a table mostly share one width
      });
  widest = std::max(widest, cells->size());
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
