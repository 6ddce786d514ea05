/*
 * Starts a scene load and leaves a coroutine waiting for it, which takes the scene-change state
 * back if the load fails and does nothing if it succeeds.
 */
#include "app/scenes/SceneLoad.h"

#include "app/scenes/SceneObjects.h"
#include "core/state/SharedObject2.h"
#include "platform/Log.h"
#include "platform/Routine.h"
#include "platform/Scenes.h"

namespace {

// The name is taken by value because the coroutine goes on after the caller's string may be gone.
engine::Routine CallOffIfFailed(engine::AsyncHandle load, std::string scene) {
  co_await engine::WaitFor(load);
  if (load->succeeded) co_return;
  SharedObject2* so = SharedObject2::GetInstance();
  engine::Log::Error("scene change to " + scene + " called off; staying in " + so->currentScene);
  so->IsSceneMove = false;
  so->NextScene = so->currentScene;
  // Hides the loading screen only if the flag says it was shown, since a direct load may run
  // without one.
  if (so->showwaitloadingback) {
    appscene::SetChildActive("WaitLoading", "Camera", false);
    so->showwaitloadingback = false;
  }
}

}  // namespace

void StartSceneLoad(engine::Component& owner, const std::string& scene) {
  engine::AsyncHandle load = engine::Scenes::LoadSceneAsync(scene);
  SharedObject2::GetInstance()->IsSceneMove = true;
  owner.StartCoroutine(CallOffIfFailed(load, scene));
}
