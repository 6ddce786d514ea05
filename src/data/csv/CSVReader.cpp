#include "data/csv/CSVReader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/Log.h"

namespace {

constexpr std::size_t npos = std::string_view::npos;

// The commas, CRs, LFs and quotes of the text, found 64 bytes at a time and kept as two bit
// masks for the block last asked about, so that each field costs a bit search and not a scan.
class StopMasks {
 public:
  StopMasks(const char* s, std::size_t n) : s_(s), n_(n) {}

  // The first comma, CR or LF at or after `p` (< n), or n; `quoted` tells whether a quote may
  // lie between (never wrong when it says no).
  std::size_t NextBreak(std::size_t p, bool& quoted) {
    quoted = false;
    for (;;) {
      const std::size_t block = p & ~std::size_t{63};
      if (block != block_) Load(block);
      const unsigned shift = static_cast<unsigned>(p - block);
      const std::uint64_t breaks = breaks_ >> shift;
      const std::uint64_t quotes = quotes_ >> shift;
      if (breaks != 0) {
        const unsigned k = static_cast<unsigned>(__builtin_ctzll(breaks));
        if ((quotes & ((std::uint64_t{1} << k) - 1)) != 0) quoted = true;
        return p + k;
      }
      if (quotes != 0) quoted = true;
      p = block + 64;
      if (p >= n_) return n_;
    }
  }

 private:
  void Load(std::size_t block) {
    block_ = block;
    const char* p = s_ + block;
    char tail[64];
    if (n_ - block < 64) {
      // The last block, padded with bytes that stop nothing.
      std::memset(tail, 0, sizeof tail);
      std::memcpy(tail, p, n_ - block);
      p = tail;
    }
    std::uint64_t breaks = 0;
    std::uint64_t quotes = 0;
#if defined(__SSE2__)
    const __m128i comma = _mm_set1_epi8(',');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i quote = _mm_set1_epi8('"');
    for (unsigned k = 0; k < 4; ++k) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
      const __m128i hit =
          _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, comma), _mm_cmpeq_epi8(v, cr)), _mm_cmpeq_epi8(v, lf));
      breaks |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(hit))} << (16 * k);
      quotes |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, quote)))}
                << (16 * k);
    }
#else
    for (unsigned k = 0; k < 64; ++k) {
      const char c = p[k];
      if (c == ',' || c == '\r' || c == '\n') breaks |= std::uint64_t{1} << k;
      if (c == '"') quotes |= std::uint64_t{1} << k;
    }
#endif
    breaks_ = breaks;
    quotes_ = quotes;
  }

  const char* s_;
  std::size_t n_;
  std::size_t block_ = npos;
  std::uint64_t breaks_ = 0;
  std::uint64_t quotes_ = 0;
};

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
  StopMasks stops(d, n);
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
      // A plain run ends at the next comma, CR or LF; quotes in it are kept, pairs made single.
      bool quoted = false;
      end = stops.NextBreak(i, quoted);
      const std::string_view field = s.substr(i, end - i);
      emit(field, quoted ? field.find("\"\"") : npos);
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
  _arr_grid = CSVGrid();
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
  CSVGrid found;
  for (int y = 0; y < row(); ++y) {
    if (!(_arr_grid.cell(field_index, y) == value)) continue;
    // Cells 0 .. column() - 1 of the row, as get_row_array sees them.
    const auto& cells = _arr_grid.cells_[static_cast<std::size_t>(y)];
    const auto width = std::min(cells.size(), static_cast<std::size_t>(column()));
    found.cells_.emplace_back(cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(width));
  }
  if (found.cells_.empty()) return std::nullopt;
  found.cells_.emplace_back();
  found.columns_ = _arr_grid.columns();
  found.rows_ = static_cast<int>(found.cells_.size());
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
      text += cells[x].text();
      text += '|';
    }
    text += '\n';
  }
  engine::Log::Debug(text);
}

CSVGrid CSVReader::_split_csv_grid(std::string_view text) {
  CSVGrid grid;
  // One row per line plus the one past the last; counting first spares moving the rows as they grow.
  grid.cells_.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 2);
  std::size_t widest = 0;
  std::size_t previous = 0;
  auto* cells = &grid.cells_.emplace_back();
  ScanText(
      text, true,
      [&cells](std::string_view field, std::size_t pair) __attribute__((always_inline)) {
        if (pair == npos) {
          cells->emplace_back(field);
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
