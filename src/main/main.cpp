// The client binary. Runs headless: a script of steps drives it (default: the
// built-in demo script), and it prints the screens it passes.
#include <exception>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/interfaces/Subsystems.h"
#include "main/ClientRoot.h"
#include "platform/Driver.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Scenes.h"
#include "platform/Services.h"
#include "platform/Settings.h"

namespace {

int Usage() {
  std::cerr << "usage: tidewake [--script <file>] [--settings <file>] [--set key=value]... [--paced]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string script;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    if (a == "--set" && i + 1 < argc) {
      if (!engine::Settings::ParseAssignment(argv[++i])) return Usage();
    } else if (a == "--settings" && i + 1 < argc) {
      if (!engine::Settings::LoadFile(argv[++i])) return 2;
    } else if (a == "--paced") {
      // Every frame takes its length of wall time, not only those that wait for an answer.
      engine::Settings::Set("driver.paced", "true");
    } else if (a == "--script" && i + 1 < argc) {
      script = argv[++i];
    } else {
      return Usage();
    }
  }
  engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
  if (script.empty()) script = engine::Scenes::AssetsRoot() + "/scripts/demo.txt";

  std::ifstream in(script);
  if (!in) {
    std::cerr << "cannot read script " << script << "\n";
    return 2;
  }
  std::string error;
  std::optional<std::vector<engine::DriverStep>> steps;
  {
    // Only the steps are kept for the run, not the text.
    std::stringstream text;
    text << in.rdbuf();
    steps = engine::Driver::Parse(text.str(), script, error);
  }
  if (!steps) {
    std::cerr << error << "\n";
    return 2;
  }
  try {
    InstallClient();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("cannot start: ") + e.what());
    return 1;
  }
  engine::Driver driver(std::cout);
  int rc = driver.Run(*steps, script);
  engine::Runtime::Get().Quit();
  Subsystems::LogStandInCalls();
  // Like the engine this stands in for, options changed without a save reach the disk at quit.
  if (auto prefs = engine::Services::Preferences(); prefs && prefs->HasUnsavedChanges()) prefs->Save();
  return rc;
}
