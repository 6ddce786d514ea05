/*
 * Checks the preference store by what it leaves on disk and in the log. A typical test opens a
 * Prefs on its temporary folder, sets or damages something, then opens a second Prefs on the same
 * folder or lists the folder's file names. Opening the store already reads, sets aside and clears
 * away files, so tests of bad input write the file first and construct Prefs afterwards. A
 * LogCapture is created just before the step whose messages are counted, which keeps earlier
 * messages out of the count.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/Log.h"
#include "platform/Prefs.h"
#include "support/TestEnv.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Gives bare names in a set, since directory_iterator promises no order. Subfolders are named but
// not entered, and a folder that does not exist throws, which fails the test.
std::set<std::string> FileNames(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

class PrefsTest : public ::testing::Test {
 protected:
  testenv::TempDir dir;
};

}  // namespace

TEST_F(PrefsTest, ValuesSurviveSaveAndReload) {
  {
    // The scope ends this store before the next one opens, so the values read afterwards can only
    // come from the file.
    Prefs p(dir.path());
    EXPECT_FALSE(p.HasKey("agree"));
    EXPECT_EQ(p.GetInt("agree"), 0);
    EXPECT_EQ(p.GetString("vemra_agree"), "");
    p.SetInt("agree", 1);
    p.SetInt("dontDisplayDay", -366);
    // 0.1 has no exact binary form, so the exact comparison after the reload holds only if the
    // file keeps enough digits to give back the same float.
    p.SetFloat("volume", 0.1f);
    p.SetString("vemra_agree", "Y");
    p.SetString("assetbundle_ver", "{\"fish.twk\":\"00ff\"}");
    p.SetString("name", "구매 진행중 : \"x\"\n");
    p.SetInt("gone", 7);
    // Deleted before the save, so the key must be missing from the file too.
    p.DeleteKey("gone");
    ASSERT_TRUE(p.Save());
  }
  Prefs again(dir.path());
  EXPECT_EQ(again.GetInt("agree"), 1);
  EXPECT_EQ(again.GetInt("dontDisplayDay"), -366);
  EXPECT_EQ(again.GetFloat("volume"), 0.1f);
  EXPECT_EQ(again.GetString("vemra_agree"), "Y");
  EXPECT_EQ(again.GetString("assetbundle_ver"), "{\"fish.twk\":\"00ff\"}");
  EXPECT_EQ(again.GetString("name"), "구매 진행중 : \"x\"\n");
  EXPECT_FALSE(again.HasKey("gone"));
}

TEST_F(PrefsTest, UnsavedChangesAreNotOnDisk) {
  Prefs p(dir.path());
  EXPECT_FALSE(p.HasUnsavedChanges());
  p.SetInt("effectSound", 1);
  EXPECT_TRUE(p.HasUnsavedChanges());
  EXPECT_FALSE(fs::exists(p.FilePath()));
  // A second store on the same folder reads the disk and not the first store's memory, so the
  // pending value is invisible to it.
  Prefs other(dir.path());
  EXPECT_FALSE(other.HasKey("effectSound"));
  ASSERT_TRUE(p.Save());
  EXPECT_FALSE(p.HasUnsavedChanges());
}

TEST_F(PrefsTest, ReadOfAnotherTypeYieldsThatTypesDefault) {
  Prefs p(dir.path());
  p.SetInt("vibFlag", 1);
  p.SetString("text", "12");
  p.SetFloat("ratio", 2.5f);
  // Values are not converted between types: the int 1 becomes neither "1" nor 1.0f, the text "12"
  // is not parsed, and 2.5 is not cut to 2. The caller's default comes back instead.
  EXPECT_EQ(p.GetString("vibFlag"), "");
  EXPECT_EQ(p.GetString("vibFlag", "dflt"), "dflt");
  EXPECT_EQ(p.GetFloat("vibFlag"), 0.0f);
  EXPECT_EQ(p.GetInt("text"), 0);
  EXPECT_EQ(p.GetInt("ratio", 9), 9);
  // Asking for the wrong type still counts as a successful read, unlike the injected failures
  // further down, which clear ok.
  EXPECT_TRUE(p.ReadString("vibFlag").ok);
  EXPECT_TRUE(p.HasKey("vibFlag"));
  // A set of another type replaces the entry.
  p.SetString("vibFlag", "on");
  EXPECT_EQ(p.GetInt("vibFlag", -1), -1);
  EXPECT_EQ(p.GetString("vibFlag"), "on");
}

TEST_F(PrefsTest, DeleteAllEmptiesTheStoreAndTheSavedFile) {
  Prefs p(dir.path());
  p.SetInt("a", 1);
  p.SetString("b", "x");
  // Both keys must be on disk first, or the reload at the end would find nothing whatever
  // DeleteAll did.
  ASSERT_TRUE(p.Save());
  p.DeleteAll();
  EXPECT_FALSE(p.HasKey("a"));
  EXPECT_FALSE(p.HasKey("b"));
  ASSERT_TRUE(p.Save());
  Prefs again(dir.path());
  EXPECT_FALSE(again.HasKey("a"));
  EXPECT_FALSE(again.HasKey("b"));
}

TEST_F(PrefsTest, SavingLeavesOnlyThePreferencesFile) {
  Prefs p(dir.path() / "sub");
  for (int i = 0; i < 5; ++i) {
    p.SetInt("n", i);
    ASSERT_TRUE(p.Save());
  }
  EXPECT_EQ(FileNames(dir.path() / "sub"), std::set<std::string>{"prefs.json"});
}

TEST_F(PrefsTest, FailedSaveIsReportedAndLeavesNoTemporaryFile) {
  // A plain file stands where the store needs a folder, so the save fails without relying on
  // permissions, which an administrator account would bypass.
  testenv::WriteFile(dir.path() / "blocker", "a file where the folder should be");
  Prefs p(dir.path() / "blocker");
  p.SetInt("a", 1);
  LogCapture cap;
  EXPECT_FALSE(p.Save());
  EXPECT_GE(cap.Count(LogLevel::Error), 1);
  EXPECT_EQ(FileNames(dir.path()), std::set<std::string>{"blocker"});
}

TEST_F(PrefsTest, DamagedFileIsSetAsideAndTheStoreStartsEmpty) {
  // In turn: empty, cut short, a list at the top, a value without its type, text under int,
  // 4294967296 (2^32, beyond a 32-bit int), two types in one entry, and an unknown type.
  const char* damaged[] = {
      "",
      "{\"agree\": {\"int\": 1",
      "[1, 2]",
      "{\"agree\": 1}",
      "{\"agree\": {\"int\": \"1\"}}",
      "{\"agree\": {\"int\": 4294967296}}",
      "{\"agree\": {\"int\": 1, \"float\": 1}}",
      "{\"agree\": {\"bool\": true}}",
  };
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    // A folder for each text, because copies set aside in earlier rounds would upset the exact
    // file counts.
    testenv::TempDir d;
    testenv::WriteFile(d.path() / "prefs.json", text);
    LogCapture cap;
    Prefs p(d.path());
    EXPECT_FALSE(p.HasKey("agree"));
    EXPECT_FALSE(p.HasKey("ok"));
    EXPECT_EQ(cap.Count(LogLevel::Error, "damaged"), 1);
    auto names = FileNames(d.path());
    ASSERT_EQ(names.size(), 1u);
    const std::string aside = *names.begin();
    // rfind from position 0 can match only at the start, so this tests the prefix and leaves the
    // rest of the name open.
    EXPECT_EQ(aside.rfind("prefs.json.damaged-", 0), 0u) << aside;
    EXPECT_EQ(testenv::ReadFile(d.path() / aside), text);
    // The next save writes a fresh file and keeps the damaged one.
    p.SetInt("agree", 1);
    ASSERT_TRUE(p.Save());
    EXPECT_EQ(FileNames(d.path()).size(), 2u);
    EXPECT_EQ(Prefs(d.path()).GetInt("agree"), 1);
  }
}

TEST_F(PrefsTest, InjectedReadFailureIsReportedAndFallsBack) {
  Prefs p(dir.path());
  p.SetInt("dontDisplayDay", 32);
  p.SetInt("agree", 1);
  p.InjectReadFailure("dontDisplayDay", "disk error");

  // The result carries the injected message and the caller's fallback 5, not the stored 32.
  PrefRead<int> r = p.ReadInt("dontDisplayDay", 5);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.value, 5);
  EXPECT_EQ(r.error, "disk error");
  EXPECT_TRUE(p.ReadInt("agree").ok);
  {
    // GetInt has no way to return the error, so it logs it with the key and gives the default.
    LogCapture cap;
    EXPECT_EQ(p.GetInt("dontDisplayDay"), 0);
    EXPECT_EQ(cap.Count(LogLevel::Error, "dontDisplayDay"), 1);
  }

  p.InjectReadFailure();  // every key
  EXPECT_FALSE(p.ReadString("agree").ok);
  EXPECT_FALSE(p.ReadFloat("anything").ok);

  p.ClearReadFailures();
  // The failure only masked the stored value, so 32 is back once it is cleared.
  EXPECT_EQ(p.ReadInt("dontDisplayDay").value, 32);
  EXPECT_TRUE(p.ReadInt("dontDisplayDay").ok);
}

TEST_F(PrefsTest, NonFiniteFloatIsRefused) {
  Prefs p(dir.path());
  p.SetFloat("v", 1.5f);
  LogCapture cap;
  // JSON has no notation for infinity or NaN. A refused set leaves the earlier 1.5 in place and
  // creates no new key.
  p.SetFloat("v", std::numeric_limits<float>::infinity());
  p.SetFloat("w", std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(cap.Count(LogLevel::Warning), 2);
  EXPECT_EQ(p.GetFloat("v"), 1.5f);
  EXPECT_FALSE(p.HasKey("w"));
  EXPECT_TRUE(p.Save());
}

TEST_F(PrefsTest, OneDamagedEntryCostsOnlyThatEntry) {
  const std::string text =
      R"({"ok": {"int": 1}, "bad": {"string": 5}, "name": {"string": "x"}, "worse": [1], "vol": {"float": 0.5}})";
  testenv::WriteFile(dir.path() / "prefs.json", text);
  LogCapture cap;
  Prefs p(dir.path());
  EXPECT_EQ(p.GetInt("ok"), 1);
  EXPECT_EQ(p.GetString("name"), "x");
  EXPECT_FLOAT_EQ(p.GetFloat("vol"), 0.5f);
  EXPECT_FALSE(p.HasKey("bad"));
  EXPECT_FALSE(p.HasKey("worse"));
  // One line covers both bad entries and counts the second as "and 1 more".
  EXPECT_EQ(cap.Count(LogLevel::Error, "damaged"), 1);
  EXPECT_TRUE(cap.Contains("and 1 more"));
  // The whole file is still kept aside; the readable keys are written back at the next save.
  EXPECT_TRUE(p.HasUnsavedChanges());
  ASSERT_TRUE(p.Save());
  Prefs again(dir.path());
  EXPECT_EQ(again.GetInt("ok"), 1);
  EXPECT_FALSE(again.HasKey("bad"));
  EXPECT_EQ(FileNames(dir.path()).size(), 2u);
}

TEST_F(PrefsTest, HostileFilesAreSetAsideBeforeAnyTreeIsBuilt) {
  // The first text opens 200,000 lists, the second holds a string of 5 << 20 = 5,242,880
  // characters. Depth and size have separate limits, so either message is accepted below.
  for (const std::string& text :
       {std::string(200000, '['), "{\"a\": {\"string\": \"" + std::string(5 << 20, 'x') + "\"}}"}) {
    testenv::TempDir d;
    testenv::WriteFile(d.path() / "prefs.json", text);
    LogCapture cap;
    Prefs p(d.path());
    EXPECT_FALSE(p.HasKey("a"));
    EXPECT_EQ(cap.Count(LogLevel::Error, "damaged"), 1);
    EXPECT_TRUE(cap.Contains("nested deeper than 64") || cap.Contains("more than the"));
  }
}

TEST_F(PrefsTest, StaleTemporaryFilesAreRemovedAtOpen) {
  testenv::WriteFile(dir.path() / "prefs.json", R"({"a": {"int": 2}})");
  testenv::WriteFile(dir.path() / "prefs.json.tmp.999.0", "half a save");
  testenv::WriteFile(dir.path() / "prefs.json.tmp.1000.3", "");
  // Has .tmp. in its name but not the store's own prefix, so the cleanup must leave it alone.
  testenv::WriteFile(dir.path() / "other.tmp.1", "not ours");
  LogCapture cap;
  Prefs p(dir.path());
  EXPECT_EQ(p.GetInt("a"), 2);
  EXPECT_EQ(FileNames(dir.path()), (std::set<std::string>{"other.tmp.1", "prefs.json"}));
  EXPECT_EQ(cap.Count(LogLevel::Warning, "did not finish"), 2);
}

TEST_F(PrefsTest, SetAsideCopiesAreCapped) {
  for (int i = 0; i < 6; ++i) {
    testenv::WriteFile(dir.path() / "prefs.json", "{broken " + std::to_string(i));
    Prefs p(dir.path());
  }
  std::set<std::string> names = FileNames(dir.path());
  // Opening the store moved the sixth file aside as well, so the folder holds nothing but
  // set-aside copies.
  EXPECT_EQ(names.size(), Prefs::kKeptSetAside);
  // The newest copy is among those kept.
  bool newest = false;
  for (const auto& n : names) newest = newest || testenv::ReadFile(dir.path() / n) == "{broken 5";
  EXPECT_TRUE(newest);
}

TEST_F(PrefsTest, FileAndNewFoldersAreTheUsersOnly) {
  Prefs p(dir.path() / "a" / "b");
  p.SetInt("n", 1);
  ASSERT_TRUE(p.Save());
  // The mask drops special bits such as set-group-ID, which a new folder may inherit from its
  // parent.
  auto mode = [](const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; };
  EXPECT_EQ(mode(p.FilePath()), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(mode(dir.path() / "a"), fs::perms::owner_all);
  EXPECT_EQ(mode(dir.path() / "a" / "b"), fs::perms::owner_all);
}

TEST_F(PrefsTest, ASetAsideCopyIsTheUsersOnlyWhateverTheFileWas) {
  testenv::WriteFile(dir.path() / "prefs.json", "{broken");
  // Renaming a file keeps its permissions, so the open bits set here would pass to the copy unless
  // they are narrowed.
  fs::permissions(dir.path() / "prefs.json", fs::perms::all, fs::perm_options::replace);
  Prefs p(dir.path());
  const auto names = FileNames(dir.path());
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(fs::status(dir.path() / *names.begin()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(PrefsTest, FolderInPlaceOfTheFileHasItsOwnMessage) {
  fs::create_directories(dir.path() / "prefs.json");
  LogCapture cap;
  Prefs p(dir.path());
  EXPECT_EQ(cap.Count(LogLevel::Error, "is a folder, not a file"), 1);
  EXPECT_FALSE(cap.Contains("damaged"));
  p.SetInt("n", 1);
  EXPECT_FALSE(p.Save());
  EXPECT_TRUE(fs::is_directory(dir.path() / "prefs.json"));
}
