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

struct BlockMasks {
  std::uint64_t breaks;  // commas, CRs and LFs
  std::uint64_t quotes;
};

// The stops of the 64 bytes at `s` (fewer than 64 when `size` is smaller; the rest stop nothing).
BlockMasks Masks(const char* s, std::size_t size) {
  char tail[64];
  if (size < 64) {
    std::memset(tail, 0, sizeof tail);
    std::memcpy(tail, s, size);
    s = tail;
  }
  BlockMasks m{0, 0};
#if defined(__SSE2__)
  const __m128i comma = _mm_set1_epi8(',');
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i quote = _mm_set1_epi8('"');
  for (unsigned k = 0; k < 4; ++k) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 16 * k));
    const __m128i hit =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, comma), _mm_cmpeq_epi8(v, cr)), _mm_cmpeq_epi8(v, lf));
    m.breaks |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(hit))} << (16 * k);
    m.quotes |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, quote)))}
                << (16 * k);
  }
#else
  for (unsigned k = 0; k < 64; ++k) {
    const char c = s[k];
    if (c == ',' || c == '\r' || c == '\n') m.breaks |= std::uint64_t{1} << k;
    if (c == '"') m.quotes |= std::uint64_t{1} << k;
  }
#endif
  return m;
}

// Bits `from` .. 63.
std::uint64_t BitsFrom(std::size_t from) { return from >= 64 ? 0 : ~std::uint64_t{0} << from; }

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
// The text is walked 64 bytes at a time by the bits of its breaks, so that a field costs a few
// steps and no scan; only a field holding a quote looks at its bytes.
template <class Emit, class EndLine>
void ScanText(std::string_view s, bool lines, Emit&& emit, EndLine&& end_line) {
  const char* d = s.data();
  const std::size_t n = s.size();
  std::size_t i = 0;            // where the next field starts
  std::size_t line_end = npos;  // found when a quote needs it
  bool carried_quote = false;   // a quote lies between i and the current block

  // A quoted field opening at i, if it closes: emitted, and i moved past it and its comma.
  const auto quoted_field = [&]() {
    if (!lines) {
      line_end = n;
    } else if (line_end == npos || line_end < i) {
      const void* lf = std::memchr(d + i, '\n', n - i);
      line_end = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - d) : n;
    }
    std::size_t pair = npos;
    const std::size_t close = QuotedFieldClose(s.substr(0, line_end), i, pair);
    if (close == npos) return false;
    emit(std::string_view(d + i + 1, close - i - 1), pair < close ? pair - (i + 1) : npos);
    const std::size_t end = close + 1;
    i = end < n && d[end] == ',' ? end + 1 : end;
    return true;
  };
  const auto plain_field = [&](std::size_t end, bool quoted) {
    const std::string_view field(d + i, end - i);
    emit(field, quoted ? field.find("\"\"") : npos);
  };

  for (std::size_t block = 0; block < n; block += 64) {
    if (i >= block + 64) continue;  // inside a quoted field that closed further on
    const BlockMasks m = Masks(d + block, n - block);
    std::uint64_t breaks = m.breaks & BitsFrom(i > block ? i - block : 0);
    while (breaks != 0) {
      const std::size_t e = block + static_cast<std::size_t>(__builtin_ctzll(breaks));
      breaks &= breaks - 1;
      if (e > i) {
        // A field runs from i to this break.
        const bool quoted = (i < block && carried_quote) ||
                            (m.quotes & BitsFrom(i > block ? i - block : 0) & ~BitsFrom(e - block)) != 0;
        if (quoted && d[i] == '"' && quoted_field()) {
          // The breaks it held were its own; the next field may still end at this one.
          if (i < block) carried_quote = std::memchr(d + i, '"', block - i) != nullptr;
          if (i >= block + 64) break;
          breaks = m.breaks & BitsFrom(i > block ? i - block : 0);
          continue;
        }
        plain_field(e, quoted);
        if (d[e] == ',') {
          i = e + 1;
          continue;
        }
      }
      // A break where a field starts: a line's end, or an empty field.
      if (d[e] == '\n' && lines) {
        end_line();
        line_end = npos;
      } else {
        emit(std::string_view(d + e, 0), npos);
      }
      i = e + 1;
    }
    if (i < block) {
      carried_quote = carried_quote || m.quotes != 0;
    } else if (i < block + 64) {
      carried_quote = (m.quotes & BitsFrom(i - block)) != 0;
    }
  }
  // The last field, after the last break.
  while (i < n) {
    if (d[i] == '"' && quoted_field()) continue;
    plain_field(n, std::memchr(d + i, '"', n - i) != nullptr);
    i = n;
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

// The number of line feeds, sixteen bytes a step where the processor allows.
std::size_t LineFeeds(std::string_view text) {
  const char* s = text.data();
  const std::size_t n = text.size();
  std::size_t count = 0;
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i lf = _mm_set1_epi8('\n');
  while (i + 16 <= n) {
    // Byte counters, summed before any can pass 255.
    __m128i counts = _mm_setzero_si128();
    for (int k = 0; k < 255 && i + 16 <= n; ++k, i += 16) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
      counts = _mm_sub_epi8(counts, _mm_cmpeq_epi8(v, lf));
    }
    const __m128i sums = _mm_sad_epu8(counts, _mm_setzero_si128());
    count += static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
             static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums)));
  }
#endif
  for (; i < n; ++i) count += s[i] == '\n' ? 1 : 0;
  return count;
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
  grid.cells_.reserve(LineFeeds(text) + 2);  // one row per line and one past the last
  const char* const text_end = text.data() + text.size();
  std::size_t widest = 0;
  auto* cells = &grid.cells_.emplace_back();
  ScanText(
      text, true,
      [&](std::string_view field, std::size_t pair) {
        if (pair == npos && field.size() < 16 && field.data() + 15 <= text_end) {
          // A short cell copies a fixed 15 bytes of the text and is cut to its length: two
          // moves where a copy of any length would call memcpy.
          cells->emplace_back(field.data(), 15).resize(field.size());
        } else if (pair == npos) {
          cells->emplace_back(field);
        } else {
          cells->push_back(SingleQuotes(field, pair));
        }
      },
      [&] {
        const std::size_t previous = cells->size();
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
