/*
 * Tests how the static text helper loads and looks up its tables. Init picks a document folder
 * from the language, fills the UI and server tables and sets the shared font; GetLangUI and
 * GetLangServer then search what was loaded. LocalString works apart from Init: it reads its own
 * table on first use and picks the column of the saved language. All of this is static state, so
 * the fixture puts it back to its start before a test.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/language/LanguageFixture.h"
#include "core/language/LocalHelper.h"
#include "core/language/SavedLanguage.h"
#include "core/resources/AssetBundleManager.h"
#include "platform/Log.h"
#include "platform/Resources.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {

class LocalHelperTest : public testenv::LanguageTest {
 protected:
  void SetUp() override {
    LanguageTest::SetUp();
    UseTempFolders();
    WriteTexts("en", "Start", "Gold is short");
    WriteTexts("kr", "시작", "골드 부족");
    // The font names differ per language, and the shared font below starts as bold Arial, so each
    // change made by Init can be seen.
    WriteDoc("en", "gamefont.font", R"({"dynamicFont": "Latin Sans"})");
    WriteDoc("kr", "gamefont.font", R"({"dynamicFont": "Hangul Sans"})");
    WriteAsset("2D/font/UIFont.font", R"({"style": "bold", "dynamicFont": "Arial"})");
  }
  // Writes both documents of a language. The texts are pasted into the JSON as they are, so they
  // must not contain quotes or backslashes. Two rows share the key Title_Start to test which one
  // is found.
  void WriteTexts(const std::string& lang, const std::string& start, const std::string& gold) {
    WriteDoc(
        lang, "language_UI.json",
        R"([{"key": "Title_Start", "title": ")" + start + R"("}, {"key": "Title_Start", "title": "second"},
                 {"key": "Option_Title", "title": "Options"}])");
    WriteDoc(lang, "language_server.json", R"([{"key": "not_enough_gold", "txt": ")" + gold + R"("}])");
  }
};

TEST_F(LocalHelperTest, UITextsAreFoundByTheTrimmedKeyAndTheFirstRowWins) {
  LocalHelper::Init(LOCAL_LANGUAGE::EN);
  EXPECT_EQ(LocalHelper::GetLangUI("Title_Start").title, "Start");
  EXPECT_EQ(LocalHelper::GetLangUI("  Title_Start\t\n").title, "Start");
  EXPECT_EQ(LocalHelper::GetLangUI(" Title_Start ").key, "Title_Start");
  EXPECT_EQ(LocalHelper::tableLangUI()->size(), 3u);  // the duplicate row is kept, but never found
}

TEST_F(LocalHelperTest, AMissingUIKeyGivesAVisibleMarkerAndAWarning) {
  LocalHelper::Init(LOCAL_LANGUAGE::EN);
  LogCapture log;
  // The blanks are cut off before the search, so the marker and the returned key both carry the
  // trimmed form.
  LangTable::LangUI missing = LocalHelper::GetLangUI("  No_Such_Key ");
  EXPECT_EQ(missing.key, "No_Such_Key");
  EXPECT_EQ(missing.title, "Not found UI : No_Such_Key");
  EXPECT_EQ(log.Count(LogLevel::Warning, "Not found UI : No_Such_Key"), 1);
  EXPECT_EQ(LocalHelper::tableLangUI()->size(), 3u);                                     // not added
  EXPECT_EQ(LocalHelper::GetLangUI("title_start").title, "Not found UI : title_start");  // case counts
}

TEST_F(LocalHelperTest, ServerTextsAreExactAndAMissGivesAnEmptyText) {
  {
    // Its own scope ends this capture before the next one starts, so the two counts stay apart.
    LogCapture log;
    EXPECT_EQ(LocalHelper::GetLangServer("not_enough_gold").txt, "");  // before any Init
    EXPECT_EQ(log.Count(LogLevel::Warning, "not_enough_gold"), 1);
  }
  LocalHelper::Init(LOCAL_LANGUAGE::EN);
  EXPECT_EQ(LocalHelper::GetLangServer("not_enough_gold").txt, "Gold is short");
  LangTable::LangSystem padded = LocalHelper::GetLangServer(" not_enough_gold");  // no trimming
  EXPECT_EQ(padded.key, " not_enough_gold");
  EXPECT_EQ(padded.txt, "");
  EXPECT_EQ(LocalHelper::GetLangServer("unknown_code").txt, "");
  LogCapture log;
  EXPECT_EQ(LocalHelper::GetLangServer("").txt, "");  // an answer's empty text names no key
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(LocalHelperTest, InitLoadsALanguageOnceAndAnotherReplacesBothTablesAndTheFont) {
  LocalHelper::Init(LOCAL_LANGUAGE::EN);
  EXPECT_EQ(LocalHelper::langIDX, RESOURCE_IDX::DOC_EN);
  // This pointer is kept to the end of the test. The font is shared, so a later Init shows through
  // it without another Load.
  auto font = engine::Resources::Load<engine::Font>("2D/font/UIFont");
  ASSERT_TRUE(font);
  EXPECT_EQ(font->dynamicFont, "Latin Sans");
  // The file says bold; Init sets the style back to normal along with the new font name.
  EXPECT_EQ(font->style, engine::FontStyle::Normal);

  // The files change but the language does not. Finding the old "Start" below proves that Init
  // returned without reading them.
  WriteTexts("en", "changed", "changed");
  // Same language: nothing is read again, and the fonts are not set again either.
  font->dynamicFont = "Set elsewhere";
  font->style = engine::FontStyle::Bold;
  LogCapture log;
  LocalHelper::Init(LOCAL_LANGUAGE::EN);
  EXPECT_EQ(LocalHelper::GetLangUI("Title_Start").title, "Start");
  EXPECT_EQ(font->dynamicFont, "Set elsewhere");
  EXPECT_EQ(font->style, engine::FontStyle::Bold);
  EXPECT_TRUE(log.Lines().empty());

  LocalHelper::Init(LOCAL_LANGUAGE::KR);
  EXPECT_EQ(LocalHelper::localLanguage, LOCAL_LANGUAGE::KR);
  EXPECT_EQ(LocalHelper::langIDX, RESOURCE_IDX::DOC_KR);
  EXPECT_EQ(LocalHelper::GetLangUI("Title_Start").title, "시작");
  EXPECT_EQ(LocalHelper::GetLangServer("not_enough_gold").txt, "골드 부족");
  EXPECT_EQ(font->dynamicFont, "Hangul Sans");
}

TEST_F(LocalHelperTest, LanguagesWithoutAFolderOfTheirOwnReadEnglish) {
  struct Case {
    LOCAL_LANGUAGE language;
    RESOURCE_IDX docs;
    RESOURCE_IDX ui;
  };
  // The last row uses 9, a number outside the named languages. It falls back to English just as
  // DEFAULT does, for documents and for UI alike.
  const Case cases[] = {
      {LOCAL_LANGUAGE::DEFAULT, RESOURCE_IDX::DOC_EN, RESOURCE_IDX::UI_EN},
      {LOCAL_LANGUAGE::EN, RESOURCE_IDX::DOC_EN, RESOURCE_IDX::UI_EN},
      {LOCAL_LANGUAGE::KR, RESOURCE_IDX::DOC_KR, RESOURCE_IDX::UI_KR},
      {LOCAL_LANGUAGE::CN, RESOURCE_IDX::DOC_CN, RESOURCE_IDX::UI_CN},
      {LOCAL_LANGUAGE::JP, RESOURCE_IDX::DOC_JP, RESOURCE_IDX::UI_JP},
      {static_cast<LOCAL_LANGUAGE>(9), RESOURCE_IDX::DOC_EN, RESOURCE_IDX::UI_EN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.language));
    EXPECT_EQ(DocumentBundleOf(c.language), c.docs);
    EXPECT_EQ(UIBundleOf(c.language), c.ui);
  }
  LocalHelper::Init(LOCAL_LANGUAGE::DEFAULT);
  EXPECT_EQ(LocalHelper::GetLangUI("Title_Start").title, "Start");
}

TEST_F(LocalHelperTest, BadOrMissingDocumentsAreLoggedAndLeaveEmptyTables) {
  WriteDoc("kr", "language_UI.json", R"([{"key": "Title_Start", "title": )");  // cut short
  LogCapture log;
  // Each missing document is logged by name. The tables exist but are empty, so a lookup gives the
  // usual marker instead of meeting a null table.
  LocalHelper::Init(LOCAL_LANGUAGE::CN);  // the Chinese folder has nothing at all
  EXPECT_TRUE(log.Contains("Error : Not Found Bundle : language_UI"));
  EXPECT_TRUE(log.Contains("Error : Not Found Bundle : language_server"));
  ASSERT_NE(LocalHelper::tableLangUI(), nullptr);
  EXPECT_TRUE(LocalHelper::tableLangUI()->empty());
  EXPECT_EQ(LocalHelper::GetLangUI("Title_Start").title, "Not found UI : Title_Start");

  log.Clear();
  // The two documents are decoded separately: the broken UI text empties its own table while the
  // server table still loads.
  LocalHelper::Init(LOCAL_LANGUAGE::KR);
  EXPECT_GE(log.Count(LogLevel::Error), 1);  // the decoder says why
  EXPECT_TRUE(LocalHelper::tableLangUI()->empty());
  EXPECT_EQ(LocalHelper::GetLangServer("not_enough_gold").txt, "골드 부족");  // the other table is fine
}

TEST_F(LocalHelperTest, InitReadsTheDownloadedArchiveUnderTheArchiveScheme) {
  // SetUp chose the built-in folders, so the scheme has to change before Init decides where to
  // read.
  SharedObject2::GetInstance()->SetResourceScheme(ResourceManagementScheme::ASSETBUNDLE);
  // The archive is registered under DOC_JP, the entry that Japanese maps to. No Japanese file was
  // written to the folders, so the texts below can come from the archive alone.
  AssetBundleManager::addAsseBundle(
      RESOURCE_IDX::DOC_JP,
      Archive({{"language_UI", engine::AssetKind::Text, R"([{"key": "k", "title": "開始"}])"},
               {"language_server", engine::AssetKind::Text, R"([{"key": "s", "txt": "文"}])"},
               {"gamefont", engine::AssetKind::Font, R"({"dynamicFont": "Kana Sans"})"}},
              "doc_jp.twk"));
  LocalHelper::Init(LOCAL_LANGUAGE::JP);
  EXPECT_EQ(LocalHelper::GetLangUI("k").title, "開始");
  EXPECT_EQ(LocalHelper::GetLangServer("s").txt, "文");
  EXPECT_EQ(engine::Resources::Load<engine::Font>("2D/font/UIFont")->dynamicFont, "Kana Sans");
}

// One table holds all languages, with a column for each. The second "tip1" row is there to show
// that the first one wins here too.
class LocalStringTest : public testenv::LanguageTest {
 protected:
  void SetUp() override {
    LanguageTest::SetUp();
    UseTempFolders();
    WriteAsset("misc/language_local.json",
               R"([{"key": "tip1", "en": "Reel in", "kr": "감으세요", "cn": "收线", "jp": "巻いて"},
                   {"key": "tip1", "en": "later row", "kr": "", "cn": "", "jp": ""}])");
  }
};

TEST_F(LocalStringTest, FollowsTheSavedLanguageNotTheLoadedOne) {
  // Set directly, without Init, so the loaded language disagrees with most of the saved ones. If
  // LocalString followed it, every case would give the Korean text.
  LocalHelper::localLanguage = LOCAL_LANGUAGE::KR;  // tables of another language
  const std::pair<LOCAL_LANGUAGE, std::string> cases[] = {
      {LOCAL_LANGUAGE::DEFAULT, "Reel in"}, {LOCAL_LANGUAGE::EN, "Reel in"}, {LOCAL_LANGUAGE::KR, "감으세요"},
      {LOCAL_LANGUAGE::CN, "收线"},         {LOCAL_LANGUAGE::JP, "巻いて"},
  };
  for (const auto& [saved, text] : cases) {
    SavedLanguage::Set(saved);
    EXPECT_EQ(LocalHelper::LocalString("tip1"), text) << static_cast<int>(saved);
  }
}

TEST_F(LocalStringTest, TheTableIsReadOnceAndAMissingKeyGivesAnEmptyText) {
  // Nothing is read until the first LocalString call, so the table pointer is still null.
  EXPECT_EQ(LocalHelper::tableLocal(), nullptr);
  EXPECT_EQ(LocalHelper::LocalString("tip1"), "Reel in");
  // The new file is ignored because the table from the first call is kept; the language played no
  // part in that.
  WriteAsset("misc/language_local.json", R"([{"key": "tip1", "en": "changed"}])");
  EXPECT_EQ(LocalHelper::LocalString("tip1"), "Reel in");
  LogCapture log;
  EXPECT_EQ(LocalHelper::LocalString("tip99"), "");
  EXPECT_EQ(log.Count(LogLevel::Warning, "tip99"), 1);
}

TEST_F(LocalStringTest, AnUnreadableTableGivesEmptyTextsWithoutCrashing) {
  // The JSON itself is valid but has the wrong shape. The failure is logged and leaves an empty
  // table, not a null one, so lookups still answer.
  WriteAsset("misc/language_local.json", R"({"key": "tip1"})");  // an object, not a list
  LogCapture log;
  EXPECT_EQ(LocalHelper::LocalString("tip1"), "");
  EXPECT_GE(log.Count(LogLevel::Error), 1);
  ASSERT_NE(LocalHelper::tableLocal(), nullptr);
  EXPECT_TRUE(LocalHelper::tableLocal()->empty());
}

}  // namespace
