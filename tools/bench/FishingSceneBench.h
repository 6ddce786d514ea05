#pragma once
// What the fishing-scene benchmarks share: the client installed once with its resource bundles,
// and the shipped fishing scene opened after a fresh engine, past its loading cover and opening.
#include "core/language/LocalHelper.h"
#include "core/resources/ResourceMgrEx.h"
#include "core/resources/ResourcePathConverter.h"
#include "core/state/SharedObject2.h"
#include "fishing/session/ingame/Ingame.h"
#include "main/ClientRoot.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Scenes.h"

namespace bench {

inline bool LoadScene(const char* name) {
  auto op = engine::Scenes::LoadSceneAsync(name);
  for (int i = 0; i < 20 && !op->isDone; ++i) engine::Runtime::Get().Step();
  return op->succeeded;
}

/// The running fishing scene's controller after a fresh start, or null when a scene did not load.
inline Ingame* OpenFishingScene() {
  static bool installed = false;
  if (!installed) {
    engine::Log::SetConsoleEnabled(false);
    InstallClient();
    for (int i = 0; i < kResourceIdxCount; ++i) {
      const auto idx = static_cast<RESOURCE_IDX>(i);
      ResourceMgrEx::Instance().AddResourceBundle(idx, ResourcePathConverter::GetBasePath(idx));
    }
    LocalHelper::Init(LOCAL_LANGUAGE::EN);
    installed = true;
  }
  engine::Runtime::Reset();
  ResetClientState();
  if (!LoadScene("SceneManager")) return nullptr;
  SharedObject2& so = *SharedObject2::GetInstance();
  so.m_IsTutorial = false;
  so.m_StopIngame = false;
  if (!LoadScene("Scene_Ingame")) return nullptr;
  for (int i = 0; i < 200; ++i) engine::Runtime::Get().Step();  // past the loading cover and the opening
  return Ingame::Current();
}

}  // namespace bench
