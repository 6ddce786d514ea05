#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/JsonInput.h"

using engine::JsonInput;
using engine::JsonKind;

namespace {

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

}  // namespace

TEST(JsonInput, DepthIsCountedOnTheRawTextOutsideStrings) {
  std::string error;
  EXPECT_TRUE(JsonInput::Parse(Nested(64), JsonKind::Answer, error)) << error;
  EXPECT_FALSE(JsonInput::Parse(Nested(65), JsonKind::Answer, error));
  EXPECT_NE(error.find("nested deeper than 64"), std::string::npos) << error;
  // Brackets inside strings, escaped quotes included, are text.
  const std::string inString = "{\"a\":\"" + std::string(200, '[') + "\\\"" + std::string(200, '{') + "\"}";
  EXPECT_TRUE(JsonInput::Parse(inString, JsonKind::Answer, error)) << error;
  // Unbalanced closers cannot hide an opener.
  EXPECT_FALSE(JsonInput::Parse(std::string(100, ']') + Nested(65), JsonKind::Answer, error));
  EXPECT_NE(error.find("nested deeper"), std::string::npos);
  // Far past the bound: refused at once, no tree is built.
  EXPECT_FALSE(JsonInput::Parse(std::string(1 << 20, '['), JsonKind::Answer, error));
  EXPECT_FALSE(JsonInput::Parse("{nope", JsonKind::Answer, error));
  EXPECT_EQ(error, "not valid JSON");
}

TEST(JsonInput, EachKindHasItsSizeBound) {
  for (JsonKind kind :
       {JsonKind::Answer, JsonKind::StatusAnswer, JsonKind::ArchiveIndex, JsonKind::Manifest, JsonKind::Atlas,
        JsonKind::Preferences, JsonKind::Record, JsonKind::Descriptor, JsonKind::Table}) {
    const std::size_t max = JsonInput::MaxBytes(kind);
    ASSERT_GT(max, 0u);
    const std::string fits = "\"" + std::string(max - 2, 'a') + "\"";
    const std::string over = "\"" + std::string(max - 1, 'a') + "\"";
    std::string error;
    EXPECT_TRUE(JsonInput::Parse(fits, kind, error)) << max << " " << error;
    EXPECT_FALSE(JsonInput::Parse(over, kind, error)) << max;
    EXPECT_NE(error.find("more than the " + std::to_string(max) + " allowed"), std::string::npos) << error;
  }
}

// A small text of many empty containers would cost tens of times its size as a tree.
TEST(JsonInput, ValuesAreCountedSoWideTextsAreRefusedBeforeAnyTree) {
  const std::size_t max = JsonInput::MaxValues(JsonKind::Answer);
  ASSERT_EQ(max, JsonInput::MaxBytes(JsonKind::Answer) / JsonInput::kBytesPerValue);
  auto wide = [](std::size_t n, const char* each) {
    std::string text = "[";
    for (std::size_t i = 0; i < n; ++i) text += i ? std::string(",") + each : std::string(each);
    return text + "]";
  };
  std::string error;
  // The outer array and its n entries: max values in all.
  EXPECT_TRUE(JsonInput::Parse(wide(max - 1, "{}"), JsonKind::Answer, error)) << error;
  EXPECT_TRUE(JsonInput::Parse(wide(max - 1, "7"), JsonKind::Answer, error)) << error;
  for (const char* each : {"{}", "[]", "0", R"({"":0})"}) {
    SCOPED_TRACE(each);
    EXPECT_FALSE(JsonInput::Parse(wide(max, each), JsonKind::Answer, error));
    EXPECT_EQ(error, "more than the " + std::to_string(max) + " values allowed");
  }
  // Commas and colons inside strings are text.
  EXPECT_TRUE(JsonInput::Parse("[\"" + std::string(max * 2, ',') + "\"]", JsonKind::Answer, error)) << error;
  // A small kind has its own count.
  EXPECT_FALSE(JsonInput::Parse(wide(JsonInput::MaxValues(JsonKind::Record), "0"), JsonKind::Record, error));
}

TEST(LogQuote, OutsideTextIsCutAndItsLengthGiven) {
  EXPECT_EQ(engine::BoundedForLog("short\n"), "short\\x0a");
  const std::string cut = engine::BoundedForLog(std::string(100000, 'x'));
  EXPECT_EQ(cut, std::string(engine::kLogQuoteBytes, 'x') + "... (100000 bytes)");
  // Never half a character.
  const std::string wide =
      engine::BoundedForLog(std::string(engine::kLogQuoteBytes - 1, 'x') + "\xC3\xA9" + "tail");
  EXPECT_EQ(wide, std::string(engine::kLogQuoteBytes - 1, 'x') + "... (" +
                      std::to_string(engine::kLogQuoteBytes + 5) + " bytes)");
}
