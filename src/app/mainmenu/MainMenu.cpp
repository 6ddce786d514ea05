#include "app/mainmenu/MainMenu.h"

#include <algorithm>

#include "app/mainmenu/MainMenuPackets.h"
#include "core/interfaces/ICharacter.h"
#include "core/interfaces/IProgress.h"
#include "core/interfaces/Subsystems.h"
#include "core/language/LocalHelper.h"
#include "core/state/SharedObject2.h"
#include "data/tables/SettingTable.h"
#include "platform/Log.h"
#include "platform/NetText.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "platform/UIWidgets.h"

namespace {

using engine::GameObject;

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

constexpr const char* kHottimeLabels[] = {
    "Camera/Anchor/Panel_HotTimeEvent/HotTime_1st/Label_HotTimeTitle",
    "Camera/Anchor/Panel_HotTimeEvent/HotTime_1st/Label_HotTimeTitle2",
    "Camera/Anchor/Panel_HotTimeEvent/HotTime_1st/Label_HotTimeTitle3",
};

float LoadingTime() {
  GameObject* manager = GameObject::Find("SceneManager");
  SettingTable* table = manager ? manager->GetComponent<SettingTable>() : nullptr;
  return table ? table->GetLoadingTime("Loading_Time") : 0.0f;
}

}  // namespace

void MainMenu::OnLevelWasLoaded(int) {
  m_SceneLoadDone = true;
  m_LoadingStaticTime = LoadingTime();
  Session().g_RaidStart = false;
  Session().AutoNeedle = false;
}

void MainMenu::Start() {
  // Every answer of this burst sees the main menu as its screen: the first three store it
  // before any answer is handled.
  ICharacter& character = Subsystems::Get<ICharacter>();
  character.SendMainInfo(eScene::SCENE_MAIN_MENU);
  character.SendMyEquipInfo(eScene::SCENE_DEFAULT);
  MainMenuPackets::SendMainSceneInfo(eScene::SCENE_MAIN_MENU);
  MainMenuPackets::SendPushConfigInfo();
  MainMenuPackets::SendServerProperty();
  if (Session().g_AppleReqYN == "Y") {
    if (GameObject* freeCharge = gameObject()->Child("Camera/Anchor/Panel_OtherBtn/Button_FreeCharge")) {
      freeCharge->SetActive(false);
    }
  }
  Subsystems::Get<IProgress>().SendHottimeInfo();
}

void MainMenu::Update() {
  const float dt = engine::Time::deltaTime();
  if (m_SceneLoadDone && !Session().g_FakeLoadingFlag) {
    m_LoadingTime += dt;
    if (m_LoadingTime >= m_LoadingStaticTime) {
      if (GameObject* wait = GameObject::Find("WaitLoading")) {
        if (GameObject* camera = wait->Child("Camera")) camera->SetActive(false);
      }
      Session().showwaitloadingback = false;
      m_LoadingTime = 0;
      m_SceneLoadDone = false;
    }
  }
  for (int i = 0; i < hottimeCount; ++i) {
    GameObject* label = HottimeLabel(i);
    if (!label) continue;
    engine::Vector3 pos = label->transform.localPosition;
    if (pos.x > kHottimeWrapX) {
      pos.x += SPEED_MOVE_HOTTIME * dt;
    } else {
      pos = {static_cast<float>(hottimeCount) * 800.0f + 600.0f, -10.5f, -39.0f};
    }
    label->transform.localPosition = pos;
  }
}

GameObject* MainMenu::HottimeLabel(int i) const { return gameObject()->Child(kHottimeLabels[i]); }

void MainMenu::SetHottime(const std::vector<std::string>& hottimeList) {
  GameObject* background = gameObject()->Child("Camera/Anchor/Panel_HotTimeEvent/Panel_HotTimeBg");
  if (background) background->SetActive(false);
  for (int i = 0; i < 3; ++i) {
    if (GameObject* label = HottimeLabel(i)) label->SetActive(false);
  }
  hottimeCount = static_cast<int>(std::min<std::size_t>(hottimeList.size(), 3));
  if (hottimeCount == 0) return;
  if (background) background->SetActive(true);
  for (int i = 0; i < hottimeCount; ++i) {
    GameObject* label = HottimeLabel(i);
    if (!label) continue;
    label->SetActive(true);
    label->transform.localPosition = {static_cast<float>(i) * 1200.0f + 600.0f, -10.5f, -39.0f};
    if (auto* text = label->GetComponent<engine::UILabel>()) {
      text->text = LocalHelper::GetLangServer(hottimeList[i]).txt;
    }
  }
}

std::string MainMenu::EventPageUrl(const std::string& charId) {
  return engine::Settings::GetString("mainmenu.event_server", "https://event.localhost/") +
         "index.html?name=" + engine::EscapeUrlData(charId);
}

void MainMenu::OnclickEvent() {
  const std::string url = EventPageUrl(Subsystems::Get<ICharacter>().BasicInfo().char_id);
  engine::Log::Debug(url);
  engine::Services::Device()->OpenUrl(url);
}
