/*
 * Checks the settings record at two levels: its text form, through EncodeGamePlayData and
 * DecodeGamePlayData, and the GameSaver accessors on top of a preferences store in a temporary
 * folder. The GameSaver tests change a setting through its setter, then read the file through a
 * second Prefs, so that only what reached the disk counts. GameSaver holds its record in memory
 * between calls; ResetForTests drops it, which stands for the end of a run.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GamePlayData.h"
#include "app/GameSaver.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Services.h"
#include "support/ClientTest.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {

// Compared as exact text, so the member order, the enum names and the absence of spaces are all
// part of the stored format.
const std::string kDefaultText =
    R"({"localLanguage":"DEFAULT","platform":"GUEST","accountID":"","pushKey":"","deviceId":"","attendance":"",)"
    R"("isVibe":1,"isPush":1})";

// Differs from the defaults in each field but isPush, which the setter test relies on, as it never
// sets that switch. The spelling GOOLGE is what gets stored and must stay: "GOOGLE" is refused on
// reading.
GamePlayData Filled() {
  GamePlayData d;
  d.localLanguage = LOCAL_LANGUAGE::KR;
  d.platform = PLATFORM::GOOLGE;
  d.accountID = "g_1234";
  d.pushKey = "push:abc";
  d.deviceId = "dev-01";
  d.attendance = "Y";
  d.isVibe = 0;
  d.isPush = 1;
  return d;
}

// A private preferences store for the settings record.
class GameSaverTest : public testenv::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    OpenStore();
  }
  /// (Re)opens the store from its file, as a new run would.
  void OpenStore() {
    // The fixture and the services share one store, so a test can alter or delete keys underneath
    // GameSaver.
    prefs_ = std::make_shared<engine::Prefs>(folder_.path());
    engine::Services::SetPreferences(prefs_);
  }
  /// What the file holds under the record key, read by a store of its own.
  std::string StoredText() const {
    // The fallback text tells a missing key from a stored empty one.
    return engine::Prefs(folder_.path()).GetString(GameSaver::GAMEPLAY_KEY, "<none>");
  }

  /// The file's identity: each write replaces the file with a new one (while the old one still
  /// exists, so one write always changes it).
  ino_t FileId() const {
    struct stat st {};
    // A missing file gives 0, so the write that first creates it also counts as a change.
    return ::stat(prefs_->FilePath().c_str(), &st) == 0 ? st.st_ino : 0;
  }

  // Declared before prefs_, so the folder is destroyed after the fixture has let go of its store.
  testenv::TempDir folder_;
  std::shared_ptr<engine::Prefs> prefs_;
};

}  // namespace

TEST(GamePlayDataText, ExactStoredText) {
  EXPECT_EQ(EncodeGamePlayData(GamePlayData{}), kDefaultText);
  EXPECT_EQ(EncodeGamePlayData(Filled()),
            R"({"localLanguage":"KR","platform":"GOOLGE","accountID":"g_1234","pushKey":"push:abc",)"
            R"("deviceId":"dev-01","attendance":"Y","isVibe":0,"isPush":1})");

  GamePlayData absent;
  absent.localLanguage = LOCAL_LANGUAGE::JP;
  absent.platform = PLATFORM::APPLE;
  // A text without a value is written as null, which stays distinct from the empty text written as
  // "".
  absent.accountID.reset();
  absent.attendance.reset();
  absent.isPush = 0;
  EXPECT_EQ(EncodeGamePlayData(absent),
            R"({"localLanguage":"JP","platform":"APPLE","accountID":null,"pushKey":"","deviceId":"",)"
            R"("attendance":null,"isVibe":1,"isPush":0})");
}

TEST(GamePlayDataText, RoundTrip) {
  GamePlayData absent;
  absent.accountID.reset();
  absent.pushKey.reset();
  GamePlayData odd = Filled();
  odd.localLanguage = LOCAL_LANGUAGE::CN;
  // Quotes, backslashes and control characters have to be escaped in JSON, and the last three
  // bytes form one UTF-8 character that must come back unchanged.
  odd.accountID = "quote\" back\\slash \n tab\t \xed\x95\x9c";
  // The switches are plain integers in the record: 2 and -7 survive the round trip, although the
  // accessors read them as off.
  odd.isVibe = 2;
  odd.isPush = -7;
  for (const GamePlayData& d : {GamePlayData{}, Filled(), absent, odd}) {
    const std::string text = EncodeGamePlayData(d);
    const GamePlayDataRead back = DecodeGamePlayData(text);
    // Must be fatal, since the next lines dereference the optional.
    ASSERT_TRUE(back.data) << text << ": " << back.error;
    EXPECT_EQ(*back.data, d) << text;
    // Encoding the decoded record again must give the same text; setters could not tell an
    // unchanged record by its text otherwise.
    EXPECT_EQ(EncodeGamePlayData(*back.data), text);
  }
}

TEST(GamePlayDataText, MembersAreMatchedByNameAndMissingOnesKeepDefaults) {
  // The members come in another order, with spaces, and with an unknown "extra" that is skipped.
  // The four other texts and switches that are absent keep their defaults.
  const GamePlayDataRead read =
      DecodeGamePlayData(R"({ "isVibe" : 0, "platform":"GOOLGE", "extra":[1,2], "accountID":"a1" })");
  ASSERT_TRUE(read.data) << read.error;
  GamePlayData expected;
  expected.isVibe = 0;
  expected.platform = PLATFORM::GOOLGE;
  expected.accountID = "a1";
  EXPECT_EQ(*read.data, expected);

  const GamePlayDataRead empty = DecodeGamePlayData("{}");
  ASSERT_TRUE(empty.data);
  EXPECT_EQ(*empty.data, GamePlayData{});
}

TEST(GamePlayDataText, DamagedTextsAreRefusedWithAReason) {
  // Three kinds of damage: text that is not a complete JSON object, enum names that are not known,
  // and values of the wrong type. Null is refused for an enum though the texts accept it, and
  // 99999999999 is refused because it exceeds the 32-bit maximum of 2147483647.
  const std::vector<std::string> damaged = {
      "",
      "not json",
      R"({"isVibe":1)",
      "[]",
      R"("text")",
      R"({"localLanguage":"FR"})",
      R"({"platform":"GOOGLE"})",
      R"({"platform":1})",
      R"({"localLanguage":null})",
      R"({"isVibe":"1"})",
      R"({"isVibe":1.5})",
      R"({"isPush":true})",
      R"({"isPush":99999999999})",
      R"({"accountID":5})",
      R"({"attendance":{}})",
  };
  for (const auto& text : damaged) {
    const GamePlayDataRead read = DecodeGamePlayData(text);
    EXPECT_FALSE(read.data) << text;
    EXPECT_FALSE(read.error.empty()) << text;
  }
}

// The three texts are 100000 open brackets, one string of 100000 characters, and an object around
// 65 arrays, which makes 66 levels against a limit of 64.
TEST(GamePlayDataText, HostileTextsAreRefusedBeforeAnyTreeIsBuilt) {
  for (const std::string& text :
       {std::string(100000, '['), R"({"accountID":")" + std::string(100000, 'a') + "\"}",
        R"({"accountID":)" + std::string(65, '[') + std::string(65, ']') + "}"}) {
    const GamePlayDataRead read = DecodeGamePlayData(text);
    EXPECT_FALSE(read.data);
    // Either limit may be the one reported, because the long run of brackets is both too deep and
    // very long.
    EXPECT_TRUE(read.error.find("nested deeper than 64") != std::string::npos ||
                read.error.find("more than the") != std::string::npos)
        << read.error;
    // A short message shows that the refused text is not copied into the log line.
    EXPECT_LT(read.error.size(), 200u);
  }
}

TEST_F(GameSaverTest, FirstStartReadsDefaultsAndAChangeStoresTheWholeRecord) {
  EXPECT_EQ(GameSaver::localLanguage(), LOCAL_LANGUAGE::DEFAULT);
  EXPECT_EQ(GameSaver::platform(), PLATFORM::GUEST);
  EXPECT_EQ(GameSaver::accountID(), "");
  EXPECT_EQ(GameSaver::pushKey(), "");
  EXPECT_EQ(GameSaver::deviceID(), "");
  EXPECT_EQ(GameSaver::attendance(), "");
  EXPECT_TRUE(GameSaver::isVibe());
  EXPECT_TRUE(GameSaver::isPush());
  // Reading writes nothing.
  EXPECT_FALSE(prefs_->HasKey(GameSaver::GAMEPLAY_KEY));

  // Only the language is set, yet the stored text must hold the other members too, at their
  // defaults.
  GameSaver::localLanguage(LOCAL_LANGUAGE::EN);
  EXPECT_EQ(
      StoredText(),
      R"({"localLanguage":"EN","platform":"GUEST","accountID":"","pushKey":"","deviceId":"","attendance":"",)"
      R"("isVibe":1,"isPush":1})");
}

TEST_F(GameSaverTest, EveryPropertyIsWrittenAndReadBackInANewRun) {
  GameSaver::localLanguage(LOCAL_LANGUAGE::KR);
  GameSaver::platform(PLATFORM::GOOLGE);
  GameSaver::accountID("g_1234");
  GameSaver::pushKey("push:abc");
  GameSaver::deviceID("dev-01");
  GameSaver::attendance("Y");
  GameSaver::isVibe(false);
  EXPECT_EQ(StoredText(), EncodeGamePlayData(Filled()));

  // The record in memory has to go before the store is reopened; otherwise the checks below would
  // see the values just set instead of those in the file.
  GameSaver::ResetForTests();
  OpenStore();
  EXPECT_EQ(GameSaver::Instance(), Filled());
  EXPECT_EQ(GameSaver::platform(), PLATFORM::GOOLGE);
  EXPECT_FALSE(GameSaver::isVibe());
  EXPECT_TRUE(GameSaver::isPush());

  // Signing out empties the account and keeps the rest.
  GameSaver::accountID("");
  GamePlayData expected = Filled();
  expected.accountID = "";
  EXPECT_EQ(StoredText(), EncodeGamePlayData(expected));
}

TEST_F(GameSaverTest, SwitchesAreOnOnlyForOne) {
  struct Case {
    std::string stored;
    bool vibe, push;
  };
  // Only exactly 1 means on, so 2 and -1 both read as off.
  const std::vector<Case> cases = {
      {R"({"isVibe":1,"isPush":1})", true, true},
      {R"({"isVibe":0,"isPush":0})", false, false},
      {R"({"isVibe":2,"isPush":-1})", false, false},
      {R"({"isVibe":0})", false, true},  // isPush missing: on
  };
  for (const auto& c : cases) {
    prefs_->SetString(GameSaver::GAMEPLAY_KEY, c.stored);
    // The record is read once per run, so without this the second case would still see the first
    // one's switches.
    GameSaver::ResetForTests();
    EXPECT_EQ(GameSaver::isVibe(), c.vibe) << c.stored;
    EXPECT_EQ(GameSaver::isPush(), c.push) << c.stored;
  }
  // The last case left isVibe at 0, so this is a real change, and it must store true as 1.
  GameSaver::isVibe(true);
  EXPECT_EQ(GameSaver::Instance().isVibe, 1);
  EXPECT_EQ(GameSaver::Instance().isPush, 1);
}

TEST_F(GameSaverTest, DamagedRecordIsLoggedReplacedByDefaultsAndKeepsOtherKeys) {
  prefs_->SetInt("agree", 1);
  prefs_->SetString("assetbundle_ver", R"({"fish":"00"})");
  // One unknown enum name spoils the whole record: the well-formed accountID "x" is dropped with
  // it.
  prefs_->SetString(GameSaver::GAMEPLAY_KEY, R"({"platform":"GOOGLE","accountID":"x"})");
  // Written out now, because OpenStore builds a new store that sees only the file.
  prefs_->Save();
  OpenStore();

  // The capture must exist before the first access, since that is when the record is read and the
  // error logged.
  LogCapture log;
  EXPECT_EQ(GameSaver::Instance(), GamePlayData{});
  EXPECT_EQ(log.Count(LogLevel::Error, "twkgameplay"), 1);
  // Until the next change the damaged text stays as it was.
  EXPECT_EQ(StoredText(), R"({"platform":"GOOGLE","accountID":"x"})");

  // The first change writes the defaults plus that change over the damaged text; nothing of the
  // old record is merged in.
  GameSaver::isPush(false);
  GamePlayData expected;
  expected.isPush = 0;
  EXPECT_EQ(StoredText(), EncodeGamePlayData(expected));
  const engine::Prefs reread(folder_.path());
  EXPECT_EQ(reread.GetInt("agree"), 1);
  EXPECT_EQ(reread.GetString("assetbundle_ver"), R"({"fish":"00"})");
}

TEST_F(GameSaverTest, UnreadableOrMistypedKeyGivesDefaults) {
  prefs_->SetInt(GameSaver::GAMEPLAY_KEY, 5);
  EXPECT_EQ(GameSaver::Instance(), GamePlayData{});

  GameSaver::ResetForTests();
  // The stored text is valid, so the defaults below can only come from the injected read failure.
  prefs_->SetString(GameSaver::GAMEPLAY_KEY, EncodeGamePlayData(Filled()));
  prefs_->InjectReadFailure(GameSaver::GAMEPLAY_KEY, "disk error");
  LogCapture log;
  EXPECT_EQ(GameSaver::Instance(), GamePlayData{});
  EXPECT_EQ(log.Count(LogLevel::Error, "disk error"), 1);
}

TEST_F(GameSaverTest, TheRecordIsReadOnceAndLanguageConfigIsNeverStored) {
  EXPECT_EQ(GameSaver::LanguageConfig, LanguageConfigurationScheme::OS_SYSTEM_LANGUAGE);
  EXPECT_EQ(GameSaver::platform(), PLATFORM::GUEST);
  // A change made behind the record's back is not seen during the run.
  prefs_->SetString(GameSaver::GAMEPLAY_KEY, EncodeGamePlayData(Filled()));
  EXPECT_EQ(GameSaver::platform(), PLATFORM::GUEST);

  // With the key deleted first, a write caused by setting LanguageConfig would show up as the key
  // coming back.
  prefs_->DeleteKey(GameSaver::GAMEPLAY_KEY);
  GameSaver::LanguageConfig = LanguageConfigurationScheme::MANUAL;
  EXPECT_FALSE(prefs_->HasKey(GameSaver::GAMEPLAY_KEY));
}

TEST_F(GameSaverTest, ARecordTooLargeToReadBackIsNotStored) {
  GameSaver::accountID("a-1");
  // The last good text, which the refused write must leave in place.
  const std::string stored = StoredText();
  LogCapture log;
  // Each bad byte becomes three in the stored text: under the bound here, past it once stored.
  GameSaver::deviceID(std::string(30000, '\xFF'));
  // The 30000 bytes grow to 90000 when stored. The size is checked on the encoded text, and a
  // refusal is logged rather than thrown.
  EXPECT_EQ(log.Count(LogLevel::Error, "settings record is not stored"), 1);
  EXPECT_EQ(StoredText(), stored);
  // Forces the next read to come from the store, which still has the record from before the
  // refused write.
  GameSaver::ResetForTests();
  EXPECT_EQ(GameSaver::accountID(), "a-1");
}

TEST_F(GameSaverTest, ASetterWritesOnlyWhenItChangesTheStoredRecord) {
  struct Case {
    const char* what;
    std::function<void()> set;
    bool writes;
    // Does nothing by default, so the loop can call it for each case; calling an empty
    // std::function would throw.
    std::function<void()> before = [] {};  // done first, outside the count
  };
  // The cases run in order on one record, and each builds on what the previous ones stored: "the
  // same text" writes nothing only because the case before it stored the empty text. Adding or
  // moving a case changes what its neighbours test.
  const std::vector<Case> cases = {
      {"a default value while nothing is stored", [] { GameSaver::accountID(""); }, true},
      {"the same text", [] { GameSaver::accountID(""); }, false},
      {"a new text", [] { GameSaver::accountID("a-1"); }, true},
      {"that text again", [] { GameSaver::accountID("a-1"); }, false},
      {"the same language", [] { GameSaver::localLanguage(LOCAL_LANGUAGE::DEFAULT); }, false},
      {"a new language", [] { GameSaver::localLanguage(LOCAL_LANGUAGE::JP); }, true},
      {"the same platform", [] { GameSaver::platform(PLATFORM::GUEST); }, false},
      {"a new platform", [] { GameSaver::platform(PLATFORM::APPLE); }, true},
      {"the same push key", [] { GameSaver::pushKey(""); }, false},
      {"the same device", [] { GameSaver::deviceID(""); }, false},
      {"a new attendance", [] { GameSaver::attendance("Y"); }, true},
      {"the same switch", [] { GameSaver::isVibe(true); }, false},
      {"a switch turned off", [] { GameSaver::isVibe(false); }, true},
      {"the same other switch", [] { GameSaver::isPush(true); }, false},
      {"the same switch after the record was deleted behind its back", [] { GameSaver::isPush(true); }, true,
       [this] {
         // Deleted and saved, so the key is gone from the file as well. The setter must then write
         // although the record in memory already has the value.
         prefs_->DeleteKey(GameSaver::GAMEPLAY_KEY);
         prefs_->Save();
       }},
      {"the same switch after a change of another key not yet written", [] { GameSaver::isPush(true); }, true,
       [this] { prefs_->SetInt("agree", 1); }},
  };
  for (const Case& c : cases) {
    // Runs before the file's identity is taken, so its own write is not counted as the setter's.
    c.before();
    const ino_t before = FileId();
    c.set();
    const ino_t after = FileId();
    EXPECT_EQ(before != after, c.writes) << c.what;
    EXPECT_EQ(StoredText(), EncodeGamePlayData(GameSaver::Instance())) << c.what;
    // A setter that returns without writing must not leave changes pending, which is why the
    // pending "agree" in the last case forces a write.
    EXPECT_FALSE(prefs_->HasUnsavedChanges()) << c.what;
  }
  // The setter's write saved the whole store, including the key that GameSaver knows nothing
  // about.
  EXPECT_EQ(engine::Prefs(folder_.path()).GetInt("agree"), 1);
}
