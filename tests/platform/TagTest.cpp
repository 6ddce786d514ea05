/*
 * Builds a Tag from each of several texts in four ways and checks that all four equal one another
 * and the text, print it back, and differ from the other texts.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Tag.h"

using engine::Tag;

TEST(Tag, TheSameTextReadsTheSameHoweverItWasGivenAndOthersDiffer) {
  // The default text among them: a fresh object's tag must equal one set to "Untagged".
  const std::vector<std::string> texts = {"Untagged", "UI", "U", "UIx", "", "Landing Fish"};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    const std::vector<Tag> ways = {Tag(text.c_str()), Tag(text), Tag(std::string_view(text)),
                                   Tag(std::string(text))};
    for (const Tag& t : ways) {
      EXPECT_EQ(t, ways[0]);
      EXPECT_EQ(t, text);
      EXPECT_EQ(t, text.c_str());
      EXPECT_EQ(t, std::string_view(text));
      EXPECT_EQ(t.str(), text);
      // "U", "UI" and "UIx" begin alike and "" begins them all, so a comparison that stopped at
      // the shorter length would fail here.
      for (const std::string& other : texts) {
        if (other != text) {
          EXPECT_NE(t, other);
          EXPECT_NE(t, Tag(other));
        }
      }
    }
    std::ostringstream printed;
    printed << ways[0];
    EXPECT_EQ(printed.str(), text);
  }
  EXPECT_EQ(Tag(), Tag("Untagged"));
}
