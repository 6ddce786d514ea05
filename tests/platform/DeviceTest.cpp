/*
 * Checks what the game asks of the device it runs on: opening addresses, finding the language,
 * keeping a device id and asking to quit. Pure functions are checked with tables of inputs, and
 * FakeDevice stands in where nothing should really be started. DesktopDevice works on real files
 * in temporary folders, and building a second one on the same folder plays the part of a later
 * start of the game. The opener test runs a small shell script as the program that receives the
 * address.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "support/TestEnv.h"

using namespace engine;
namespace fs = std::filesystem;

TEST(Device, UrlSchemeFilter) {
  struct Case {
    std::string url;
    bool openable;
  };
  // The scheme is matched without regard to case and must be followed by something, and http and
  // https need their two slashes. A space passes in a mail subject, but a line break or the
  // control character 0x7f makes the address unusable whatever its scheme.
  const Case cases[] = {
      {"http://example.com/", true},
      {"https://event.example.com/index.html?name=a%20b%26c", true},
      {"HTTPS://EXAMPLE.COM", true},
      {"mailto:support@example.com", true},
      {"MailTo:support@example.com?subject=Hello there", true},
      {"https://", false},
      {"mailto:", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"market://details?id=x", false},
      {"ftp://example.com", false},
      {"--help", false},
      {"/usr/bin/xterm", false},
      {"", false},
      {"http:example.com", false},
      {"https://example.com/\nsecond line", false},
      {"https://example.com/\x7f", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(IsOpenableUrl(c.url), c.openable);
  }
}

TEST(Device, RefusedAddressesAreLoggedAndNotOpened) {
  FakeDevice device;
  LogCapture cap;
  EXPECT_TRUE(device.OpenUrl("mailto:help@example.com"));
  EXPECT_FALSE(device.OpenUrl("file:///etc/shadow"));
  // The fake notes the addresses it would have opened, so the refused one must be missing here and
  // appear in a single warning instead.
  EXPECT_EQ(device.openedUrls, std::vector<std::string>{"mailto:help@example.com"});
  EXPECT_EQ(cap.Count(LogLevel::Warning, "file:///etc/shadow"), 1);
}

TEST(Device, LanguageOfLocale) {
  struct Case {
    const char* locale;
    SystemLanguage language;
  };
  // Both underscore and hyphen separate the parts, and what follows a dot or an at sign does not
  // count. For Chinese, the region or the script decides between simplified and traditional, and a
  // bare zh stays general.
  const Case cases[] = {
      {"ko_KR.UTF-8", SystemLanguage::Korean},
      {"en_US.UTF-8", SystemLanguage::English},
      {"en", SystemLanguage::English},
      {"ja_JP.eucJP", SystemLanguage::Japanese},
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
      {"zh_SG", SystemLanguage::ChineseSimplified},
      {"zh-Hans", SystemLanguage::ChineseSimplified},
      {"zh_TW.Big5", SystemLanguage::ChineseTraditional},
      {"zh_HK.UTF-8", SystemLanguage::ChineseTraditional},
      {"zh-Hant-TW", SystemLanguage::ChineseTraditional},
      {"zh", SystemLanguage::Chinese},
      {"de_DE@euro", SystemLanguage::Other},
      {"C", SystemLanguage::Other},
      {"POSIX", SystemLanguage::Other},
      {"", SystemLanguage::Other},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    EXPECT_EQ(LanguageOfLocale(c.locale), c.language);
  }
}

TEST(Device, DesktopIdIsMadeOnceAndKeptInTheDataFolder) {
  testenv::TempDir dir;
  std::string id = DesktopDevice(dir.path()).UniqueId();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_NE(id, kNoDeviceId);
  // A new object has no memory of the first, so an equal id must have come from the file. The file
  // holds the bare id, without a line break.
  EXPECT_EQ(DesktopDevice(dir.path()).UniqueId(), id);
  EXPECT_EQ(testenv::ReadFile(dir.path() / "device_id"), id);

  testenv::TempDir other;
  EXPECT_NE(DesktopDevice(other.path()).UniqueId(), id);
}

TEST(Device, DamagedIdFileIsReplaced) {
  testenv::TempDir dir;
  // The text has 17 characters, not the 32 of an id made here, so it is not taken over. The
  // replacement has to be stored as well, which the last check shows by reading it again.
  testenv::WriteFile(dir.path() / "device_id", "00:11:22:33:44:55");
  LogCapture cap;
  std::string id = DesktopDevice(dir.path()).UniqueId();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(cap.Count(LogLevel::Warning, "damaged"), 1);
  EXPECT_EQ(DesktopDevice(dir.path()).UniqueId(), id);
}

TEST(Device, IdThatCannotBeKeptReadsNotAvailable) {
  testenv::TempDir dir;
  // The data folder given below is really a regular file, so nothing can be written beneath it.
  // The answer is then the fixed no-id value, not a new id that would differ at the next start.
  testenv::WriteFile(dir.path() / "file", "x");
  LogCapture cap;
  EXPECT_EQ(DesktopDevice(dir.path() / "file").UniqueId(), kNoDeviceId);
  EXPECT_GE(cap.Count(LogLevel::Error, "device id"), 1);
}

TEST(Device, QuitIsRequestedNotForced) {
  FakeDevice device;
  EXPECT_FALSE(device.QuitRequested());
  device.Quit();
  EXPECT_TRUE(device.QuitRequested());
}

// The desktop opener gets the address as one argument, never through a shell.
TEST(Device, DesktopOpenerReceivesTheAddressVerbatim) {
  testenv::TempDir dir;
  fs::path script = dir.path() / "opener";
  fs::path out = dir.path() / "args";
  // The script writes the number of its arguments and the first argument to a temporary name, then
  // renames it. The loop below waits for the final name and so cannot read a half-written file.
  testenv::WriteFile(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" + out.string() + ".tmp' && mv '" +
                                 out.string() + ".tmp' '" + out.string() + "'\n");
  ::chmod(script.c_str(), 0755);
  Settings::Set("device.url_opener", script.string());

  // A shell reading this text would run the touch command and create the file pwned, and would
  // split at the space and the semicolon. Passed on as one argument, it stays plain text.
  const std::string url = "https://example.com/?a=1&b=$(touch " + (dir.path() / "pwned").string() + ");x 'y'";
  DesktopDevice device(dir.path());
  ASSERT_TRUE(device.OpenUrl(url));
  // The opener runs as its own process and may finish after OpenUrl has returned, so the result is
  // polled for up to 20 seconds.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!fs::exists(out) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(fs::exists(out));
  EXPECT_EQ(testenv::ReadFile(out), "1\n" + url + "\n");
  EXPECT_FALSE(fs::exists(dir.path() / "pwned"));

  Settings::Set("device.url_opener", (dir.path() / "no-such-program").string());
  LogCapture cap;
  EXPECT_FALSE(device.OpenUrl("https://example.com/"));
  EXPECT_EQ(cap.Count(LogLevel::Error, "not found"), 1);
  // Settings outlive the test, so the override is taken out again.
  Settings::Unset("device.url_opener");
}
