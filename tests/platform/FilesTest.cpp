/*
 * Tests the file helpers on real files in temporary folders: which names are accepted, how files
 * are written, created and read, and where the data folders lie. Names are checked first as plain
 * strings and then through InFolder, which joins a good name to a folder and refuses the rest.
 * Reading is compared across ordinary files, links, folders and a file of the proc file system.
 * The folder test changes environment variables and settings, which the whole process shares, and
 * puts them back or removes them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "support/TestEnv.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string, because setenv may invalidate the memory that getenv points to. A
    // variable that was not set leaves old_ empty, which is how the destructor tells it from one
    // set to an empty text.
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  // The pointer is kept, not a copy, so the name must outlive the object; the tests pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace

TEST(Files, PlainFileNameGuard) {
  struct Case {
    std::string name;
    bool plain;
  };
  // The names . and .. are refused as a whole, yet ..hidden passes. Both kinds of slash, a zero
  // byte and a line break are refused, and the length may reach 255 bytes but not 256. The zero
  // byte case gives its length of 3, since the literal would otherwise end after the a.
  const Case cases[] = {
      {"fish.twk", true},
      {"GLShareImage.png", true},
      {"..hidden", true},
      {"a b (1).txt", true},
      {"", false},
      {".", false},
      {"..", false},
      {"../prefs.json", false},
      {"a/b", false},
      {"/etc/passwd", false},
      {"a\\b", false},
      {std::string("a\0b", 3), false},
      {"line\nbreak", false},
      {std::string(256, 'x'), false},
      {std::string(255, 'x'), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Files::IsPlainFileName(c.name), c.plain);
  }
}

TEST(Files, InFolderRefusesOutsideNamesWithALogLine) {
  testenv::TempDir dir;
  EXPECT_EQ(Files::InFolder(dir.path(), "ui_kr.twk"), dir.path() / "ui_kr.twk");
  LogCapture cap;
  EXPECT_FALSE(Files::InFolder(dir.path(), "../../x", "archive"));
  EXPECT_FALSE(Files::InFolder(dir.path(), "x\ny", "archive"));
  EXPECT_EQ(cap.Count(LogLevel::Warning, "refused archive name"), 2);
  // Control characters do not reach the log as they are.
  EXPECT_TRUE(cap.Contains("x\\x0ay"));
}

TEST(Files, WriteReadAndReplace) {
  testenv::TempDir dir;
  fs::path file = dir.path() / "DonwloadAssets" / "fish.twk";
  EXPECT_FALSE(Files::Exists(file));
  // The folder in the path does not exist yet, so the write has to create it. The length of 7
  // keeps the zero byte and what follows it.
  ASSERT_TRUE(Files::WriteAtomic(file, std::string("one\0two", 7)));
  EXPECT_EQ(Files::Read(file), std::string("one\0two", 7));
  ASSERT_TRUE(Files::WriteAtomic(file, "new"));
  EXPECT_EQ(Files::Read(file), "new");
  // One entry in the folder means that neither write left a temporary file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);

  // CreateAtomic never replaces.
  EXPECT_FALSE(Files::CreateAtomic(file, "other"));
  EXPECT_EQ(Files::Read(file), "new");
  EXPECT_TRUE(Files::CreateAtomic(dir.path() / "fresh", "x"));
  EXPECT_EQ(Files::Read(dir.path() / "fresh"), "x");

  LogCapture cap;
  EXPECT_FALSE(Files::Read(dir.path() / "missing"));
  EXPECT_EQ(cap.Count(LogLevel::Error, "missing"), 1);
  EXPECT_TRUE(Files::CreateFolder(dir.path() / "a" / "b"));
  EXPECT_TRUE(fs::is_directory(dir.path() / "a" / "b"));
}

TEST(Files, BytesAreReadWholeWhateverSizeTheFileClaims) {
  testenv::TempDir dir;
  // The zero byte near the end shows that the content is taken by length and not cut at the first
  // zero.
  const std::string big = std::string(70000, 'x') + std::string("\0end", 4);
  ASSERT_TRUE(Files::WriteAtomic(dir.path() / "big", big));
  ASSERT_TRUE(Files::WriteAtomic(dir.path() / "empty", ""));
  fs::create_symlink(dir.path() / "big", dir.path() / "link");
  fs::create_directory(dir.path() / "folder");
  // A regular file whose stated size (0) is not its length.
  const fs::path proc = "/proc/self/status";
  struct Case {
    fs::path path;
    std::optional<std::string> bytes;    // ReadBytes
    std::optional<std::string> regular;  // ReadRegularFile
  };
  // A link is followed to its file by both functions. They differ on the folder: ReadBytes gives
  // an empty text, ReadRegularFile gives no value at all, and a missing file gives no value from
  // either.
  const Case cases[] = {
      {dir.path() / "big", big, big},
      {dir.path() / "empty", "", ""},
      {dir.path() / "link", big, big},
      {dir.path() / "missing", std::nullopt, std::nullopt},
      {dir.path() / "folder", "", std::nullopt},  // opens, reads nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.filename().string());
    EXPECT_EQ(Files::ReadBytes(c.path), c.bytes);
    EXPECT_EQ(Files::ReadRegularFile(c.path), c.regular);
  }
  // This content changes from one read to the next, so it is checked by a known entry and by its
  // closing line break instead of by comparison.
  const std::optional<std::string> status = Files::ReadRegularFile(proc);
  ASSERT_TRUE(status);
  EXPECT_NE(status->find("VmRSS:"), std::string::npos);
  EXPECT_EQ(status->back(), '\n');
}

TEST(Files, FoldersComeFromSettingsWithXdgDefaults) {
  Settings::Unset("paths.persistent_data");
  Settings::Unset("paths.application_data");
  Settings::Set("app.folder_name", "tw-test");
  {
    // The inner block ends the first override before the next one is made, so each object puts
    // back the value it found.
    ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
    EXPECT_EQ(Files::PersistentDataPath(), fs::path("/xdg/data/tw-test"));
    EXPECT_EQ(Files::ApplicationDataPath(), fs::path("/xdg/data/tw-test/app"));
  }
  // A relative path in this variable does not count, so the folder falls back to .local/share
  // below HOME.
  ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
  ScopedEnv home("HOME", "/home/someone");
  EXPECT_EQ(Files::PersistentDataPath(), fs::path("/home/someone/.local/share/tw-test"));
  // Both variables are still overridden here, which shows that the settings win over the
  // environment. They are used as given, without the app folder name added.
  Settings::Set("paths.persistent_data", "/data/p");
  Settings::Set("paths.application_data", "/data/a");
  EXPECT_EQ(Files::PersistentDataPath(), fs::path("/data/p"));
  EXPECT_EQ(Files::ApplicationDataPath(), fs::path("/data/a"));
  Settings::Unset("paths.persistent_data");
  Settings::Unset("paths.application_data");
  Settings::Unset("app.folder_name");
}
