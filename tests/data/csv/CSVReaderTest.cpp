/*
 * Checks how CSVReader splits text into fields, lays them out as a grid and searches that grid.
 * Fixed cases pin the edge rules, while random lines and texts compare the reader with a regular
 * expression and with its own line splitter. Grid tests read rows back through RowCells, which
 * keeps an absent cell (nullopt) apart from an empty one (""); much of what is checked depends on
 * that difference. The search tests share a small table in which some keys occur twice and one row
 * is short.
 */
#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>
#include <vector>

#include "data/csv/CSVReader.h"
#include "platform/Log.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::OptString;
using Cells = std::vector<OptString>;

namespace {

// Copies as many cells as the row reports, which is the width of the whole grid and not of that
// line. A short row therefore ends in nullopt entries, and a row outside the grid gives nothing
// but those.
Cells RowCells(const CSVReader& reader, int row) {
  const CSVRow cells = reader.get_row_array(row);
  Cells out;
  for (int x = 0; x < cells.size(); ++x) out.push_back(cells[x]);
  return out;
}

// The cells of a one-line document, after the quote-pair replacement.
Cells LineFields(const std::string& line) {
  // With a single line the grid is exactly as wide as that line, so row 0 needs no absent cells as
  // padding. The argument must not contain a line feed, or the later rows would be dropped.
  CSVReader reader;
  reader.parse(line, false);
  return RowCells(reader, 0);
}

struct LineCase {
  const char* name;
  std::string line;
  Cells fields;
};

}  // namespace

// At each position an empty field before a comma or CR is tried first, then a quoted field, then a
// plain one, and one following comma is consumed. So "a,b," ends after b with nothing left to
// match, while "a,b\r" still has the CR, which yields one more empty field. A quoted field needs
// at least one character of content, which is why two quotes alone are read as plain text and then
// collapse to one quote.
TEST(CSVReaderLine, FieldsFollowTheOrderedRules) {
  const std::vector<LineCase> cases = {
      {"two plain", "a,b", {"a", "b"}},
      {"empty between", "a,,b", {"a", "", "b"}},
      {"empty first", ",a", {"", "a"}},
      {"trailing comma adds nothing", "a,b,", {"a", "b"}},
      {"lone comma", ",", {""}},
      {"CR ends in an empty field", "a,b\r", {"a", "b", ""}},
      {"CR after trailing comma", "a,\r", {"a", ""}},
      {"only a CR", "\r", {""}},
      {"empty line has no field", "", {}},
      {"spaces are kept", " a , b ", {" a ", " b "}},
      {"quoted comma", "\"x,y\"", {"x,y"}},
      {"quoted CR stays in the field", "\"a\rb\",c", {"a\rb", "c"}},
      {"doubled quotes inside quotes", "\"say, \"\"hi\"\"\"", {"say, \"hi\""}},
      {"empty quoted is a plain pair", "\"\"", {"\""}},
      {"quoted then text", "\"ab\"cd", {"ab", "cd"}},
      {"quoted then comma", "\"ab\",cd", {"ab", "cd"}},
      {"unclosed quote is plain", "\"abc", {"\"abc"}},
      {"unclosed quote stops at a comma", "\"abc,def", {"\"abc", "def"}},
      {"unclosed quote closes at its last pair", "\"a\"\"b", {"a", "\"b"}},
      {"three quotes", "\"\"\"", {"\"\""}},
      {"pairs in a plain field", "a\"\"b,c", {"a\"b", "c"}},
      {"quote inside a plain field", "ab\"c,d", {"ab\"c", "d"}},
      {"quote after an empty field", ",\"x,y\",", {"", "x,y"}},
      {"bytes of other scripts",
       "\xEB\x82\x9A\xEC\x8B\x9C,\xE9\x87\xA3",
       {"\xEB\x82\x9A\xEC\x8B\x9C", "\xE9\x87\xA3"}},
  };
  for (const auto& c : cases) EXPECT_EQ(LineFields(c.line), c.fields) << c.name;
}

// The scanner must agree with the field pattern run by a regular-expression engine, including
// its backtracking and the one-character step after an empty match.
TEST(CSVReaderLine, AgreesWithTheFieldPatternOnRandomLines) {
  // Group 1 is the empty field, group 2 the inside of a quoted field and group 3 a plain field.
  // Their order matters, since a plain field could also match text that starts with a quote.
  const std::regex pattern("(?:((?=[,\r\n]+))|\"((?:[^\"]|\"\")+)\"|([^,\r\n]+)),?");
  const std::string alphabet = "ab,\"\r ";
  // The fixed seed repeats the same lines on every run of a build, so a failure can be reproduced.
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> length(0, 12);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  for (int n = 0; n < 20000; ++n) {
    std::string line;
    for (int k = length(rng); k > 0; --k) line += alphabet[pick(rng)];

    std::vector<std::string> expected;
    std::size_t pos = 0;
    std::smatch m;
    while (pos <= line.size() &&
           std::regex_search(
               line.cbegin() + static_cast<std::ptrdiff_t>(pos), line.cend(), m, pattern,
               pos > 0 ? std::regex_constants::match_prev_avail : std::regex_constants::match_default)) {
      // When neither group 2 nor group 3 took part, the empty alternative matched, and the field
      // is an empty string.
      expected.push_back(m[2].matched ? m[2].str() : m[3].matched ? m[3].str() : std::string());
      // An empty field before a comma still has length 1, because the comma is consumed. Before a
      // CR the length is 0, and without the extra step the search would match at the same place
      // forever. For "\r" alone, pos goes from 0 to 1 and the loop ends after one empty field.
      pos += static_cast<std::size_t>(m.position(0) + m.length(0)) + (m.length(0) == 0 ? 1 : 0);
    }

    std::vector<std::string> actual;
    // The splitter returns fields with doubled quotes still in them, so the expected fields are
    // not collapsed either.
    for (auto f : CSVReader::_split_csv_line(line)) actual.emplace_back(f);
    ASSERT_EQ(actual, expected) << "line: [" << line << "]";
  }
}

TEST(CSVReaderGrid, RaggedLinesLeaveAbsentCells) {
  CSVReader reader;
  reader.parse("a,b\n1,2,3,4,5\nx,y,z", false);
  // The widest line sets the column count for all rows.
  EXPECT_EQ(reader.column(), 5);
  EXPECT_EQ(reader.row(), 3);
  EXPECT_EQ(RowCells(reader, 0), (Cells{"a", "b", std::nullopt, std::nullopt, std::nullopt}));
  EXPECT_EQ(RowCells(reader, 1), (Cells{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(RowCells(reader, 2), (Cells{"x", "y", "z", std::nullopt, std::nullopt}));
  // The grid keeps one more column and one more row, both empty.
  EXPECT_EQ(reader.grid().columns(), 6);
  EXPECT_EQ(reader.grid().rows(), 4);
  EXPECT_EQ(reader.grid().cell(5, 1), std::nullopt);
  // Row index 3 equals row(), so this reads the spare row.
  EXPECT_EQ(RowCells(reader, 3), Cells(5, std::nullopt));
  // The grid takes the column first and the row second: column 1 of row 2 is "y".
  EXPECT_EQ(reader.grid().cell(1, 2), "y");
}

TEST(CSVReaderGrid, EmptyAndTrailingLines) {
  CSVReader reader;
  reader.parse("", false);
  // Text without a line feed is one line even when it is empty, hence one row with no columns.
  EXPECT_EQ(reader.row(), 1);
  EXPECT_EQ(reader.column(), 0);
  EXPECT_EQ(reader.get_row_array(0).size(), 0);

  reader.parse("h1,h2\na,b\n", false);
  // A final line feed opens one more line, so two written lines give three rows, the last wholly
  // absent.
  EXPECT_EQ(reader.row(), 3);
  EXPECT_EQ(RowCells(reader, 2), Cells(2, std::nullopt));

  reader.parse("a\n\nb", false);
  EXPECT_EQ(reader.row(), 3);
  // An empty line has no field at all, so its cell is absent and not "".
  EXPECT_EQ(RowCells(reader, 1), Cells{std::nullopt});
  EXPECT_EQ(RowCells(reader, 2), Cells{"b"});
}

TEST(CSVReaderGrid, CrlfLinesGainOneEmptyColumn) {
  CSVReader reader;
  reader.parse("id,name\r\n7,\"a, b\"\r\n8,c\r\n", false);
  // Lines are cut at the line feed only, so the CR stays at the end of "id,name\r" and adds a
  // third, empty field.
  EXPECT_EQ(reader.column(), 3);
  EXPECT_EQ(reader.row(), 4);
  EXPECT_EQ(RowCells(reader, 1), (Cells{"7", "a, b", ""}));
  EXPECT_EQ(RowCells(reader, 2), (Cells{"8", "c", ""}));
  EXPECT_EQ(RowCells(reader, 3), Cells(3, std::nullopt));
}

TEST(CSVReaderGrid, ParseReplacesTheGrid) {
  CSVReader reader;
  // A reader that has not parsed yet has 0 rows, unlike one that parsed empty text, which has 1.
  EXPECT_EQ(reader.row(), 0);
  EXPECT_EQ(reader.column(), 0);
  EXPECT_EQ(reader.get_row_array(0).size(), 0);
  CSVReader& same = reader.parse("a,b,c,d\ne,f,g,h\ni", false);
  // parse returns the reader itself, so calls can be chained.
  EXPECT_EQ(&same, &reader);
  reader.parse("x,y", false);
  EXPECT_EQ(reader.column(), 2);
  EXPECT_EQ(reader.row(), 1);
  EXPECT_EQ(RowCells(reader, 0), (Cells{"x", "y"}));
  // The first text had "e" here; an absent cell shows that nothing of the old grid remains.
  EXPECT_EQ(reader.grid().cell(0, 1), std::nullopt);
}

TEST(CSVReaderGrid, RowOutsideTheGridIsLoggedAndAbsent) {
  CSVReader reader;
  reader.parse("a,b\nc,d", false);
  LogCapture cap;
  // The row still has the grid's width of 2, so callers can index it as usual; each of the two bad
  // requests logs one error.
  EXPECT_EQ(RowCells(reader, 5), Cells(2, std::nullopt));
  EXPECT_EQ(RowCells(reader, -1), Cells(2, std::nullopt));
  EXPECT_EQ(cap.Count(LogLevel::Error, "outside"), 2);
  const CSVRow row = reader.get_row_array(0);
  EXPECT_EQ(row[-1], std::nullopt);
  EXPECT_EQ(row[2], std::nullopt);
}

// One very wide line over many short ones must cost its fields, not width times height.
TEST(CSVReaderGrid, WideLineOverManyShortOnesStaysSmall) {
  const int n = 200000;
  // The first line is 200000 commas, giving as many empty fields, since the last comma adds none.
  // The line feeds after it bring the rows to 200001, so a full rectangle would hold about 40
  // billion cells.
  std::string text(static_cast<std::size_t>(n), ',');
  text += std::string(static_cast<std::size_t>(n), '\n');
  CSVReader reader;
  reader.parse(text, false);
  EXPECT_EQ(reader.column(), n);
  EXPECT_EQ(reader.row(), n + 1);
  EXPECT_EQ(reader.grid().cell(n - 1, 0), "");
  EXPECT_EQ(reader.grid().cell(n - 1, n), std::nullopt);
}

class CSVReaderFind : public ::testing::Test {
 protected:
  // Column 0 holds "1" in rows 1 and 4, and column 1 holds "rod" in rows 1 and 3. Row 3 has only
  // two fields, row 4 ends in an empty one, and the final line feed adds an empty row 5.
  void SetUp() override { reader.parse("id,name,kind\n1,rod,a\n2,line,b\n3,rod\n1,bait,,\n", false); }
  CSVReader reader;
};

TEST_F(CSVReaderFind, CollectsMatchingRowsInTextOrder) {
  EXPECT_FALSE(reader.find(0, "9"));
  EXPECT_FALSE(reader.find(1, "ROD"));  // ordinal, case-sensitive

  const auto rods = reader.find(1, "rod");
  ASSERT_TRUE(rods);
  // The result is a grid of its own with rows numbered from 0; it keeps the source width, so the
  // short row is still padded to 3.
  EXPECT_EQ(rods->row(), 2);
  EXPECT_EQ(rods->column(), 3);
  EXPECT_EQ(RowCells(*rods, 0), (Cells{"1", "rod", "a"}));
  EXPECT_EQ(RowCells(*rods, 1), (Cells{"3", "rod", std::nullopt}));
  EXPECT_EQ(RowCells(*rods, 2), Cells(3, std::nullopt));
}

// The first line gets no special treatment: a search for a column title returns the title row
// itself.
TEST_F(CSVReaderFind, SearchesTheHeaderRow) {
  const auto found = reader.find(1, "name");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->row(), 1);
  EXPECT_EQ(RowCells(*found, 0), (Cells{"id", "name", "kind"}));
}

TEST(CSVReaderFindRows, MatchesInRowsZeroAndFour) {
  CSVReader reader;
  reader.parse("k,h\nx,1\ny,2\nz,3\nk,4", false);
  const auto found = reader.find(0, "k");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->row(), 2);
  EXPECT_EQ(RowCells(*found, 0), (Cells{"k", "h"}));
  EXPECT_EQ(RowCells(*found, 1), (Cells{"k", "4"}));
}

TEST_F(CSVReaderFind, AbsentMatchesOnlyAbsent) {
  // Column 2: "a", "b", absent (row 3), "" (row 4), and absent in the empty last line.
  const auto absent = reader.find(2, std::nullopt);
  // Rows 3 and 5 match. Row 4 does not, because its cell is present but empty.
  ASSERT_TRUE(absent);
  EXPECT_EQ(absent->row(), 2);
  EXPECT_EQ(absent->grid().cell(0, 0), "3");
  EXPECT_EQ(absent->grid().cell(0, 1), std::nullopt);

  const auto empty = reader.find(2, "");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->row(), 1);
  EXPECT_EQ(empty->grid().cell(1, 0), "bait");
}

TEST_F(CSVReaderFind, ValueOfTheFirstMatch) {
  // The arguments are the column to search, the value, and the column to return. Rows 1 and 4 both
  // match "1", and the earlier one wins, giving "rod" and not "bait".
  EXPECT_EQ(reader.find_value(0, "1", 1), "rod");
  EXPECT_EQ(reader.find_value(1, "line", 0), "2");
  EXPECT_EQ(reader.find_value(0, "9", 1), std::nullopt);
  EXPECT_EQ(reader.find_value(1, "rod", 2), "a");
  EXPECT_EQ(reader.find_value(0, "3", 2), std::nullopt);  // the row is too short
  // A result column far outside the grid gives an absent value, just like a row that is too short.
  EXPECT_EQ(reader.find_value(0, "3", 40), std::nullopt);
}

TEST_F(CSVReaderFind, ColumnOutsideTheGridIsLoggedAndFindsNothing) {
  LogCapture cap;
  EXPECT_FALSE(reader.find(-1, "1"));
  // The grid has 3 columns and a spare one, so index 4 lies beyond both. Asking for an absent
  // value there must not match every row.
  EXPECT_FALSE(reader.find(4, std::nullopt));
  EXPECT_EQ(reader.find_value(7, "1", 0), std::nullopt);
  EXPECT_EQ(cap.Count(LogLevel::Error, "outside"), 3);
}

TEST(CSVReaderDebug, GridIsLoggedInOneEntryOnlyWhenAsked) {
  LogCapture cap;
  CSVReader reader;
  reader.parse("a,b\nc\n", false);
  EXPECT_TRUE(cap.Lines().empty());
  reader.parse("a,b\nc\n", true);
  const auto lines = cap.Lines();
  ASSERT_EQ(lines.size(), 1u);
  // Each row prints all its columns with a bar after each cell, and absent cells print as nothing.
  // Row "c" therefore becomes "c||", and the empty last line "||".
  EXPECT_EQ(lines[0].level, LogLevel::Debug);
  // One entry: its row breaks are shown, as every line break inside a log line is.
  EXPECT_EQ(lines[0].text, "a|b|\\x0ac||\\x0a||\\x0a");
}

// A whole text is read in one pass: each of its rows must be what its line alone gives, with
// quotes that open on one line never closing on the next, and runs long enough for the wide scan.
TEST(CSVReaderGrid, EachRowOfATextIsItsLineReadAlone) {
  const std::string alphabet = "ab,\"\r\n xyz";
  std::mt19937 rng(20261229);
  for (int n = 0; n < 3000; ++n) {
    std::string text;
    for (int k = static_cast<int>(rng() % 120); k > 0; --k) {
      const char c = alphabet[rng() % alphabet.size()];
      // About one pick in six is repeated 17 to 36 times, which produces the long runs.
      text.append(rng() % 6 == 0 ? 17 + rng() % 20 : 1, c);
    }
    CSVReader reader;
    reader.parse(text, false);
    std::size_t start = 0;
    for (int y = 0;; ++y) {
      const std::size_t lf = text.find('\n', start);
      const std::string line = text.substr(start, lf == std::string::npos ? std::string::npos : lf - start);
      Cells expected;
      for (std::string_view f : CSVReader::_split_csv_line(line)) {
        std::string cell(f);
        // Searching on from q + 1 steps over the quote that was kept, so each pair collapses once:
        // four quotes become two, not one.
        for (std::size_t q = cell.find("\"\""); q != std::string::npos; q = cell.find("\"\"", q + 1))
          cell.erase(q, 1);
        expected.push_back(std::move(cell));
      }
      Cells actual = RowCells(reader, y);
      ASSERT_GE(actual.size(), expected.size()) << "[" << text << "] row " << y;
      // Cells beyond the line's own fields exist only because another line is wider, so they must
      // be absent, not empty.
      for (std::size_t x = expected.size(); x < actual.size(); ++x) EXPECT_FALSE(actual[x]);
      actual.resize(expected.size());
      ASSERT_EQ(actual, expected) << "[" << text << "] row " << y;
      // No further line feed means this was the last line, and only here is the row count known.
      if (lf == std::string::npos) {
        EXPECT_EQ(reader.row(), y + 1);
        break;
      }
      start = lf + 1;
    }
  }
}

// An empty entry in rows stands for a line without fields, such as the one after a final line
// feed.
struct TextCase {
  const char* name;
  std::string text;
  std::vector<Cells> rows;  // each row's own cells, before the absent ones of the wider rows
};

TEST(CSVReaderGrid, WholeTextsKeepTheirEdges) {
  const std::vector<TextCase> cases = {
      {"last line without a line feed", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
      {"trailing empty cells", "a,,\n,,\n,", {{"a", ""}, {"", ""}, {""}}},
      {"quoted commas and doubled quotes", "\"a,b\",\"c\"\"d\",\"\"\"\"\n", {{"a,b", "c\"d", "\""}, {}}},
      {"CRLF after a quoted field", "\"a,b\"\r\nc\r\n", {{"a,b", ""}, {"c", ""}, {}}},
      {"a byte order mark stays in the first cell",
       "\xEF\xBB\xBFid,name\n1,a",
       {{"\xEF\xBB\xBFid", "name"}, {"1", "a"}}},
      {"a quote never closes on the next line", "\"a\nb\",c", {{"\"a"}, {"b\"", "c"}}},
      {"a quoted field that closes last", "x,\"y\"", {{"x", "y"}}},
      {"text after a closed quote", "\"ab\"cd\n", {{"ab", "cd"}, {}}},
  };
  for (const auto& c : cases) {
    CSVReader reader;
    reader.parse(c.text, false);
    // The row count has to match before the loop, which reads the rows by the expected number.
    ASSERT_EQ(reader.row(), static_cast<int>(c.rows.size())) << c.name;
    for (std::size_t y = 0; y < c.rows.size(); ++y) {
      Cells actual = RowCells(reader, static_cast<int>(y));
      for (std::size_t x = c.rows[y].size(); x < actual.size(); ++x) EXPECT_FALSE(actual[x]) << c.name;
      actual.resize(c.rows[y].size());
      EXPECT_EQ(actual, c.rows[y]) << c.name << " row " << y;
    }
  }
}

// The text is read in 64-byte blocks: every kind of field must read the same wherever a block
// boundary falls in it, including a quoted field whose commas lie in the next block.
TEST(CSVReaderGrid, FieldsReadTheSameAcrossEveryBlockBoundary) {
  // A piece of a line that is placed after a padding cell, with the cells it must give.
  struct Shape {
    std::string text;  // after the padding cell
    Cells cells;
  };
  const std::vector<Shape> shapes = {
      {"\"p,q\"\"r,s\",t", {"p,q\"r,s", "t"}},
      {"a\"\"b,c", {"a\"b", "c"}},
      {"\"unclosed,c", {"\"unclosed", "c"}},
      {",\r", {"", ""}},
      {"\"ab\"cd,e", {"ab", "cd", "e"}},
      {std::string(70, 'w') + ",\"" + std::string(70, 'q') + "\"",
       {std::string(70, 'w'), std::string(70, 'q')}},
  };
  for (const Shape& shape : shapes) {
    // The shape starts at offset pad + 1, so it slides over the boundaries at 64 and 128. With pad
    // 62 the opening quote of the first shape is the last byte of a block, and its commas fall in
    // the next one. With pad 0 the padding cell is simply empty.
    for (std::size_t pad = 0; pad < 140; ++pad) {
      const std::string padding(pad, 'x');
      CSVReader reader;
      reader.parse(padding + "," + shape.text + "\nend", false);
      Cells expected{padding};
      expected.insert(expected.end(), shape.cells.begin(), shape.cells.end());
      Cells actual = RowCells(reader, 0);
      actual.resize(expected.size());
      ASSERT_EQ(actual, expected) << "[" << shape.text << "] after " << pad;
      // The next line must read normally, which shows that an unclosed quote does not carry over
      // the line feed.
      ASSERT_EQ(RowCells(reader, 1)[0], "end") << "[" << shape.text << "] after " << pad;
    }
  }
}
