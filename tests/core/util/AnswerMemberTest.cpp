#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/util/AnswerMember.h"

TEST(AnswerMember, EveryKindOfValueReadsAsTheTextTheServerWouldHaveSent) {
  struct Case {
    const char* json;
    std::optional<std::string> text;
  };
  const Case cases[] = {
      {R"("1000")", "1000"},
      {R"("")", ""},
      {"1000", "1000"},
      {"-1", "-1"},
      {"0", "0"},
      {"18446744073709551615", "18446744073709551615"},
      {"2.5", "2.5"},
      {"0.1", "0.1"},
      {"3.0", "3"},
      {"-0.75", "-0.75"},
      {"1e20", "1E+20"},
      {"true", "True"},
      {"false", "False"},
      {"null", std::nullopt},
      {"[1, 2]", std::nullopt},
      {R"({"gold": "1"})", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto answer = nlohmann::json::parse(std::string(R"({"gold": )") + c.json + "}");
    EXPECT_EQ(AnswerMember(answer, "gold"), c.text) << c.json;
    EXPECT_EQ(AnswerText(answer, "gold"), c.text.value_or("")) << c.json;
    // Read where it lies, without the tree: the same text.
    const std::string text = answer.dump();
    std::string error;
    const auto inPlace = engine::AnswerDocument::Parse(text, error);
    ASSERT_TRUE(inPlace) << error;
    EXPECT_EQ(AnswerMember(*inPlace, "gold"), c.text) << c.json;
    EXPECT_EQ(AnswerText(*inPlace, "gold"), c.text.value_or("")) << c.json;
  }
}

TEST(AnswerMember, AbsentMemberOrNoObjectReadsAsAbsent) {
  EXPECT_EQ(AnswerMember(nlohmann::json::parse(R"({"cash": "1"})"), "gold"), std::nullopt);
  EXPECT_EQ(AnswerMember(nlohmann::json::parse(R"(["gold"])"), "gold"), std::nullopt);
  EXPECT_EQ(AnswerMember(nlohmann::json(), "gold"), std::nullopt);
}
