#pragma once
// The registry of opened asset archives, one per RESOURCE_IDX, each with typed loads of its
// entries by name. Filled once at start-up.
#include <map>
#include <memory>
#include <string>

#include "core/state/GlobalEnums.h"
#include "platform/AssetArchive.h"
#include "platform/Resources.h"
#include "platform/Routine.h"

namespace engine {
class Component;
}

class AssetBundleManager {
 public:
  /// Registers an opened archive; throws std::invalid_argument when `pIdx` is registered
  /// (callers check assetBundles first).
  static void addAsseBundle(RESOURCE_IDX pIdx, std::shared_ptr<const engine::AssetArchive> pAssetBundle);
  /// The archive of `pIdx`. UI_KR always gives null, whatever is registered; any other index that
  /// was never registered throws std::out_of_range.
  static engine::ResourceLoader* getAssetBundle(RESOURCE_IDX pIdx);
  /// Always null.
  static engine::ResourceLoader* getAssetBundle(const std::string& pString, const std::string& pString2);
  /// Waits one frame; the downloading itself is the launcher's update.
  static engine::Routine downloadAssetBundle(std::string url, int version, engine::Component* progressBar);

  /// Read directly by the atlas translator, which wants UI_KR too. A null entry is an
  /// index registered without an archive.
  static inline std::map<RESOURCE_IDX, std::unique_ptr<engine::ResourceLoader>> assetBundles;

  /// Forgets every archive (tests).
  static void ResetForTests() { assetBundles.clear(); }
};
