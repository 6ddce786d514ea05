// The client binary. Runs headless; a script of steps drives it.
#include <cstdio>
#include <string_view>

#include "platform/Log.h"
#include "platform/Settings.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    if (a == "--set" && i + 1 < argc) engine::Settings::ParseAssignment(argv[++i]);
  }
  engine::Log::Debug("client started");
  return 0;
}
