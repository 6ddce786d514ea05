#pragma once
// Starting tests from the real persistent scene: the built-in content in English, then the scene
// "SceneManager" loaded until its scene manager has opened the title.
#include "core/language/LocalHelper.h"
#include "core/resources/ResourceMgrEx.h"
#include "core/resources/ResourcePathConverter.h"
#include "core/state/SharedObject2.h"
#include "platform/Runtime.h"
#include "platform/Scenes.h"

namespace testenv {

/// Every content folder at its built-in path; texts in English.
inline void UseBuiltInContent() {
  for (int i = 0; i < kResourceIdxCount; ++i) {
    const auto idx = static_cast<RESOURCE_IDX>(i);
    ResourceMgrEx::Instance().AddResourceBundle(idx, ResourcePathConverter::GetBasePath(idx));
  }
  LocalHelper::Init(LOCAL_LANGUAGE::EN);
}

/// Loads the scene `name` in place of the one shown and steps until it is done and its first
/// frame has run; false when the load fails.
inline bool LoadSceneAndStart(const char* name) {
  auto op = engine::Scenes::LoadSceneAsync(name);
  for (int i = 0; i < 10 && !op->isDone; ++i) engine::Runtime::Get().Step();
  engine::Runtime::Get().Step();
  return op->succeeded;
}

/// Loads "SceneManager" and steps until the title has arrived; false when either does not happen.
inline bool LoadPersistentScene() {
  auto op = engine::Scenes::LoadSceneAsync("SceneManager");
  for (int i = 0; i < 10 && !op->isDone; ++i) engine::Runtime::Get().Step();
  if (!op->succeeded) return false;
  const SharedObject2* so = SharedObject2::GetInstance();
  for (int i = 0; i < 20 && (so->currentScene != "Scene_Title" || so->IsSceneMove); ++i)
    engine::Runtime::Get().Step();
  return so->currentScene == "Scene_Title" && !so->IsSceneMove;
}

}  // namespace testenv
