#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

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

namespace {

std::string Described(const engine::JsonScalar& v) {
  using Kind = engine::JsonScalar::Kind;
  switch (v.kind) {
    case Kind::Absent:
      return "absent";
    case Kind::Null:
      return "null";
    case Kind::Array:
      return "array";
    case Kind::Object:
      return "object";
    default:
      return ValueText(v);
  }
}

}  // namespace

// One reader serves a whole list: nothing of a record carries over to the next, whatever the order
// of its members, a repeated name (the last wins), a member missing or a record that is none; in
// place and in a tree alike, for names short, middling and long, told from names of their length.
TEST(AnswerMember, OneReaderReadsEachRecordOfAListOnItsOwn) {
  constexpr MemberRule rules[] = {
      {.key = "id"}, {.key = "parts"}, {.key = "level_of_item_x"}, {.key = "a_member_name_of_20c"}};
  const std::string text = R"({"list":[
      {"id":"a","parts":"1","level_of_item_x":"9","a_member_name_of_20c":"3"},
      {"a_member_name_of_20c":3,"level_of_item_x":null,"parts":[1],"id":{"x":1}},
      {"id":"a","id":"b","extra":{"id":"no"},"parts":true},
      {},
      "text",
      {"idx":"no","id":"c","parts":"2","level_of_item_x":"8","a_member_name_of_20c":"4"},
      {"id":"d","party":"no","parts":"5","level_xf_item_x":"no"},
      {"id":"e","parts":"6","level_of_item_x":"7","a_mexber_name_of_20c":"no"}]})";
  const std::vector<std::vector<std::string>> want = {
      {"a", "1", "9", "3"},
      {"object", "array", "null", "3"},
      {"b", "True", "absent", "absent"},
      {"absent", "absent", "absent", "absent"},
      {},
      {"c", "2", "8", "4"},
      {"d", "5", "absent", "absent"},  // names of the same length that differ within
      {"e", "6", "7", "absent"},
  };
  std::string error;
  const auto inPlace = engine::AnswerDocument::Parse(text, error);
  ASSERT_TRUE(inPlace) << error;
  const engine::AnswerDocument tree(nlohmann::json::parse(text));
  for (const engine::AnswerDocument* answer : {&*inPlace, &tree}) {
    const RecordReader reader(rules);
    const auto records = answer->Root().Member("list").Items();
    ASSERT_EQ(records.size(), want.size());
    for (std::size_t r = 0; r < records.size(); ++r) {
      std::array<engine::JsonScalar, 4> values;
      engine::LogCapture log;
      const bool read = reader.Read(records[r], values, "list entry", "entry dropped");
      ASSERT_EQ(read, !want[r].empty()) << r;
      if (!read) {
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "list entry is string, not an object; entry dropped"),
                  1);
        continue;
      }
      for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(Described(values[i]), want[r][i]) << r << " " << i;
    }
  }
}
