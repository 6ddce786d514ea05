/*
 * Looks the loader up afresh for each request and forwards the arguments unchanged. Without a
 * loader the request is dropped after an error log, and the caller gets no sign of it.
 */
#include "app/assets/AssetLoading.h"

#include "app/assets/AssetLoad.h"
#include "platform/Log.h"

void AssetLoading::SetCoroutineFuntion(const std::string& functionCtg, const std::string& fileName,
                                       int mapIndex, int catchcount) {
  AssetLoad* loader = AssetLoad::Find();
  if (!loader) {
    engine::Log::Error("AssetLoad: no asset loader on \"SceneManager\"; " + functionCtg + " " + fileName +
                       " is not loaded");
    return;
  }
  loader->SetCoroutineFuntion(functionCtg, fileName, mapIndex, catchcount);
}
