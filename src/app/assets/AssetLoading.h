#pragma once
// The asset loading the lower layers may ask for. The loader is a component on the persistent
// "SceneManager" (AssetLoad), so this finds it and passes on.
#include "core/interfaces/IAssetLoading.h"

class AssetLoading final : public IAssetLoading {
 public:
  void SetCoroutineFuntion(const std::string& functionCtg, const std::string& fileName, int mapIndex,
                           int catchcount) override;
};
