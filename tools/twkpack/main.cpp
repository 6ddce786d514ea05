// twkpack: packs a folder of assets into a ".twk" archive, or writes the manifest archive that lists
// archives with their content hashes.
//
//   twkpack pack <folder> <out.twk> [--main <kind>/<name>]
//   twkpack manifest <out> <archive.twk>...
//
// The folder layout is described in platform/AssetArchiveWriter.h. A manifest lists each archive under
// its file name, in the order given. Exit status: 0 done, 1 failed (the reason is printed), 2 bad usage.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ArchiveManifest.h"
#include "platform/ArchiveZip.h"
#include "platform/AssetArchive.h"
#include "platform/AssetArchiveWriter.h"
#include "platform/Log.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

int Usage() {
  std::fputs(
      "usage: twkpack pack <folder> <out.twk> [--main <kind>/<name>]\n"
      "       twkpack manifest <out> <archive.twk>...\n",
      stderr);
  return 2;
}

// Writes beside the target and renames, so a failed run never leaves half a file under its name.
bool WriteOutput(const fs::path& path, const std::string& bytes) {
  fs::path tmp = path;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      Log::Error("Cannot write " + tmp.string());
      return false;
    }
  }
  std::error_code ec;
  fs::rename(tmp, path, ec);
  if (ec) {
    Log::Error("Cannot write " + path.string() + ": " + ec.message());
    fs::remove(tmp, ec);
    return false;
  }
  return true;
}

int Pack(const std::vector<std::string_view>& args) {
  if (args.size() != 2 && !(args.size() == 4 && args[2] == "--main")) return Usage();
  std::optional<AssetKey> main;
  if (args.size() == 4) {
    std::string_view spec = args[3];
    auto slash = spec.find('/');
    std::optional<AssetKind> kind =
        slash == std::string_view::npos ? std::nullopt : AssetKindFromName(spec.substr(0, slash));
    if (!kind) return Usage();
    main = AssetKey{std::string(spec.substr(slash + 1)), *kind};
  }
  auto entries = ReadPackingFolder(fs::path(args[0]));
  if (!entries) return 1;
  auto bytes = BuildArchive(*entries, main);
  if (!bytes || !WriteOutput(fs::path(args[1]), *bytes)) return 1;
  std::printf("%s: %zu assets, hash %s\n", std::string(args[1]).c_str(), entries->size(),
              ContentHash(*bytes).c_str());
  return 0;
}

int Manifest(const std::vector<std::string_view>& args) {
  if (args.size() < 2) return Usage();
  ArchiveManifest manifest;
  for (std::size_t i = 1; i < args.size(); ++i) {
    fs::path path(args[i]);
    std::string error;
    auto bytes = ReadFileBytes(path, kMaxArchiveBytes, error);
    if (!bytes) {
      Log::Error("Cannot read " + path.string() + ": " + error);
      return 1;
    }
    // Listing an archive the client cannot open would only fail later, on every device.
    if (!AssetArchive::OpenMemory(*bytes, path.string())) return 1;
    if (!manifest.Add(path.filename().string(), ContentHash(*bytes))) return 1;
  }
  auto bytes = BuildManifestArchive(manifest);
  if (!bytes || !WriteOutput(fs::path(args[0]), *bytes)) return 1;
  std::fputs(manifest.ToJson().c_str(), stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.empty()) return Usage();
  std::string_view mode = args.front();
  args.erase(args.begin());
  if (mode == "pack") return Pack(args);
  if (mode == "manifest") return Manifest(args);
  return Usage();
}
