#include <gtest/gtest.h>

#include <string>

#include "data/xml/XmlDocument.h"
#include "platform/Log.h"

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
