#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "data/xml/XmlDocument.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"

// Reads by position hold on an element of many attributes, in any order, far past the first ones.
TEST(XmlAttributes, AnyPositionReadsItsOwnValueInAnyOrder) {
  std::string text = "<Row";
  for (int i = 0; i < 60; ++i) text += " a" + std::to_string(i) + "=\"" + std::to_string(i * 3) + "\"";
  text += " />";
  const auto doc = xmldoc::Parse(text, "Test");
  ASSERT_TRUE(doc);
  const xmldoc::Attributes a(doc->document_element(), "Test", 60);
  ASSERT_EQ(a.size(), 60);
  for (int pos : {0, 47, 48, 59, 2, 50, 49, 1, 58}) {
    EXPECT_EQ(a.Text(pos), std::to_string(pos * 3)) << pos;
    int n = -1;
    a.Read(pos, n);
    EXPECT_EQ(n, pos * 3) << pos;
  }
  EXPECT_EQ(a.Text(60), std::nullopt);
  EXPECT_EQ(a.View(-1), "");
}

namespace {

// The tree as text: element names, attributes in order and texts, so two parses compare whole.
void Dump(pugi::xml_node node, std::string& out) {
  for (pugi::xml_node n = node.first_child(); n; n = n.next_sibling()) {
    if (n.type() == pugi::node_element) {
      out += "<" + std::string(n.name());
      for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
        out += " " + std::string(a.name()) + "=[" + a.value() + "]";
      out += ">";
      Dump(n, out);
      out += "</>";
    } else {
      out += "{" + std::string(n.value()) + "}";
    }
  }
}

}  // namespace

// A document parsed over its own text reads exactly as one parsed from a copy, line breaks,
// entities and odd attributes included; a damaged one fails the same way.
TEST(XmlParse, InPlaceOverItsOwnTextReadsAsACopy) {
  struct Case {
    const char* what;
    std::string text;
    const char* firstValue;  // the root's first attribute; null when the text does not parse
  };
  const Case cases[] = {
      {"CRLF between and inside attributes", "<R a=\"one\r\ntwo\" b=\"x\">\r\n<C d=\"\r\"/>\r\n</R>\r\n",
       "one two"},
      {"tabs and newlines in a value", "<R a=\"a\tb\nc\"/>", "a b c"},
      {"entities", "<R a=\"&lt;&amp;&gt;&quot;&apos;&#65;&#x42;\">x &amp; y</R>", "<&>\"'AB"},
      {"an escaped line break stays two characters", R"(<R a="one\ntwo"/>)", "one\\ntwo"},
      {"empty attributes", R"(<R a="" b='' c="z"/>)", ""},
      {"a repeated attribute name", R"(<R a="1" a="2"/>)", "1"},
      {"a byte order mark and a declaration", "\xEF\xBB\xBF<?xml version=\"1.0\"?><R a=\"bom\"/>", "bom"},
      {"comments and CDATA", "<!-- c --><R a=\"v\"><![CDATA[<raw>]]><!-- d --></R>", "v"},
      {"the text ends on the root's last character", "<R a=\"end\"/>", "end"},
      {"UTF-8 text", "<R a=\"\xEC\x9D\xB4\xEB\xA6\x84\"/>", "\xEC\x9D\xB4\xEB\xA6\x84"},
      {"an unclosed element", R"(<R a="1"><C>)", nullptr},
      {"an unclosed value at the very end", R"(<R a="1)", nullptr},
      {"a bad entity is kept as it stands", R"(<R a="&bogus;"/>)", "&bogus;"},
      {"no root element", "<!-- only a comment -->", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::LogCapture copyLog;
    const auto copied = xmldoc::Parse(c.text, "Test");
    engine::LogCapture ownLog;
    const auto owned = xmldoc::ParseOwned(c.text, "Test");
    ASSERT_EQ(copied != nullptr, c.firstValue != nullptr);
    ASSERT_EQ(owned != nullptr, c.firstValue != nullptr);
    if (!owned) {
      ASSERT_EQ(copyLog.Lines().size(), 2u);  // the second capture starts after the copy's line
      ASSERT_EQ(ownLog.Lines().size(), 1u);
      EXPECT_EQ(ownLog.Lines()[0].text, copyLog.Lines()[0].text);  // the same error at the same byte
      continue;
    }
    EXPECT_STREQ(owned->document_element().first_attribute().value(), c.firstValue);
    std::string fromCopy, inPlace;
    Dump(*copied, fromCopy);
    Dump(owned->tree, inPlace);
    EXPECT_EQ(inPlace, fromCopy);
  }
  EXPECT_EQ(xmldoc::ParseOwned("", "Test"), nullptr);
}

// The walk meets every element under the root it is given, the root first, parents before their
// children and siblings in document order, and nothing beside or above that root.
TEST(XmlWalk, ElementsComeInDocumentOrderUnderTheirRootOnly) {
  struct Case {
    const char* what;
    const char* text;
    const char* from;  // the walk's root: the first element of this name
    const char* want;
  };
  const Case cases[] = {
      {"a leaf root", "<A><R/></A>", "R", "R"},
      {"siblings", "<R><a/><b/><c/></R>", "R", "R a b c"},
      {"nesting then a sibling", "<R><a><b><c/></b></a><d/></R>", "R", "R a b c d"},
      {"the last child deepest", "<R><a/><b><c><d/></c></b></R>", "R", "R a b c d"},
      {"texts, comments and CDATA skipped", "<R>t<a>u</a><!-- c --><![CDATA[x]]><b/>v</R>", "R", "R a b"},
      {"the root's siblings and parent left out", "<T><p/><R><a/></R><n><m/></n></T>", "R", "R a"},
      {"a root inside a deep branch", "<T><x><R><a/><b><c/></b></R><y/></x><z/></T>", "R", "R a b c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(c.text));
    const pugi::xml_node root =
        doc.find_node([&](pugi::xml_node n) { return std::string_view(n.name()) == c.from; });
    ASSERT_TRUE(root);
    std::string seen;
    xmldoc::ForEachElement(
        root, [&](pugi::xml_node n) { seen += (seen.empty() ? "" : " ") + std::string(n.name()); });
    EXPECT_EQ(seen, c.want);
  }
  int visits = 0;
  xmldoc::ForEachElement(pugi::xml_node(), [&](pugi::xml_node) { ++visits; });
  EXPECT_EQ(visits, 0);
}

namespace {

// One element whose attributes hold `texts` as written: tabs and line breaks kept, not read as spaces.
pugi::xml_node RowOf(pugi::xml_document& doc, const std::vector<std::string>& texts) {
  std::string text = "<Row";
  for (std::size_t i = 0; i < texts.size(); ++i) text += " a" + std::to_string(i) + "=\"" + texts[i] + "\"";
  text += " />";
  return doc.load_string(text.c_str(), pugi::parse_escapes) ? doc.document_element() : pugi::xml_node();
}

// The same float to the bit, or both nothing.
bool SameFloat(std::optional<float> a, std::optional<float> b) {
  if (!a || !b) return a.has_value() == b.has_value();
  return std::memcmp(&*a, &*b, sizeof(float)) == 0;
}

}  // namespace

// Integers read by int.Parse's rules whatever their form: the plain ones and the rest alike.
TEST(XmlAttributes, IntegersReadByIntParseRulesInEveryForm) {
  struct Case {
    const char* text;
    std::optional<int> value;  // nothing: not a number, the field keeps its value
  };
  const Case cases[] = {
      {"12", 12},
      {"-3", -3},
      {"-0", 0},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"0000000000012", 12},
      {" 12 ", 12},
      {"+5", 5},
      {"\t-4\n", -4},
      {"2147483648", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"1.5", std::nullopt},
      {"0x10", std::nullopt},
      {"1e3", std::nullopt},
      {"12abc", std::nullopt},
      {"- 1", std::nullopt},
      {"999999999", 999999999},
      {"-999999999", -999999999},
      {"1000000000", 1000000000},
      {"-2147483649", std::nullopt},
      {"4294967296", std::nullopt},
      {"1-", std::nullopt},
      {"--1", std::nullopt},
  };
  std::vector<std::string> texts;
  for (const Case& c : cases) texts.emplace_back(c.text);
  pugi::xml_document doc;
  const pugi::xml_node row = RowOf(doc, texts);
  ASSERT_TRUE(row);
  const xmldoc::Attributes a(row, "Test", static_cast<int>(std::size(cases)));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.text);
    const int pos = static_cast<int>(i);
    EXPECT_EQ(a.IntAt(pos), c.value);
    EXPECT_EQ(a.IntAt(pos), engine::TryParseInt32(c.text));  // the one rule for every number text
    engine::LogCapture log;
    int field = 77;
    a.Read(pos, field);
    EXPECT_EQ(field, c.value.value_or(77));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "is not a number"), c.value ? 0 : 1);
  }
  EXPECT_EQ(a.IntAt(static_cast<int>(std::size(cases))), std::nullopt);
}

// Decimal texts read as float.Parse reads them, to the bit, in every form the documents could hold.
TEST(XmlAttributes, DecimalsReadAsFloatParseReadsThemToTheBit) {
  std::vector<std::string> texts = {
      "0.25",
      "-3",
      "1.5",
      "10",
      "0",
      "-0",
      "-0.0",
      "0.000",
      ".5",
      "-.5",
      "5.",
      "007.50",
      "1e-5",
      "2E+3",
      "1e+38",
      "3.4028235e38",
      "3.4028236e38",
      "3.5e38",
      "-3.5e38",
      "1e39",
      "1e400",
      "1e-400",
      "-1e-50",
      "1.4e-45",
      "0.1000000000000000055511151231257827",
      "16777217",
      "123456789012345678901234567890",
      " 1.5",
      "1.5 ",
      "+1.5",
      "1,000.5",
      "NaN",
      "Infinity",
      "-Infinity",
      "inf",
      "nan",
      "infinity",
      "0x10",
      "1e",
      "1e+",
      ".",
      "-",
      "",
      "1.5.5",
      "--1",
      "1d",
      "12abc",
      "999999999999999",
      "9999999999999999",
      "-99999999999999.9",
      "0.000000000000001",
      "0.0000000000000001",
      "1.00000000000000",
      "00.5",
      "-0.",
      "1..5",
      "1.-5",
      "0.5e",
      "4294967296.5",
      "18446744073709551617",
  };
  std::mt19937 random(20261229);
  for (int i = 0; i < 2000; ++i) {
    const double magnitude = std::pow(10.0, std::uniform_int_distribution<int>(-45, 38)(random));
    const double v = std::uniform_real_distribution<double>(-1, 1)(random) * magnitude;
    char buffer[64];
    const char* formats[] = {"%.9g", "%.17g", "%.3f", "%e", "%.1f"};
    std::snprintf(buffer, sizeof buffer, formats[i % 5], v);
    texts.push_back(buffer);
  }
  pugi::xml_document doc;
  const pugi::xml_node row = RowOf(doc, texts);
  ASSERT_TRUE(row);
  const xmldoc::Attributes a(row, "Test", static_cast<int>(texts.size()));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(texts[i]);
    const std::optional<float> expected = engine::TryParseFloat(texts[i]);
    EXPECT_TRUE(SameFloat(a.FloatAt(static_cast<int>(i)), expected));
    engine::LogCapture log;
    float field = 77;
    a.Read(static_cast<int>(i), field);
    EXPECT_TRUE(SameFloat(field, expected.value_or(77)));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "is not a number"), expected ? 0 : 1);
  }
  EXPECT_FALSE(SameFloat(a.FloatAt(0), std::nullopt));  // the helper tells the two apart
  EXPECT_TRUE(SameFloat(a.FloatAt(5), 0.0f));           // "-0" reads as +0
  EXPECT_EQ(a.FloatAt(static_cast<int>(texts.size())), std::nullopt);
}
