#include "app/loading/LoadingCover.h"

#include <string>

#include "app/platform/AndroidComBase.h"
#include "core/state/SharedObject2.h"
#include "data/tables/SettingTable.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"

using engine::GameObject;

namespace loadingcover {

float StaticTime(std::string_view screen) {
  GameObject* manager = GameObject::Find("SceneManager");
  SettingTable* table = manager ? manager->GetComponent<SettingTable>() : nullptr;
  if (!table) {
    engine::Log::Warning(std::string(screen) +
                         ": no SettingTable on SceneManager; the loading curtain lifts at once");
    return 0.0f;
  }
  return table->GetLoadingTime("Loading_Time");
}

bool Count(bool& loaded, float& counted, float staticTime) {
  SharedObject2& so = *SharedObject2::GetInstance();
  if (!loaded || so.g_FakeLoadingFlag) return false;
  counted += engine::Time::deltaTime();
  if (counted < staticTime) return false;
  if (GameObject* wait = GameObject::Find("WaitLoading")) {
    if (GameObject* camera = wait->Child("Camera")) camera->SetActive(false);
  }
  so.showwaitloadingback = false;
  if (AndroidComBase* host = AndroidComBase::Find()) host->HideAndroidIndicator();
  counted = 0;
  loaded = false;
  return true;
}

}  // namespace loadingcover
