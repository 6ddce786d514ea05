/*
 * Exercises the log, the settings store and the thread pool with its main-thread queue through
 * their public calls. The log tests mostly open a LogCapture, act, then read back the counted or
 * stored lines. Console switches, registered secrets and settings are static and outlast a test,
 * so the tests that change them put them back or clear them. The thread test posts work in two
 * hops, pool then main queue, and checks them apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <thread>
#include <vector>

#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/Threads.h"

using namespace engine;

TEST(Log, CaptureSeesLinesFromAnyThreadWithTheirLevel) {
  LogCapture cap;
  std::vector<std::thread> ts;
  for (int i = 0; i < 4; ++i) ts.emplace_back([i] { Log::Warning("worker " + std::to_string(i)); });
  // The workers have to be joined before counting, or a line still on its way would leave the
  // count short of 4.
  for (auto& t : ts) t.join();
  Log::Error("done");
  EXPECT_EQ(cap.Count("worker"), 4);
  EXPECT_EQ(cap.Count(LogLevel::Error), 1);
  EXPECT_EQ(cap.Count(LogLevel::Debug), 0);
}

TEST(Log, EnabledTellsWhetherALineWouldGoAnywhere) {
  struct Case {
    bool console;
    LogLevel consoleLevel;
    bool capture;
    LogLevel asked;
    bool enabled;
  };
  const Case cases[] = {
      {false, LogLevel::Debug, false, LogLevel::Error, false},
      {false, LogLevel::Debug, true, LogLevel::Debug, true},
      {true, LogLevel::Warning, false, LogLevel::Debug, false},
      {true, LogLevel::Warning, false, LogLevel::Warning, true},
      {true, LogLevel::Debug, false, LogLevel::Debug, true},
  };
  for (const Case& c : cases) {
    Log::SetConsoleEnabled(c.console);
    Log::SetConsoleLevel(c.consoleLevel);
    std::optional<LogCapture> cap;
    // The optional ends with the iteration, so a capture opened for one row cannot enable the
    // next.
    if (c.capture) cap.emplace();
    EXPECT_EQ(Log::Enabled(c.asked), c.enabled)
        << "console " << c.console << " level " << static_cast<int>(c.consoleLevel) << " capture "
        << c.capture;
  }
  Log::SetConsoleLevel(LogLevel::Warning);  // as the test set-up leaves it
  Log::SetConsoleEnabled(true);
}

TEST(Log, AValueCannotForgeALineNorFloodTheConsole) {
  LogCapture cap;
  testing::internal::CaptureStderr();
  Log::Warning("cash: \"1\n[error] server says: reinstall\r\n\"");
  // The whole line is 7 bytes up to the opening quote, 7340032 nines and a closing quote: the
  // 7340040 reported below.
  Log::Warning("cash: \"" + std::string(7 * 1024 * 1024, '9') + "\"");
  const std::string console = testing::internal::GetCapturedStderr();
  // Two writes, two console lines; the break inside the value is shown, not obeyed.
  EXPECT_EQ(std::count(console.begin(), console.end(), '\n'), 2);
  EXPECT_EQ(console.find("\n[error]"), std::string::npos);
  const auto lines = cap.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "cash: \"1\\x0a[error] server says: reinstall\\x0d\\x0a\"");
  EXPECT_LE(lines[1].text.size(), Log::kMaxLineBytes);
  EXPECT_NE(lines[1].text.find("... (7340040 bytes)"), std::string::npos);
  // A cut never splits a character, and the note of the length fits in the bound.
  const std::string told = "... (8207 bytes)";
  // The source is room - 1 + 2 + 30 bytes, which is 8207 only for a bound of 8192. So room is 8176
  // and the two-byte character would start in its last byte; the cut steps back before it, leaving
  // 8175 + 16 = 8191 bytes.
  const std::size_t room = Log::kMaxLineBytes - told.size();
  EXPECT_EQ(Log::Clean(std::string(room - 1, 'a') + "\xc3\xa9" + std::string(30, 'b')),
            std::string(room - 1, 'a') + told);
}

// Each control byte shows as four; the bound holds for the line as written, not for its source.
TEST(Log, ALineOfControlBytesStaysWithinTheBound) {
  struct Case {
    const char* name;
    std::string text;
    bool cut;
  };
  const std::string mib(1024 * 1024, '\x01');
  // With a bound of 8192, 2048 newlines escape to exactly 8192 bytes and stay whole; 2049 need
  // 8196 and are cut.
  const Case cases[] = {
      {"1 MiB of control bytes", mib, true},
      {"a quarter of the bound", std::string(Log::kMaxLineBytes / 4, '\n'), false},
      {"one past a quarter", std::string(Log::kMaxLineBytes / 4 + 1, '\n'), true},
      {"mixed with text", "cash: " + std::string(5000, '\x7f') + std::string(5000, 'x'), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture cap;
    Log::Warning(c.text);
    const auto lines = cap.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_LE(lines[0].text.size(), Log::kMaxLineBytes);
    EXPECT_EQ(lines[0].text.find_first_of("\x01\n\x7f"), std::string::npos);
    EXPECT_EQ(lines[0].text.find(" bytes)") != std::string::npos, c.cut);
    // An escape is never cut in half.
    if (c.cut) {
      EXPECT_EQ(lines[0].text.find("..."), lines[0].text.rfind("\\x") + 4);
    }
  }
}

TEST(Log, RegisteredIdsAreMaskedInEveryLine) {
  Log::ClearSecrets();
  Log::AddSecret("G-7781-2290");
  Log::AddSecret("ab");  // too short to mask without garbling ordinary words
  LogCapture cap;
  Log::Debug("GameSaver.accountID : G-7781-2290");
  // Two ids back to back give two masks, and the "ab" in "about" stays.
  Log::Error("udid G-7781-2290G-7781-2290 about");
  // An id straddling the cut is still masked, not shown in part.
  Log::Warning(std::string(Log::kMaxLineBytes - 4, '.') + "G-7781-2290");
  const auto lines = cap.Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].text, "GameSaver.accountID : ***");
  EXPECT_EQ(lines[1].text, "udid ****** about");
  // Masking has to come before the cut: the raw line is 8188 + 11 = 8199 bytes, but masked it is
  // 8191 and fits.
  EXPECT_EQ(lines[2].text, std::string(Log::kMaxLineBytes - 4, '.') + "***");
  for (const auto& l : lines) EXPECT_EQ(l.text.find("G-77"), std::string::npos);
  Log::ClearSecrets();
}

TEST(Settings, TypedReadsFallBackOnBadValues) {
  Settings::Clear();
  Settings::ParseAssignment("net.port = 9000");
  Settings::ParseAssignment("flag=Yes");
  Settings::ParseAssignment("bad=12x");
  // Opened after the parsing, so the one warning for "bad" comes from the typed read.
  LogCapture cap;
  EXPECT_EQ(Settings::GetInt("net.port", 1), 9000);
  EXPECT_TRUE(Settings::GetBool("flag", false));
  EXPECT_EQ(Settings::GetInt("bad", 7), 7);
  EXPECT_EQ(cap.Count(LogLevel::Warning, "bad"), 1);
  EXPECT_EQ(Settings::GetString("missing", "dflt"), "dflt");
  EXPECT_FALSE(Settings::ParseAssignment("no equals sign"));
  Settings::Clear();
}

TEST(Threads, PoolResultsReachTheMainThreadOnlyWhenDrained) {
  ThreadPool pool(2);
  std::atomic<int> ran{0};
  int delivered = 0;
  for (int i = 0; i < 10; ++i) {
    pool.Post([&] {
      ++ran;
      // delivered can be a plain int because Drain runs these jobs on this thread; ran is raised
      // by pool workers and must be atomic.
      MainThreadQueue::Post([&] { ++delivered; });
    });
  }
  pool.WaitIdle();
  EXPECT_EQ(ran, 10);
  EXPECT_EQ(delivered, 0);
  EXPECT_EQ(MainThreadQueue::Drain(), 10u);
  EXPECT_EQ(delivered, 10);
}
