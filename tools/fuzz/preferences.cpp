// Arbitrary bytes as the preferences file: opening never crashes, keeps what it can read,
// and what it saves opens again with the same keys.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Log.h"
#include "platform/Prefs.h"

namespace {

std::filesystem::path Folder() {
  static const std::filesystem::path folder = [] {
    // In memory where the system has it: each input is written, saved and read back, and a
    // disk's flushes would hold the rate at a hundred inputs a second.
    std::error_code ec;
    const std::filesystem::path shm = "/dev/shm";
    const auto base = std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
    auto p = base / ("tw-fuzz-prefs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(p);
    return p;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (engine::Log::SetConsoleEnabled(false), true);
  (void)quiet;
  const std::filesystem::path folder = Folder();
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder, ec))
    std::filesystem::remove_all(e.path(), ec);
  {
    std::ofstream out(folder / engine::Prefs::kFileName, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  engine::Prefs prefs(folder);
  prefs.SetInt("fuzz.marker", 1);
  if (!prefs.Save()) return 0;
  engine::Prefs again(folder);
  if (again.GetInt("fuzz.marker") != 1) __builtin_trap();
  return 0;
}
