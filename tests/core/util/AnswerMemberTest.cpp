#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/util/AnswerMember.h"
#include "platform/Log.h"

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

// The one check of kind and size: what each rule takes, and what it refuses with a reason.
TEST(AnswerMember, RulesTakeOnlyValuesOfTheirKindAndSize) {
  using K = MemberKind;
  struct Case {
    const char* json;
    MemberKind kind;
    bool fits;
  };
  const std::string long_text = "\"" + std::string(kMemberTextBytes + 1, 'x') + "\"";
  const std::string huge = "\"" + std::string(100 * 1024, '7') + "\"";
  const Case cases[] = {
      {R"("1500")", K::Count, true},
      {"1500", K::Count, true},
      {R"("0")", K::Count, true},
      {R"("-1")", K::Count, false},
      {R"("")", K::Count, false},
      {R"("1.5")", K::Count, false},
      {"1.5", K::Count, false},
      {R"("1,500")", K::Count, false},
      {R"(" 15")", K::Count, false},
      {R"("1234567890123456789")", K::Count, false},  // 19 digits
      {huge.c_str(), K::Count, false},
      {"null", K::Count, false},
      {"[1]", K::Count, false},
      {R"({"v": "1"})", K::Count, false},
      {"true", K::Count, false},
      {R"("-1")", K::CountOrUnlimited, true},
      {R"("80")", K::CountOrUnlimited, true},
      {R"("-7")", K::CountOrUnlimited, false},
      {R"("-1.0")", K::CountOrUnlimited, false},
      {R"("-12")", K::Integer, true},
      {R"("2147483648")", K::Integer, false},
      {R"("ten")", K::Integer, false},
      {R"("any text")", K::Text, true},
      {"7", K::Text, true},
      {long_text.c_str(), K::Text, false},
      {"null", K::Text, false},
      {"[]", K::Text, false},
  };
  for (const Case& c : cases) {
    const auto record = nlohmann::json::parse(std::string(R"({"v": )") + c.json + "}");
    const MemberRule rules[] = {{.key = "v", .kind = c.kind}};
    engine::LogCapture log;
    EXPECT_EQ(!MemberProblem(record, rules[0]), c.fits) << c.json << " as " << static_cast<int>(c.kind);
    EXPECT_EQ(MembersFit(record, rules, "test \"list\" entry 0", "entry dropped"), c.fits) << c.json;
    // A refusal is one warning naming where and which member; its value is not quoted.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "test \"list\" entry 0: \"v\" "), c.fits ? 0 : 1)
        << c.json;
    for (const auto& line : log.Lines()) EXPECT_LE(line.text.size(), 200u) << c.json;
  }
  // An absent member and a record that is no object are refused too.
  const MemberRule gold[] = {{.key = "gold", .kind = K::Count}};
  engine::LogCapture log;
  EXPECT_FALSE(MembersFit(nlohmann::json::parse(R"({"cash": "1"})"), gold, "basic", "nothing applied"));
  EXPECT_FALSE(MembersFit(nlohmann::json::parse("[1]"), gold, "basic", "nothing applied"));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "basic: \"gold\" is absent; nothing applied"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "basic is array, not an object; nothing applied"), 1);
}
