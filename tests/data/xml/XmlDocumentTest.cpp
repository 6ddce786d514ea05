#include <gtest/gtest.h>

#include <string>

#include "data/xml/XmlDocument.h"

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
