#include "app/loading/FakeLoading.h"

#include "app/platform/AndroidComBase.h"
#include "app/scenes/SceneLoad.h"
#include "app/scenes/SceneObjects.h"
#include "core/state/SharedObject2.h"
#include "platform/Log.h"
#include "platform/Random.h"

void FakeLoading::ResetFakeLoading() {
  if (AndroidComBase* host = AndroidComBase::Find()) host->centerandroidShowSpinner();
  const int n = engine::Random::Range(1, RandomCount);
  if (engine::GameObject* tips = Tips.get()) {
    tips->VisitDepthFirst([](engine::GameObject* o) { o->SetActive(false); });
    tips->SetActive(true);
    const std::string panel = "Loading_Tip_" + std::to_string(n);
    if (engine::GameObject* tip = tips->FindChild(panel))
      tip->SetActive(true);
    else
      engine::Log::Error("FakeLoading: no tip panel " + panel);
  } else {
    engine::Log::Error("FakeLoading: no tip panels");
  }
  if (engine::GameObject* screen = gameObject()->FindChild("Camera"))
    screen->SetActive(true);
  else
    engine::Log::Error("missing scene object: WaitLoading/Camera");
  SharedObject2* so = SharedObject2::GetInstance();
  so->showwaitloadingback = true;
  MovePlatformScene(so->NextScene);
}

void FakeLoading::MovePlatformScene(const std::string& sScene) {
  m_sCurScene = sScene;
  StartSceneLoad(*this, sScene);
}
