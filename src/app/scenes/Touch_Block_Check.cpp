/*
 * Drops a raised touch blocker from the per-frame update and raises it when CheckBlock finds a
 * pending scene change. Update calls CheckBlock only while the blocker is already showing, so the
 * raise comes from a direct call to CheckBlock.
 */
#include "app/scenes/Touch_Block_Check.h"

#include "core/state/SharedObject2.h"
#include "platform/Log.h"
#include "platform/Time.h"

engine::GameObject* Touch_Block_Check::Blocker() {
  if (!Camera_TouchBlock) Camera_TouchBlock = gameObject()->FindChild("Camera");
  if (!Camera_TouchBlock) engine::Log::Error("missing scene object: Touch_Block/Camera");
  return Camera_TouchBlock.get();
}

void Touch_Block_Check::Start() {
  if (engine::GameObject* blocker = Blocker()) blocker->SetActive(false);
}

void Touch_Block_Check::Update() {
  if (Camera_TouchBlock && Camera_TouchBlock->activeInHierarchy()) CheckBlock();
}

void Touch_Block_Check::CheckBlock() {
  engine::GameObject* blocker = Blocker();
  if (!blocker) return;
  const SharedObject2* so = SharedObject2::GetInstance();
  if (blocker->activeSelf()) {
    // Frame time is taken off first: with 5 seconds and steady 0.5-second frames, the tenth call
    // reaches 0 and drops the blocker.
    blockFalseCnt -= engine::Time::deltaTime();
    if (blockFalseCnt <= 0 || so->currentScene == "otherScene" || so->NextScene.empty() ||
        so->currentScene == so->NextScene)
      blocker->SetActive(false);
  } else if (!so->NextScene.empty() && so->NextScene != so->currentScene) {
    blocker->SetActive(true);
    blockFalseCnt = kBlockSeconds;
  }
}
