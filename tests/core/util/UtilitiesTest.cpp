/*
 * Checks two utilities: a JSON codec for record structs, and a money label that rewrites plain
 * digits with commas. The JSON tests encode and decode sample records and count what a failure
 * writes to standard output and to the log. The label tests move from the bare conversion, through
 * a call on one label, to a whole engine frame. The label calls share the flag g_ReflashMoney on
 * SharedObject2: a test raises it, and the first label to regroup takes it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/state/SharedObject2.h"
#include "core/ui/MoneyComma.h"
#include "core/util/NJson.h"
#include "platform/Log.h"
#include "platform/OptString.h"
#include "platform/Runtime.h"
#include "platform/UIWidgets.h"
#include "support/ClientTest.h"

namespace njson_test {

struct Hash {
  std::string name;
  engine::OptString hash;
};
NJSON_RECORD(Hash, name, hash)

struct Settings {
  // Defaults other than zero and empty let the decode test tell a member left alone from one that
  // was overwritten.
  int language = 1;
  std::string accountID = "guest";
  engine::OptString pushKey;
  std::vector<Hash> archives;
};
NJSON_RECORD(Settings, language, accountID, pushKey, archives)

}  // namespace njson_test

namespace {

using njson_test::Hash;
using njson_test::Settings;

// Counts line breaks, not lines: "a\nb" gives 1, and a last line without a break is not counted.
int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

TEST(NJson, AbsentTextIsNullAndEmptyTextStaysEmpty) {
  Settings s;
  s.accountID = "";
  s.archives = {{"ui.twk", std::nullopt}, {"fish.twk", "00ff"}};
  const std::string text = NJson::Encode(s);
  EXPECT_EQ(text, R"({"language":1,"accountID":"","pushKey":null,"archives":[{"name":"ui.twk","hash":null},)"
                  R"({"name":"fish.twk","hash":"00ff"}]})");
  auto back = NJson::Decode<Settings>(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->accountID, "");
  EXPECT_FALSE(back->pushKey.has_value());
  ASSERT_EQ(back->archives.size(), 2u);
  EXPECT_FALSE(back->archives[0].hash.has_value());
  EXPECT_EQ(back->archives[1].hash, "00ff");
}

TEST(NJson, MissingMembersKeepTheirStartValuesAndUnknownOnesAreIgnored) {
  auto s = NJson::Decode<Settings>(R"({"language":3,"extra":true})");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->language, 3);
  EXPECT_EQ(s->accountID, "guest");
  EXPECT_FALSE(s->pushKey.has_value());
}

TEST(NJson, FailuresGiveNothingAndOneLineOnStandardOutput) {
  // In order: a cut-off object, no text at all, an array instead of an object, a wrong type for a
  // member, and a bare JSON null.
  const std::vector<std::string> bad = {"{\"language\":", "", "[1,2]", R"({"language":"two"})", "null"};
  for (const std::string& text : bad) {
    engine::LogCapture log;
    // GetCapturedStdout ends the capture, so each pass opens its own and counts only its own line.
    testing::internal::CaptureStdout();
    auto s = NJson::Decode<Settings>(text);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(s) << text;
    EXPECT_EQ(Lines(out), 1) << text << " wrote: " << out;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << text;
  }

  Hash broken{"\xff\xfe", std::nullopt};  // not UTF-8: the writer refuses it
  testing::internal::CaptureStdout();
  EXPECT_EQ(NJson::Encode(broken), "");
  EXPECT_EQ(Lines(testing::internal::GetCapturedStdout()), 1);
}

using MoneyLabel = testenv::ClientTest;

TEST_F(MoneyLabel, RegroupsWithAtLeastTwoDigits) {
  // The sign stays outside the padding, so "-5" becomes "-05" and not "-5" or "0-5". The last two
  // inputs are the limits of a 32-bit int.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"5", "05"},
      {"0", "00"},
      {"12", "12"},
      {"123", "123"},
      {"1234", "1,234"},
      {"1234567", "1,234,567"},
      {"-5", "-05"},
      {"-1234", "-1,234"},
      {" 42 ", "42"},
      {"+7", "07"},
      {"2147483647", "2,147,483,647"},
      {"-2147483648", "-2,147,483,648"},
  };
  for (auto [in, out] : cases) EXPECT_EQ(MoneyComma::Regroup(in), out) << in;
  // Text that already has commas is refused like any other non-number, and 2147483648 is one past
  // the largest 32-bit int.
  for (const char* in : {"", "1,234", "12a", "2147483648", "-", "1.5"}) {
    EXPECT_EQ(MoneyComma::Regroup(in), std::nullopt) << in;
  }
}

TEST_F(MoneyLabel, OneLabelPerRefreshAndGroupedTextLeftAlone) {
  auto* first = engine::GameObject::Create("Label_gold")->AddComponent<MoneyComma>();
  auto* second = engine::GameObject::Create("Label_cash")->AddComponent<MoneyComma>();
  std::string gold = "5";
  std::string cash = "1234";
  EXPECT_FALSE(first->RegroupLabel(gold));  // no refresh due
  EXPECT_EQ(gold, "5");

  SharedObject2::GetInstance()->g_ReflashMoney = true;
  EXPECT_TRUE(first->RegroupLabel(gold));
  EXPECT_FALSE(second->RegroupLabel(cash));  // the first label took the refresh
  EXPECT_EQ(gold, "05");
  // m_Money holds the text as it was before regrouping, "5" and not "05".
  EXPECT_EQ(first->m_Money, "5");
  EXPECT_EQ(cash, "1234");

  SharedObject2::GetInstance()->g_ReflashMoney = true;
  std::string grouped = "1,234";
  engine::LogCapture log;
  // True here means that the refresh was taken, not that the text changed: the grouped text is
  // refused with a warning and the flag is still cleared.
  EXPECT_TRUE(second->RegroupLabel(grouped));
  EXPECT_EQ(grouped, "1,234");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  EXPECT_FALSE(SharedObject2::GetInstance()->g_ReflashMoney);
}

TEST_F(MoneyLabel, TheFrameStepRegroupsItsOwnLabel) {
  auto* obj = engine::GameObject::Create("Label_gold");
  auto* label = obj->AddComponent<engine::UILabel>();
  obj->AddComponent<MoneyComma>();
  label->text = "1234567";
  engine::Runtime::Get().Step();
  EXPECT_EQ(label->text, "1234567");  // no refresh due
  SharedObject2::GetInstance()->g_ReflashMoney = true;
  engine::Runtime::Get().Step();
  EXPECT_EQ(label->text, "1,234,567");
}

}  // namespace
