/*
 * Wraps each opened archive in a loader and keeps it in one static map, which owns it. Lookups
 * hand out plain pointers into that map, valid only while the entry stays there.
 */
#include "core/resources/AssetBundleManager.h"

#include <stdexcept>

void AssetBundleManager::addAsseBundle(RESOURCE_IDX pIdx,
                                       std::shared_ptr<const engine::AssetArchive> pAssetBundle) {
  if (assetBundles.contains(pIdx)) {
    throw std::invalid_argument("an archive is already registered for " + EnumName(pIdx));
  }
  // Stays null when no archive is passed. The entry is stored all the same, so the index counts as
  // registered and a later lookup returns null instead of throwing.
  std::unique_ptr<engine::ResourceLoader> loader;
  if (pAssetBundle) {
    loader = std::make_unique<engine::ResourceLoader>(
        std::make_shared<engine::ArchiveSource>(std::move(pAssetBundle)));
  }
  assetBundles.emplace(pIdx, std::move(loader));
}

engine::ResourceLoader* AssetBundleManager::getAssetBundle(RESOURCE_IDX pIdx) {
  // Tested before the map is searched, so this index never reaches the throw below.
  if (pIdx == RESOURCE_IDX::UI_KR) return nullptr;
  auto it = assetBundles.find(pIdx);
  if (it == assetBundles.end()) throw std::out_of_range("no archive is registered for " + EnumName(pIdx));
  return it->second.get();
}

engine::ResourceLoader* AssetBundleManager::getAssetBundle(const std::string&, const std::string&) {
  return nullptr;
}

engine::Routine AssetBundleManager::downloadAssetBundle(std::string, int, engine::Component*) {
  co_await engine::NextFrame();
}
