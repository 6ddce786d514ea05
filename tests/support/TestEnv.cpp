/*
 * Gives tests private folders on disk and plain file reading and writing. A global gtest
 * environment, registered during static initialisation, points the data folders at one shared
 * temporary folder before the first test runs. A test wanting its own folder passes a TempDir to
 * UsePrivateDataFolders, which overwrites those same settings.
 */
#include "support/TestEnv.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include "platform/Log.h"
#include "platform/Settings.h"

namespace testenv {

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  // The pid separates test processes running at once, the counter separates folders within one:
  // process 4242 gets tw-test-4242-0, then tw-test-4242-1.
  path_ = std::filesystem::temp_directory_path() /
          ("tw-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // Pids get reused, so a killed run may have left a folder of this name.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload reports failure without throwing filesystem_error, which would
  // terminate the program from a destructor.
  std::filesystem::remove_all(path_, ec);
}

std::string ReadFile(const std::filesystem::path& p) {
  // A file that cannot be opened yields an empty string, not an error.
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteFile(const std::filesystem::path& p, const std::string& bytes) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

void UsePrivateDataFolders(const TempDir& dir) {
  engine::Settings::Set("paths.persistent_data", (dir.path() / "persistent").string());
  engine::Settings::Set("paths.application_data", (dir.path() / "app").string());
  engine::Settings::Set("prefs.folder", (dir.path() / "prefs").string());
}

const TempDir& sharedData() {
  // Created on the first call and removed at normal process exit.
  static TempDir dir;
  return dir;
}

namespace {
// Tests read the log through LogCapture; keep the console for warnings and errors.
struct QuietLog : ::testing::Environment {
  void SetUp() override {
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    UsePrivateDataFolders(sharedData());
  }
};
// The variable exists to make the registration run before main; gtest owns and deletes the
// environment.
const auto* const kQuiet = ::testing::AddGlobalTestEnvironment(new QuietLog);
}  // namespace

}  // namespace testenv
