/*
 * Pins the exact results of the text helpers on valid and malformed UTF-8, and of LocalDayOfYear,
 * largely through tables of input and wanted output. Input is spelled as escaped bytes, so broken
 * sequences can be given just as they are. The text tests keep no state between them. The calendar
 * test changes process-wide state, the TZ variable, and does so through a guard that puts it back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/Calendar.h"
#include "platform/NetText.h"

using namespace engine;

namespace {

// U+FFFD takes three bytes in UTF-8, so a repaired text can be longer than its input: the three
// bytes of "a\xFFb" become five.
const std::string kFffd = "\xEF\xBF\xBD";

}  // namespace

TEST(NetText, TrimDropsUnicodeWhiteSpaceOnly) {
  const struct {
    const char* text;
    const char* want;
  } cases[] = {
      {"  key \t\r\n", "key"},
      {"\xE3\x80\x80key\xE3\x80\x80", "key"},          // U+3000 ideographic space
      {"\xC2\xA0 key \xC2\xA0", "key"},                // no-break space
      {"\xE2\x80\xA8\xC2\x85key\xE2\x80\x8A", "key"},  // U+2028, U+0085, U+200A
      {"a b", "a b"},
      {"\xE2\x80\x8Bkey", "\xE2\x80\x8Bkey"},  // zero-width space is not white space
      {"\xEF\xBB\xBFkey", "\xEF\xBB\xBFkey"},  // nor is the byte-order mark
      {" \xFFkey ", "\xFFkey"},                // invalid bytes are kept
      {" \t\xE3\x80\x80", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Trim(c.text), c.want) << c.text;
}

TEST(NetText, Utf16LengthCountsSurrogatePairsTwice) {
  EXPECT_EQ(Utf16Length(""), 0u);
  EXPECT_EQ(Utf16Length("abc"), 3u);
  EXPECT_EQ(Utf16Length("\xEB\x8B\x89\xEB\x84\xA4\xEC\x9E\x84"), 3u);  // three Hangul syllables
  EXPECT_EQ(Utf16Length("\xF0\x9F\x98\x80"), 2u);                      // U+1F600
  // One unit, a pair and one unit make 4. The literal is split because a hex escape takes in every
  // hex digit that follows, and 'b' is one.
  EXPECT_EQ(Utf16Length("a\xF0\x9F\x98\x80"
                        "b"),
            4u);
  EXPECT_EQ(Utf16Length("\xFF\xFE"), 2u);      // two replaced bytes
  EXPECT_EQ(Utf16Length("\xF0\x9F\x98"), 1u);  // a cut-off emoji is one U+FFFD
}

TEST(NetText, InvalidUtf8BecomesReplacementCharacters) {
  // std::string rather than const char*, since the last case holds a NUL byte that would end a C
  // string after "a".
  const struct {
    std::string bytes;
    std::string want;
  } cases[] = {
      {"plain \xED\x95\x9C", "plain \xED\x95\x9C"},
      {"a\xFF"
       "b",
       "a" + kFffd + "b"},
      {"\xE2\x82"
       "x",
       kFffd + "x"},                                        // truncated sequence: one replacement
      {"\xF0\x9F\x98", kFffd},                              // truncated at the end
      {"\xC0\xAF", kFffd + kFffd},                          // overlong form
      {"\xED\xA0\x80", kFffd + kFffd + kFffd},              // encoded surrogate
      {"\xF4\x90\x80\x80", kFffd + kFffd + kFffd + kFffd},  // beyond U+10FFFF
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const auto& c : cases) EXPECT_EQ(ToValidUtf8(c.bytes), c.want);

  // pos is both input and output: the first call moves it past the four bytes of the emoji, so the
  // second call reads the '!' at index 4.
  std::size_t pos = 0;
  EXPECT_EQ(NextCodePoint("\xF0\x9F\x98\x80!", pos), U'\U0001F600');
  EXPECT_EQ(pos, 4u);
  EXPECT_EQ(NextCodePoint("\xF0\x9F\x98\x80!", pos), U'!');
}

TEST(NetText, OrdinalComparisonFollowsUtf16Units) {
  EXPECT_EQ(CompareOrdinal("abc", "abc"), 0);
  EXPECT_LT(CompareOrdinal("ab", "abc"), 0);
  EXPECT_GT(CompareOrdinal("b", "abc"), 0);
  EXPECT_LT(CompareOrdinal("B", "a"), 0);  // case-sensitive
  // No numeric sorting: index 5 decides, where '1' is below '9'.
  EXPECT_LT(CompareOrdinal("Item_10", "Item_9"), 0);
  // A surrogate pair sorts below U+FF61, although its UTF-8 bytes are greater.
  EXPECT_LT(CompareOrdinal("\xF0\x9F\x98\x80", "\xEF\xBD\xA1"), 0);
  // The first UTF-16 unit of U+1F600 is 0xD83D, below 0xFF61, while the first bytes run the other
  // way, 0xF0 above 0xEF. A plain byte comparison would fail here.
  EXPECT_GT(CompareOrdinal("\xEF\xBD\xA1", "\xF0\x9F\x98\x80"), 0);
  // Both pairs start with 0xD83D, so the second units decide: 0xDE00 against 0xDE01.
  EXPECT_LT(CompareOrdinal("\xF0\x9F\x98\x80", "\xF0\x9F\x98\x81"), 0);
}

TEST(NetText, AsciiLowerAndUrlEscaping) {
  EXPECT_EQ(AsciiLower("Atlas_UI01"), "atlas_ui01");
  EXPECT_EQ(AsciiLower("HTTP://A\xC3\x84"), "http://a\xC3\x84");  // non-ASCII untouched

  EXPECT_EQ(EscapeUrlData("fish king"), "fish%20king");
  EXPECT_EQ(EscapeUrlData("A&B=c"), "A%26B%3Dc");
  EXPECT_EQ(EscapeUrlData("az-AZ_09.~"), "az-AZ_09.~");
  EXPECT_EQ(EscapeUrlData("/?#+%!*'()"), "%2F%3F%23%2B%25%21%2A%27%28%29");
  // Escaping works byte by byte on the UTF-8 form, so one syllable gives three escapes.
  EXPECT_EQ(EscapeUrlData("\xED\x95\x9C"), "%ED%95%9C");
  EXPECT_EQ(EscapeUrlData(""), "");
}

TEST(NetText, ReplaceArg0TouchesNothingButTheItem) {
  EXPECT_EQ(ReplaceArg0("{0}_Title", "Event"), "Event_Title");
  EXPECT_EQ(ReplaceArg0("{0} and {0}", "x"), "x and x");
  EXPECT_EQ(ReplaceArg0("{1} {x} { } {0:0.0} }{", "x"), "{1} {x} { } {0:0.0} }{");
  // Doubled braces are no escape: the inner {0} is replaced and the outer pair stays.
  EXPECT_EQ(ReplaceArg0("{{0}}", "x"), "{x}");
  EXPECT_EQ(ReplaceArg0("{0}", "{0}"), "{0}");  // no second pass over the argument
  EXPECT_EQ(ReplaceArg0("", "x"), "");
}

namespace {

/// Pins the local time zone for one test.
class LocalZone {
 public:
  // The old value is copied before setenv, which may invalidate the pointer getenv returned. tzset
  // makes the C library take up the new zone.
  explicit LocalZone(const char* tz) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~LocalZone() {
    if (old_) {
      setenv("TZ", old_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  // Empty when TZ was not set at all, which the destructor restores with unsetenv; a TZ set to ""
  // is a different state.
  std::optional<std::string> old_;
};

std::chrono::system_clock::time_point Utc(int y, unsigned m, unsigned d, int hour) {
  using namespace std::chrono;
  return sys_days{year{y} / month{m} / day{d}} + hours{hour};
}

}  // namespace

TEST(Calendar, LocalDayOfYear) {
  {
    // The inner block ends this guard before the next one is made, so each saves and restores the
    // test's original zone.
    LocalZone zone("UTC0");
    EXPECT_EQ(LocalDayOfYear(Utc(2023, 1, 1, 0)), 1);
    EXPECT_EQ(LocalDayOfYear(Utc(2023, 12, 31, 23)), 365);
    EXPECT_EQ(LocalDayOfYear(Utc(2024, 2, 29, 12)), 60);
    EXPECT_EQ(LocalDayOfYear(Utc(2024, 12, 31, 12)), 366);
  }
  LocalZone zone("KST-9");  // nine hours east: 20:00 UTC is already the next day
  EXPECT_EQ(LocalDayOfYear(Utc(2023, 12, 31, 20)), 1);
  // 23:00 on 1 March in the local zone, one hour before the day turns: 31 + 29 + 1 = 61 in a leap
  // year.
  EXPECT_EQ(LocalDayOfYear(Utc(2024, 3, 1, 14)), 61);
}
