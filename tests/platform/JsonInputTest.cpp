/*
 * Holds the JSON reader to its limits on depth, size and value count, and to agreement with
 * nlohmann's own parser. The fast parse and the in-place AnswerDocument are both compared with a
 * tree built the slow way, using fixed edge cases plus texts from RandomValue under fixed seeds.
 * SameTree compares two trees, while SameValue walks an in-place value beside its counterpart in
 * the tree. Expected results therefore come mostly from the other parser and not from values
 * written by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "platform/AnswerDocument.h"
#include "platform/Files.h"
#include "platform/JsonInput.h"

using engine::JsonInput;
using engine::JsonKind;

namespace {

// Nested(3) gives "[[[]]]": the text is balanced and its deepest level equals depth.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

}  // namespace

TEST(JsonInput, DepthIsCountedOnTheRawTextOutsideStrings) {
  std::string error;
  EXPECT_TRUE(JsonInput::Parse(Nested(64), JsonKind::Answer, error)) << error;
  EXPECT_FALSE(JsonInput::Parse(Nested(65), JsonKind::Answer, error));
  // Checking the message shows that depth was the cause, since a syntax error would be refused
  // too.
  EXPECT_NE(error.find("nested deeper than 64"), std::string::npos) << error;
  // Brackets inside strings, escaped quotes included, are text.
  const std::string inString = "{\"a\":\"" + std::string(200, '[') + "\\\"" + std::string(200, '{') + "\"}";
  // A scanner that took the escaped quote for the end of the string would count the 200 braces
  // after it as nesting.
  EXPECT_TRUE(JsonInput::Parse(inString, JsonKind::Answer, error)) << error;
  // Unbalanced closers cannot hide an opener.
  EXPECT_FALSE(JsonInput::Parse(std::string(100, ']') + Nested(65), JsonKind::Answer, error));
  // A plain signed counter would stand at -100 after the closers and reach only -35 after 65
  // openers, so the count must not be allowed to go below zero.
  EXPECT_NE(error.find("nested deeper"), std::string::npos);
  // Far past the bound: refused at once, no tree is built.
  EXPECT_FALSE(JsonInput::Parse(std::string(1 << 20, '['), JsonKind::Answer, error));
  // One opener is far inside the depth bound, so this refusal comes from the grammar and carries
  // the fixed message.
  EXPECT_FALSE(JsonInput::Parse("{nope", JsonKind::Answer, error));
  EXPECT_EQ(error, "not valid JSON");
}

TEST(JsonInput, EachKindHasItsSizeBound) {
  for (JsonKind kind :
       {JsonKind::Answer, JsonKind::StatusAnswer, JsonKind::ArchiveIndex, JsonKind::Manifest, JsonKind::Atlas,
        JsonKind::Preferences, JsonKind::Record, JsonKind::Descriptor, JsonKind::Table}) {
    const std::size_t max = JsonInput::MaxBytes(kind);
    ASSERT_GT(max, 0u);
    // Two quotes and max - 2 letters make exactly max bytes, and one more letter makes max + 1, so
    // the bound is inclusive. A single string has no nesting and is one value, which keeps the
    // other two limits out of this test.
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
  // The value bound follows from the byte bound by whole-number division, so a change to either
  // constant moves it.
  ASSERT_EQ(max, JsonInput::MaxBytes(JsonKind::Answer) / JsonInput::kBytesPerValue);
  // wide(3, "7") gives "[7,7,7]", which is four values: the three entries and the array around
  // them.
  auto wide = [](std::size_t n, const char* each) {
    std::string text = "[";
    for (std::size_t i = 0; i < n; ++i) text += i ? std::string(",") + each : std::string(each);
    return text + "]";
  };
  std::string error;
  // The outer array and its n entries: max values in all.
  EXPECT_TRUE(JsonInput::Parse(wide(max - 1, "{}"), JsonKind::Answer, error)) << error;
  EXPECT_TRUE(JsonInput::Parse(wide(max - 1, "7"), JsonKind::Answer, error)) << error;
  // With max entries the outer array brings the total to max + 1, one too many. The last shape
  // holds a further value inside each object.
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
  // The note gives the length of the whole text, so a reader of the log can tell how much was cut.
  EXPECT_EQ(cut, std::string(engine::kLogQuoteBytes, 'x') + "... (100000 bytes)");
  // Never half a character.
  const std::string wide =
      engine::BoundedForLog(std::string(engine::kLogQuoteBytes - 1, 'x') + "\xC3\xA9" + "tail");
  // The two-byte character would begin on the last byte that fits, so it is dropped whole. The
  // length is (kLogQuoteBytes - 1) + 2 + 4, which is kLogQuoteBytes + 5.
  EXPECT_EQ(wide, std::string(engine::kLogQuoteBytes - 1, 'x') + "... (" +
                      std::to_string(engine::kLogQuoteBytes + 5) + " bytes)");
  // The bound is on what is shown: a control byte counts as its four-byte escape.
  EXPECT_EQ(engine::BoundedForLog(std::string(1000, '\t')), [] {
    std::string shown;
    // A tab is shown as four bytes, so a quarter of the bound fits, while the note still counts
    // the 1000 bytes of the source.
    for (std::size_t i = 0; i < engine::kLogQuoteBytes / 4; ++i) shown += "\\x09";
    return shown;
  }() + "... (1000 bytes)");
}

namespace {

// Equal trees down to each value's kind (0 as unsigned and as signed compare equal otherwise).
bool SameTree(const nlohmann::json& a, const nlohmann::json& b) {
  // The sizes must match before the loops below, which walk a and step or index b along with it
  // without a check of their own.
  if (a.type() != b.type() || a.size() != b.size()) return false;
  if (a.is_object()) {
    // nlohmann's objects iterate in key order, so stepping both together pairs equal keys whatever
    // order the texts had them in.
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
      if (ia.key() != ib.key() || !SameTree(*ia, *ib)) return false;
    }
    return true;
  }
  if (a.is_array()) {
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (!SameTree(a[i], b[i])) return false;
    }
    return true;
  }
  // The dump is compared as well because 0.0 == -0.0 holds while the two print differently.
  return a == b && a.dump() == b.dump();
}

// Writes a random JSON text: picks 1 and 2 recurse into an array or object with depth + 1, and the
// other picks take a scalar. The whole numbers among the scalars lie around the edges of the
// 64-bit types, and one of 24 digits fits neither the signed nor the unsigned one.
std::string RandomValue(std::mt19937& rng, int depth) {
  static const char* scalars[] = {"0",
                                  "-0",
                                  "7",
                                  "-12",
                                  "3.5",
                                  "-0.0",
                                  "1e3",
                                  "2E-2",
                                  "18446744073709551615",
                                  "9223372036854775808",
                                  "-9223372036854775808",
                                  "123456789012345678901234",
                                  "true",
                                  "false",
                                  "null",
                                  "\"\"",
                                  "\"a\\u00e9b\"",
                                  "\"\\ud83d\\ude00\"",
                                  "\"2024-01-05\"",
                                  "\"x:-0,\"",
                                  "\"tab\\t\\n\""};
  // Past depth 3 the modulus is 1, so pick is 0 and the recursion ends in a scalar. Starting from
  // depth 0, containers nest at most four levels.
  const unsigned pick = rng() % (depth > 3 ? 1 : 4);
  if (pick == 1) {
    std::string s = "[";
    for (unsigned i = 0, n = rng() % 4; i < n; ++i) s += (i ? "," : "") + RandomValue(rng, depth + 1);
    return s + "]";
  }
  if (pick == 2) {
    std::string s = "{";
    // Keys come from k0 to k2 only, so repeated names within one object do turn up.
    for (unsigned i = 0, n = rng() % 4; i < n; ++i)
      s += (i ? ", " : "") + std::string("\"k") + std::to_string(rng() % 3) +
           "\": " + RandomValue(rng, depth + 1);
    return s + "}";
  }
  return scalars[rng() % (sizeof scalars / sizeof *scalars)];
}

}  // namespace

// The fast answer path builds exactly the tree the tree's own parser builds, or leaves the text
// to it; every text parses to the same result either way.
TEST(JsonInput, AnswersParseToTheSameTreeOnEitherPath) {
  std::vector<std::string> texts = {
      R"({"res_id":"a_ok","n":0,"m":-0,"list":[1,-1,0.5,-0.0,"-0"]})",
      R"({"a":1,"a":2})",
      R"({"big":123456789012345678901234567890,"u":18446744073709551615})",
      "\xEF\xBB\xBF{\"bom\":1}",
      "{\"bad\":\"\xFF\"}",
      R"({"lone":"\ud800"})",
      "{\"raw\":\"a\nb\"}",
      R"({"trailing":1} x)",
      R"([1,])",
      "",
      R"("just text")",
      R"({"deep":[[[[{"x":[null,true,false]}]]]]})",
  };
  std::mt19937 rng(20261229);
  for (int i = 0; i < 3000; ++i) texts.push_back(RandomValue(rng, 0));
  for (const std::string& text : texts) {
    // The false argument turns off exceptions: a bad text gives a discarded value, which the
    // checks below compare with the other paths' refusals.
    const nlohmann::json slow = nlohmann::json::parse(text, nullptr, false);
    nlohmann::json fast;
    // Returning false is allowed and only means that the text is left to the other parser.
    // Returning true for a text that parser refuses is an error.
    if (engine::detail::ParseAnswerFast(text, fast)) {
      ASSERT_FALSE(slow.is_discarded()) << text;
      ASSERT_TRUE(SameTree(fast, slow)) << text << "\n" << fast.dump() << "\n" << slow.dump();
    }
    std::string error;
    const auto parsed = JsonInput::Parse(text, JsonKind::Answer, error);
    ASSERT_EQ(parsed.has_value(), !slow.is_discarded()) << text;
    if (parsed) {
      EXPECT_TRUE(SameTree(*parsed, slow)) << text;
    }
  }
  // The common answers take the fast path.
  nlohmann::json fast;
  // Without this check the loop above would still pass if the fast path declined all of its texts.
  EXPECT_TRUE(engine::detail::ParseAnswerFast(R"({"res_id":"a_ok","count":0,"when":"2024-01-05"})", fast));
}

namespace {

bool SameScalar(const engine::JsonScalar& a, const engine::JsonScalar& b) {
  using Kind = engine::JsonScalar::Kind;
  // Gives the value of a signed or unsigned number in one common type. Comparing i with u directly
  // would convert the sign away, making -1 equal to 18446744073709551615.
  auto whole = [](const engine::JsonScalar& v, long double& out) {
    if (v.kind == Kind::Signed) out = static_cast<long double>(v.i);
    if (v.kind == Kind::Unsigned) out = static_cast<long double>(v.u);
    return v.kind == Kind::Signed || v.kind == Kind::Unsigned;
  };
  long double x = 0, y = 0;
  if (whole(a, x) && whole(b, y)) return x == y;  // the tree keeps 7 unsigned, the parse signed
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case Kind::String:
      return a.text == b.text;
    case Kind::Float:
      // The sign bit tells -0.0 from 0.0, which compare equal.
      return a.d == b.d && std::signbit(a.d) == std::signbit(b.d);
    case Kind::Boolean:
      return a.b == b.b;
    // The remaining kinds match by kind alone here; what an array or object holds is compared by
    // SameValue.
    default:
      return true;
  }
}

// A value read in place against the same value of the tree: kind, size, the members a record
// reader asks for, and every item and member below.
::testing::AssertionResult SameValue(const engine::AnswerValue& read, const engine::AnswerValue& tree) {
  if (!SameScalar(read.Scalar(), tree.Scalar()) || std::string(read.TypeName()) != tree.TypeName() ||
      read.size() != tree.size() || read.HasMembers() != tree.HasMembers())
    return ::testing::AssertionFailure() << read.TypeName() << " of " << read.size() << " against "
                                         << tree.TypeName() << " of " << tree.size();
  if (!read.IsObject() && !read.IsArray()) return ::testing::AssertionSuccess();
  // The keys are out of order and include one that is in none of the texts, so results must be
  // placed by position in this list: a[0] belongs to "k2" even where "k0" comes first in the text.
  const std::string_view keys[] = {"k2", "k0", "absent", "k1"};
  engine::JsonScalar a[4], b[4];
  if (read.ReadMembers(keys, a) != tree.ReadMembers(keys, b))
    return ::testing::AssertionFailure() << "one reads members, the other not";
  for (int i = 0; i < 4; ++i) {
    if (!SameScalar(a[i], b[i]))
      return ::testing::AssertionFailure() << "member " << keys[i] << " read apart";
    // Member is a second route to the value ReadMembers gave. Recursing on a missing key ends at
    // once, because an absent value is neither object nor array.
    auto inner = SameValue(read.Member(keys[i]), tree.Member(keys[i]));
    if (!inner) return inner << " under " << keys[i];
  }
  const auto readItems = read.Items(), treeItems = tree.Items();
  if (readItems.size() != treeItems.size() || read.Items(1).size() != tree.Items(1).size())
    return ::testing::AssertionFailure() << "items apart";
  for (std::size_t i = 0; i < readItems.size(); ++i) {
    auto inner = SameValue(readItems[i], treeItems[i]);
    // Each level adds its own index or key to the message, so a failure reads as a path from the
    // mismatch outwards.
    if (!inner) return inner << " in item " << i;
  }
  return ::testing::AssertionSuccess();
}

// Depth-first walk that serves as the plain reference for HasMemberNamed. Only names of members
// count, not strings that happen to hold the same text.
bool TreeHasMember(const nlohmann::json& v, const std::string& name) {
  if (v.is_object() && v.contains(name)) return true;
  if (v.is_object() || v.is_array()) {
    for (const auto& item : v) {
      if (TreeHasMember(item, name)) return true;
    }
  }
  return false;
}

}  // namespace

// An answer read in place is accepted or refused as the tree parse would be, reads every member
// as the tree holds it, finds a member name anywhere as a walk of the tree does, and builds the
// same tree when asked.
TEST(AnswerDocument, ReadsInPlaceWhatTheTreeHolds) {
  std::vector<std::string> texts = {
      R"({"res_id":"a_ok","n":0,"m":-0,"list":[1,-1,0.5,-0.0,"-0"]})",
      R"({"k0":1,"k0":"two"})",
      R"({"big":123456789012345678901234567890,"u":18446744073709551615,"k1":-9223372036854775808})",
      "\xEF\xBB\xBF{\"k0\":1}",
      "{\"bad\":\"\xFF\"}",
      R"({"k2":"x:-0,","k0":{"server_close":"true"}})",
      R"([{"k1":null}])",
      R"({"k0":1} x)",
      "",
      R"({"k0":1.5e300,"k1":true,"k2":[{"k0":{}}]})",
  };
  // At and past the bounds of depth and values, which the read in place counts on its own.
  for (int depth : {JsonInput::kMaxDepth - 1, JsonInput::kMaxDepth})
    texts.push_back("{\"k0\":" + std::string(depth, '[') + std::string(depth, ']') + "}");
  const std::size_t maxValues = JsonInput::MaxValues(JsonKind::Answer);
  for (std::size_t zeros : {maxValues - 3, maxValues - 2}) {
    std::string list = "0";
    for (std::size_t z = 1; z < zeros; ++z) list += ",0";
    texts.push_back("{\"k0\":[" + list + "]}");
  }
  std::mt19937 rng(20261230);
  for (int i = 0; i < 2000; ++i) {
    std::string s = "{";
    // Up to four members share three possible names, so an object with four of them must repeat
    // one.
    for (unsigned m = 0, n = rng() % 5; m < n; ++m)
      s += (m ? "," : "") + std::string("\"k") + std::to_string(rng() % 3) + "\":" + RandomValue(rng, 1);
    texts.push_back(s + "}");
  }
  for (const std::string& text : texts) {
    std::string treeError, readError;
    const auto tree = JsonInput::Parse(text, JsonKind::Answer, treeError);
    const auto read = engine::AnswerDocument::Parse(text, readError);
    // Whether a text should be accepted is taken from the tree parse, so a new text can be added
    // to the list without stating its outcome.
    ASSERT_EQ(read.has_value(), tree.has_value()) << text;
    EXPECT_EQ(readError, treeError) << text;
    if (!tree) continue;
    EXPECT_EQ(read->IsObject(), tree->is_object()) << text;
    for (const char* key : {"k0", "k1", "k2", "res_id", "big", "u", "absent"}) {
      // A root that is not an object has no members to find, so end() stands for "not found" and
      // the default JsonScalar is what Member must then return.
      const auto it = tree->is_object() ? tree->find(key) : tree->end();
      const engine::JsonScalar want = it == tree->end() ? engine::JsonScalar{} : engine::JsonScalar::Of(*it);
      EXPECT_TRUE(SameScalar(read->Member(key), want)) << text << " " << key;
      // Member looks at the root only, while HasMemberNamed searches below it: for [{"k1":null}]
      // the first finds no k1 and the second does.
      EXPECT_EQ(read->HasMemberNamed(key), TreeHasMember(*tree, key)) << text << " " << key;
    }
    EXPECT_EQ(read->HasMemberNamed("server_close"), TreeHasMember(*tree, "server_close")) << text;
    EXPECT_TRUE(SameValue(read->Root(), engine::AnswerValue(*tree))) << text;
    ASSERT_TRUE(SameTree(read->Tree(), *tree)) << text << "\n" << read->Tree().dump() << "\n" << tree->dump();
  }
}

TEST(AnswerDocument, ATreeMadeElsewhereReadsTheSame) {
  // The braces build {"res_id":"x_ok","list":[{"server_close":1}]}: the innermost pair becomes an
  // object and the braces around it an array of one.
  const engine::AnswerDocument answer(nlohmann::json{{"res_id", "x_ok"}, {"list", {{{"server_close", 1}}}}});
  EXPECT_TRUE(answer.IsObject());
  EXPECT_EQ(answer.Member("res_id").text, "x_ok");
  EXPECT_EQ(answer.Member("list").kind, engine::JsonScalar::Kind::Array);
  EXPECT_EQ(answer.Member("none").kind, engine::JsonScalar::Kind::Absent);
  // The literal is an int, which nlohmann stores as signed; its parser would keep a 1 read from
  // text as unsigned.
  EXPECT_EQ(answer.Root().Member("list").Items().at(0).Member("server_close").Scalar().kind,
            engine::JsonScalar::Kind::Signed);
  EXPECT_TRUE(answer.HasMemberNamed("server_close"));
  EXPECT_EQ(answer.Tree()["res_id"], "x_ok");
}
