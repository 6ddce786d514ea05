// Arbitrary bytes as an asset archive, a manifest or an atlas (the first byte picks which).
// Every manifest and atlas an archive that opens holds is read as well.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/ArchiveManifest.h"
#include "platform/AssetArchive.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (engine::Log::SetConsoleEnabled(false), true);
  (void)quiet;
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 3) {
    case 0: {
      auto archive = engine::AssetArchive::OpenMemory(bytes, "fuzz");
      if (!archive) return 0;
      for (const engine::AssetRef& asset : archive->LoadAll()) {
        if (asset->kind() == engine::AssetKind::Atlas) (void)engine::ParseAtlas(asset->text(), asset->name());
      }
      (void)engine::ArchiveManifest::FromArchive(*archive);
      (void)archive->MainAsset();
      archive->Unload();
      break;
    }
    case 1:
      if (auto manifest = engine::ArchiveManifest::Parse(bytes, "fuzz")) {
        if (!engine::ArchiveManifest::Parse(manifest->ToJson(), "again")) __builtin_trap();
      }
      break;
    default:
      (void)engine::ParseAtlas(bytes, "fuzz");
      break;
  }
  return 0;
}
