/*
 * Pins down the exact text that number formatting yields and the exact inputs that number and bool
 * parsing accept. Rows run from a value and a format to the wanted text, or from a text to an
 * optional result, with no state carried between tests. Under Tie::AwayFromZero a double is first
 * cut to 15 significant digits (a float to 7) and then rounded, while Tie::ToEven rounds the exact
 * binary value. The Try forms report bad input as nullopt, and the plain Parse forms throw
 * FormatError.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/NetNumber.h"

using namespace engine;

namespace {

// The type of the literal in a row matters as much as its value: 1.005f is judged by 7 digits,
// 1.005 by 15, and a whole number such as 5 goes in as an integer.
struct FormatCase {
  NetNumber value;
  const char* format;
  const char* want;
};

// Applies one tie rule to a whole table. EXPECT_EQ is non-fatal, so a failing row still lets the
// later rows run, and the message names the format and value because the rows share one source
// line.
void ExpectFormats(const std::vector<FormatCase>& cases, Tie tie) {
  for (const auto& c : cases) {
    EXPECT_EQ(FormatNumber(c.value, c.format, tie), c.want)
        << "format \"" << c.format << "\" of " << NumberText(c.value);
  }
}

// Seven significant digits turn this into 15.00000, so the extra 0.000001 must not show even when
// a format asks for six decimals.
const float kFifteenish = 0.15f * 100;  // 15.000001 as a float

}  // namespace

// The cut to 15 digits can create a tie that the stored value lacks. 1.005 is held as slightly
// less than 1.005, becomes 1.00500000000000, and then rounds up to 1.01. Digits beyond the cut
// print as zeros, as in 123456789012346000.
TEST(NetFormat, CustomFormatsRoundHalvesAwayFromZeroOnFifteenDigits) {
  ExpectFormats(
      {
          {12.5, "0", "13"},
          {2.5, "0", "3"},
          {0.5, "0", "1"},
          {-0.5, "0", "-1"},
          {-0.4, "0", "0"},  // rounds to zero: no minus sign
          {-0.001, "0.00", "0.00"},
          {0.125, "0.00", "0.13"},
          {1.005, "0.00", "1.01"},  // 15-digit form is 1.005
          {2.675, "0.00", "2.68"},
          {9.995, "0.00", "10.00"},  // carry into a new digit
          {0.05, "0.0", "0.1"},
          {3.14159, "0.0", "3.1"},
          {0.125f, "0.00", "0.13"},
          {1.005f, "0.00", "1.01"},  // 7-digit form of the float
          {kFifteenish, "0.000000", "15.000000"},
          {1.0000001f, "0.0000000", "1.0000000"},
          {123456789012345678.0, "0", "123456789012346000"},
          {95.49999999999999, "0", "96"},  // 15 digits make it 95.5
      },
      Tie::AwayFromZero);
}

// Each 0 forces a digit, so "0,0" pads 5 to 05, while # drops a leading or trailing zero, and the
// point goes too when no decimals remain. Rounding comes before grouping: 999999.5 becomes
// 1000000, then 1,000,000. The int64 minimum must keep all 19 digits, and its magnitude doesn't
// fit in a signed 64-bit integer, so plain negation would overflow.
TEST(NetFormat, GroupingAndDigitPlaces) {
  ExpectFormats(
      {
          {5, "0,0", "05"},
          {7, "0,0", "07"},
          {0, "0,0", "00"},
          {1234, "0,0", "1,234"},
          {1234567, "0,0", "1,234,567"},
          {-1234567, "0,0", "-1,234,567"},
          {0, "#,0", "0"},
          {5, "#,0", "5"},
          {999, "#,0", "999"},
          {1000, "#,0", "1,000"},
          {1234567, "#,0", "1,234,567"},
          {-1234.5, "#,0", "-1,235"},
          {999999.5, "#,0", "1,000,000"},
          {2147483647, "#,0", "2,147,483,647"},
          {std::numeric_limits<std::int64_t>::min(), "#,0", "-9,223,372,036,854,775,808"},
          {45.678, "##0.00", "45.68"},
          {0.5, "##0.00", "0.50"},
          {0.0, "##0.00", "0.00"},
          {100, "##0.00", "100.00"},
          {12345.678, "##0.00", "12345.68"},
          {0.5, "#.0", ".5"},
          {1.5, "0.##", "1.5"},
          {2.0, "0.##", "2"},
      },
      Tie::AwayFromZero);
}

// Scaling happens before rounding: 0.1234 with "0.0%" becomes 12.34 and then 12.3, and 1500 with
// "0," becomes 1.5 and then 2. In "Lv.0" there is no digit place before the point, yet the integer
// digit 7 is still printed there.
TEST(NetFormat, LiteralsPercentAndScaling) {
  ExpectFormats(
      {
          {5, "0 'pts'", "5 pts"},
          {5, "\"x\"0", "x5"},
          {1, "\\#0", "#1"},
          {7, "'Lv.'0", "Lv.7"},
          {7, "Lv.0", "Lv7.0"},  // an unquoted '.' is the decimal point
          {0.5, "0%", "50%"},
          {0.1234, "0.0%", "12.3%"},
          {-5.0, "##0.00%", "-500.00%"},
          {1500, "0,", "2"},      // ',' before the point divides by 1000
          {1234567, "0,,", "1"},  // once per comma
      },
      Tie::AwayFromZero);
}

// Only a true binary tie goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
// 95.49999999999999 gives 95 here but 96 under the other rule, because it isn't cut to 15 digits
// first.
TEST(NetFormat, HalfToEvenRoundsTheExactValue) {
  ExpectFormats(
      {
          {94.5, "0", "94"},
          {95.5, "0", "96"},
          {2.5, "0", "2"},
          {3.5, "0", "4"},
          {-2.5, "0", "-2"},
          {0.5, "0", "0"},
          {-0.5, "0", "0"},
          {1.5, "0", "2"},
          {12.5f, "0", "12"},
          {0.125, "0.00", "0.12"},
          {2.675, "0.00", "2.67"},  // just below the tie
          {95.49999999999999, "0", "95"},
          {2.5, "f0", "2"},
          {2500, "0,", "2"},
      },
      Tie::ToEven);
}

// Negative halves, the largest doubles (every integer digit grouped) and the longest exact
// expansions, under both tie rules.
TEST(NetFormat, HalvesNegativesAndTheEdgesOfADouble) {
  // DBL_MAX has 309 integer digits: 15 significant ones and 294 zeros. Both tie rules are expected
  // to give this same text.
  std::string max = "179769313486232" + std::string(294, '0');
  std::string maxGrouped = "179,769,313,486,232";
  // 98 groups of three make up the 294 zeros.
  for (int g = 0; g < 98; ++g) maxGrouped += ",000";
  // One step below the smallest normal double, which gives a value with a very long exact decimal
  // expansion.
  const double largestSubnormal = DBL_MIN - std::numeric_limits<double>::denorm_min();
  const struct {
    NetNumber value;
    const char* format;
    Tie tie;
    std::string want;
  } cases[] = {
      {-0.125, "0.00", Tie::AwayFromZero, "-0.13"},
      {-0.125, "0.00", Tie::ToEven, "-0.12"},
      {-2.675, "0.00", Tie::AwayFromZero, "-2.68"},
      {-9.995, "0.00", Tie::AwayFromZero, "-10.00"},
      {-0.005, "0.00", Tie::AwayFromZero, "-0.01"},
      {-0.004, "0.00", Tie::AwayFromZero, "0.00"},
      {-1234.5, "N0", Tie::AwayFromZero, "-1,235"},
      {123456789.125, "#,0.00", Tie::AwayFromZero, "123,456,789.13"},
      {123456789.125, "#,0.00", Tie::ToEven, "123,456,789.12"},
      {2.5000000000000004, "0", Tie::AwayFromZero, "3"},  // 15 digits: 2.5
      {2.5000000000000004, "0", Tie::ToEven, "3"},        // just above the tie
      {0.5000000000000001, "0", Tie::ToEven, "1"},
      {999999999999999.0, "#,0", Tie::AwayFromZero, "999,999,999,999,999"},
      {9999999999999999.0, "#,0", Tie::AwayFromZero, "10,000,000,000,000,000"},
      {DBL_MAX, "0", Tie::AwayFromZero, max},
      {DBL_MAX, "0", Tie::ToEven, max},
      {DBL_MAX, "#,0", Tie::AwayFromZero, maxGrouped},
      {-DBL_MAX, "N0", Tie::AwayFromZero, "-" + maxGrouped},
      {DBL_MAX, "F2", Tie::AwayFromZero, max + ".00"},
      {std::numeric_limits<double>::denorm_min(), "0.00", Tie::AwayFromZero, "0.00"},
      {-std::numeric_limits<double>::denorm_min(), "0", Tie::ToEven, "0"},
      {largestSubnormal, "0.00", Tie::ToEven, "0.00"},
      {-largestSubnormal, "F2", Tie::AwayFromZero, "0.00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatNumber(c.value, c.format, c.tie), c.want)
        << "format \"" << c.format << "\" of " << NumberText(c.value)
        << (c.tie == Tie::ToEven ? " to even" : "");
  }
  // Rounding to 15 digits moves this text above DBL_MAX itself, so it can't be read back as a
  // finite double.
  EXPECT_EQ(NumberText(DBL_MAX), "1.79769313486232E+308");
  EXPECT_EQ(NumberText(largestSubnormal), "2.2250738585072E-308");
  EXPECT_EQ(FormatComposite("{0:0.00} m", -12.345), "-12.35 m");
}

// F and N work in either case, and with no digit count they give two decimals. "F20" of 0.1 fills
// up with zeros instead of showing the binary expansion. NaN and the infinities ignore the format.
TEST(NetFormat, StandardFixedAndNumberFormats) {
  ExpectFormats(
      {
          {2.5, "f0", "3"},
          {0.05, "f1", "0.1"},
          {12.34f, "f1", "12.3"},
          {-0.04, "F1", "0.0"},
          {0.001, "F", "0.00"},
          {5, "f1", "5.0"},
          {1e20, "F0", "100000000000000000000"},
          {0.1, "F20", "0.10000000000000000000"},
          {0.0001234, "F6", "0.000123"},
          {1234.5678, "N0", "1,235"},
          {1234.5678, "n2", "1,234.57"},
          {-1234567, "N0", "-1,234,567"},
          {999.5, "N0", "1,000"},
          {12, "N", "12.00"},
          {std::nan(""), "0.00", "NaN"},
          {-HUGE_VAL, "N0", "-Infinity"},
          {HUGE_VALF, "#,0", "Infinity"},
      },
      Tie::AwayFromZero);
}

// Sections, exponents, the per mille sign and other standard letters must raise an error rather
// than print something approximate.
TEST(NetFormat, UnsupportedFormatsThrow) {
  for (const char* f : {"0;(0)", "0.0E+0", "0e0", "D2", "G", "X4", "P1", "0\xE2\x80\xB0"}) {
    EXPECT_THROW(FormatNumber(1.5, f), FormatError) << f;
  }
  // A letter is plain text when no 0 follows it.
  EXPECT_EQ(FormatNumber(3, "0 EXP"), "3 EXP");
}

// A % outside the braces is plain text, so 45.678 isn't multiplied by 100. Without a tie argument
// halves go away from zero: 1.25 gives 1.3. Doubled braces stand for one literal brace.
TEST(NetFormat, CompositePatterns) {
  EXPECT_EQ(FormatComposite("{0:##0.00}%", 45.678), "45.68%");
  EXPECT_EQ(FormatComposite("{0:#,0}", 1234567), "1,234,567");
  EXPECT_EQ(FormatComposite("{0:0,0}", 5), "05");
  EXPECT_EQ(FormatComposite("{0:0}", 94.5, Tie::ToEven), "94");
  EXPECT_EQ(FormatComposite("{0}", kFifteenish), "15");
  EXPECT_EQ(FormatComposite("x{0}y{0:0.0}", 1.25), "x1.25y1.3");
  EXPECT_EQ(FormatComposite("{{{0}}}", 3), "{3}");
  // Only one value is passed, so index 1 is out of range. The rest are unclosed, stray or nested
  // braces, a space before the index and a missing index.
  for (const char* bad : {"{1}", "{0", "}", "a}b", "{0:0{}", "{ 0}", "{}"}) {
    EXPECT_THROW(FormatComposite(bad, 1), FormatError) << bad;
  }
}

TEST(NetFormat, DefaultTextOfFloatsDoublesAndIntegers) {
  const struct {
    NetNumber value;
    const char* want;
  } cases[] = {
      {1.0f, "1"},
      {1.5f, "1.5"},
      {12.5f, "12.5"},
      {100.0f, "100"},
      {-3.0f, "-3"},
      {1250.0f, "1250"},
      {0.1f, "0.1"},
      {kFifteenish, "15"},
      {1.0000001f, "1"},
      {1234567.0f, "1234567"},
      {12345678.0f, "1.234568E+07"},
      {0.0001f, "0.0001"},
      {1e-5f, "1E-05"},
      {-0.0f, "0"},
      {FLT_MAX, "3.402823E+38"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"},
      {1e14, "100000000000000"},
      {1e15, "1E+15"},
      {123456789012345.6, "123456789012346"},
      {-123456789.0f, "-1.234568E+08"},
      {4503599627370497.0, "4.5035996273705E+15"},
      {9007199254740992.0, "9.00719925474099E+15"},
      {0x1p80, "1.20892581961463E+24"},
      {2.5e-5, "2.5E-05"},
      {-1e-300, "-1E-300"},
      {std::nan(""), "NaN"},
      {HUGE_VAL, "Infinity"},
      {-HUGE_VAL, "-Infinity"},
      {0, "0"},
      {-42, "-42"},
      {1000000, "1000000"},
      {std::numeric_limits<std::uint64_t>::max(), "18446744073709551615"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.want);
  EXPECT_EQ(FormatNumber(12.5f, ""), "12.5");
}

// Leading zeros don't count towards overflow, and a sign must touch its digits. The no-break space
// literal is split in two because the 5 would otherwise be read as part of the hex escape.
TEST(NetParse, Int32) {
  const struct {
    const char* text;
    std::optional<std::int32_t> want;
  } cases[] = {
      {"0", 0},
      {"02", 2},
      {" 42 ", 42},
      {"\t-7\r\n", -7},
      {"+5", 5},
      {"-0", 0},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"00000000000000000000012", 12},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"-", std::nullopt},
      {"1.5", std::nullopt},
      {"1.0", std::nullopt},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999", std::nullopt},
      {"0x10", std::nullopt},
      {"1e3", std::nullopt},
      {"1,000", std::nullopt},
      {"- 5", std::nullopt},
      {"+-5", std::nullopt},
      {"5 5", std::nullopt},
      {"\xC2\xA0"
       "5",
       std::nullopt},  // no-break space is not number white space
      {"abc", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(TryParseInt32(c.text), c.want) << '"' << c.text << '"';
}

// Commas are skipped anywhere between the first digit and the point, so "1,,2" is 12, but ",5" and
// "1.5,0" fail. Too small a value becomes 0, whereas too large a one is refused, even when the
// exponent itself would overflow an integer.
TEST(NetParse, DoubleAndFloat) {
  const struct {
    const char* text;
    std::optional<double> want;
  } cases[] = {
      {"1.5", 1.5},
      {" -2.25 ", -2.25},
      {".5", 0.5},
      {"5.", 5.0},
      {"1e-5", 1e-5},
      {"2E+3", 2000.0},
      {"1,234.5", 1234.5},
      {"1,,2", 12.0},
      {"0.1", 0.1},
      {"007", 7.0},
      {"123456789012345678901234567890", 123456789012345678901234567890.0},
      {"1e-310", 1e-310},
      {"1e-400", 0.0},
      {"1e99999999999999999999", std::nullopt},
      {"1e400", std::nullopt},
      {"", std::nullopt},
      {" ", std::nullopt},
      {".", std::nullopt},
      {"1e", std::nullopt},
      {"1e+", std::nullopt},
      {"e5", std::nullopt},
      {",5", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1.5f", std::nullopt},
      {"0x10", std::nullopt},
      {"- 1", std::nullopt},
      {"1 .5", std::nullopt},
      {"1.5,0", std::nullopt},
      {"infinity", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(TryParseDouble(c.text), c.want) << '"' << c.text << '"';
  // -0.0 equals 0.0 in a comparison, so only the sign bit shows that the minus was dropped.
  EXPECT_FALSE(std::signbit(*TryParseDouble("-0")));
  EXPECT_EQ(TryParseDouble("\xE3\x80\x80Infinity "), HUGE_VAL);  // the symbols are trimmed as Trim does
  EXPECT_EQ(TryParseDouble("-Infinity"), -HUGE_VAL);
  EXPECT_TRUE(std::isnan(*TryParseDouble(" NaN")));

  EXPECT_EQ(TryParseFloat("0.1"), 0.1f);
  EXPECT_EQ(TryParseFloat("-3.5"), -3.5f);
  EXPECT_EQ(TryParseFloat("3.4028235e38"), FLT_MAX);
  // This fits a double but not a float, so the range check has to be made for float. Infinity
  // comes back only when the text spells it out.
  EXPECT_EQ(TryParseFloat("3.5e38"), std::nullopt);
  EXPECT_EQ(TryParseFloat("1e39"), std::nullopt);
  EXPECT_EQ(TryParseFloat("Infinity"), HUGE_VALF);
  EXPECT_EQ(TryParseFloat(""), std::nullopt);
}

TEST(NetParse, Bool) {
  for (const char* t : {"true", "TRUE", "True", " true\t", "\xE3\x80\x80tRuE\xC2\xA0"}) {
    EXPECT_EQ(TryParseBool(t), true) << t;
  }
  EXPECT_EQ(TryParseBool(" false "), false);
  // The length is passed because a plain C string would end at the first NUL. The 8 bytes are NUL,
  // space, five letters and NUL, and both NULs are trimmed.
  EXPECT_EQ(TryParseBool(std::string_view("\0 FALSE\0", 8)), false);
  for (const char* t : {"", " ", "yes", "1", "0", "t rue", "truex", "Y"}) {
    EXPECT_EQ(TryParseBool(t), std::nullopt) << t;
  }
}

TEST(NetParse, ThrowingFormsRaiseFormatErrorNamingTheText) {
  EXPECT_EQ(ParseInt32(" 02"), 2);
  EXPECT_DOUBLE_EQ(ParseDouble("2.5"), 2.5);
  EXPECT_EQ(ParseFloat("1.25"), 1.25f);
  EXPECT_TRUE(ParseBool("True"));
  EXPECT_THROW(ParseInt32(""), FormatError);
  EXPECT_THROW(ParseInt32("2147483648"), FormatError);
  EXPECT_THROW(ParseFloat("abc"), FormatError);
  EXPECT_THROW(ParseBool("yes"), FormatError);
  // EXPECT_THROW can't look at the message, so the exception is caught by hand. FAIL leaves the
  // test if nothing was thrown.
  try {
    ParseDouble("12x");
    FAIL() << "no exception";
  } catch (const FormatError& e) {
    EXPECT_NE(std::string(e.what()).find("\"12x\""), std::string::npos) << e.what();
  }
}
