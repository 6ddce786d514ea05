#pragma once
// What the fishing-scene benchmarks share: the shipped fishing scene opened after a fresh engine
// and a fresh client, installed with its resource bundles and left installed, past its loading
// cover and opening.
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

/// The running fishing scene's controller after a fresh start, or null when the client did not
/// install or a scene did not load.
inline Ingame* OpenFishingScene() {
  engine::Log::SetConsoleEnabled(false);
  engine::Runtime::Reset();
  // The state of the run before goes, and the subsystems are bound again: a reset alone would
  // leave every one of them unbound, and the scene would run on stand-ins.
  ResetClientState();
  InstallClient();
  if (InstalledSubsystems().empty()) return nullptr;
  for (int i = 0; i < kResourceIdxCount; ++i) {
    const auto idx = static_cast<RESOURCE_IDX>(i);
    ResourceMgrEx::Instance().AddResourceBundle(idx, ResourcePathConverter::GetBasePath(idx));
  }
  LocalHelper::Init(LOCAL_LANGUAGE::EN);
  if (!LoadScene("SceneManager")) return nullptr;
  SharedObject2& so = *SharedObject2::GetInstance();
  so.m_IsTutorial = false;
  so.m_StopIngame = false;
  if (!LoadScene("Scene_Ingame")) return nullptr;
  for (int i = 0; i < 200; ++i) engine::Runtime::Get().Step();  // past the loading cover and the opening
  return Ingame::Current();
}

}  // namespace bench
