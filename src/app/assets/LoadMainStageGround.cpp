/*
 * Stores the scene's ground name in SharedObject2, then requests it from the loader. The name is
 * stored even when there is no loader and nothing gets loaded.
 */
#include "app/assets/LoadMainStageGround.h"

#include "app/assets/AssetLoad.h"
#include "core/state/SharedObject2.h"
#include "platform/Log.h"

void LoadMainStageGround::Start() {
  SharedObject2::GetInstance()->stageground = stagename;
  if (AssetLoad* loader = AssetLoad::Find()) {
    loader->SetCoroutineFuntion("Stageground", stagename, -1, 0);
  } else {
    engine::Log::Error("LoadMainStageGround: no asset loader on \"SceneManager\"; " + stagename +
                       " is not loaded");
  }
}
