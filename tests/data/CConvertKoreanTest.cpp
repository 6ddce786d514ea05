/*
 * Checks how the cells of a CSV document become texts keyed by their number as a string. Each test
 * writes its documents or leaves them out, starts the component and reads its static table.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/CConvertKorean.h"
#include "data/TableFixture.h"
#include "platform/Log.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {

class NumberedTexts : public testenv::TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    UseTempFolders();
  }
  // Uses at(), which throws for an unknown number, where operator[] would quietly add an empty
  // text.
  static const std::string& Text(const std::string& number) {
    return CConvertKorean::KoreaHashTable.at(number);
  }
};

TEST_F(NumberedTexts, NonEmptyCellsAfterTheHeaderAreNumberedInReadingOrder) {
  // The double backslash writes a backslash and an n into the file; loading turns the pair into a
  // real line break.
  WriteDoc("en", "Language.csv",
           "Header,Ignored,Too\n"
           "OK,,Cancel\n"
           "\n"
           "\"Gold, cash\"\n"
           ",Line one\\nline two\n");
  Start<CConvertKorean>();
  EXPECT_EQ(CConvertKorean::KoreaHashTable.size(), 4u);
  EXPECT_EQ(Text("0"), "OK");
  EXPECT_EQ(Text("1"), "Cancel");  // the empty middle cell takes no number
  EXPECT_EQ(Text("2"), "Gold, cash");
  EXPECT_EQ(Text("3"), "Line one\nline two");
  EXPECT_FALSE(CConvertKorean::KoreaHashTable.contains("4"));
}

TEST_F(NumberedTexts, ReloadingReplacesEveryText) {
  WriteDoc("en", "Language.csv", "Text\nOne\nTwo\nThree\n");
  WriteDoc("kr", "Language.csv", "Text\n하나\n");
  auto* table = Start<CConvertKorean>();
  EXPECT_EQ(CConvertKorean::KoreaHashTable.size(), 3u);
  // The language has to change before SetTabel, which reads the document again.
  LocalHelper::langIDX = RESOURCE_IDX::DOC_KR;
  table->SetTabel();
  EXPECT_EQ(CConvertKorean::KoreaHashTable.size(), 1u);
  EXPECT_EQ(Text("0"), "하나");
}

TEST_F(NumberedTexts, AMissingDocumentLeavesAnEmptyTableAndAnErrorLine) {
  LogCapture log;
  Start<CConvertKorean>();
  EXPECT_TRUE(CConvertKorean::KoreaHashTable.empty());
  EXPECT_EQ(log.Count(LogLevel::Error, "Error : Not Found Bundle : Language"), 1);
  // A lookup through GetText does not throw: it gives an empty text and a warning.
  EXPECT_EQ(CConvertKorean::GetText("0"), "");
  EXPECT_EQ(log.Count(LogLevel::Warning, "Not found text number : 0"), 1);
}

}  // namespace
