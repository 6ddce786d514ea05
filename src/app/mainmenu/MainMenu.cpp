/*
 * Brings the menu up after a scene load and keeps its ticker moving. OnLevelWasLoaded resets the
 * raid state in the session, Start sends the requests and wires the buttons, and Update counts
 * down the loading curtain and shifts the labels. Hot-time titles enter through SetHottime, which
 * fills the label list and the count that Update walks. What has to survive a change of scene is
 * kept in SharedObject2, not in this component.
 */
#include "app/mainmenu/MainMenu.h"

#include <algorithm>

#include "app/GameSaver.h"
#include "app/loading/LoadingCover.h"
#include "app/mainmenu/MainMenuPackets.h"
#include "app/platform/AndroidComBase.h"
#include "core/interfaces/ICharacterFacts.h"
#include "core/interfaces/ICharacterModel.h"
#include "core/interfaces/ICharacterRequests.h"
#include "core/interfaces/IKitRequests.h"
#include "core/interfaces/IRaids.h"
#include "core/interfaces/IRewards.h"
#include "core/interfaces/ITutorial.h"
#include "core/interfaces/Subsystems.h"
#include "core/language/LocalHelper.h"
#include "core/sound/SoundScript.h"
#include "core/state/SharedObject2.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/NetText.h"
#include "platform/Screen.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "platform/UIEvents.h"
#include "platform/UIWidgets.h"

namespace {

using engine::EventDelegate;
using engine::GameObject;

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

// These paths start at the menu's own object. If a node is renamed in the scene, the lookup finds
// nothing and that part is skipped without a log.
constexpr const char* kRaidButton = "Camera/Anchor/Panel_mainbutton/ButtonSuperRaid";
constexpr const char* kHottimeBackground = "Camera/Anchor/Panel_HotTimeEvent/Panel_HotTimeBg";
constexpr const char* kHottimeLabels[] = {
    "Camera/Anchor/Panel_HotTimeEvent/HotTime_1st/Label_HotTimeTitle",
    "Camera/Anchor/Panel_HotTimeEvent/HotTime_1st/Label_HotTimeTitle2",
    "Camera/Anchor/Panel_HotTimeEvent/HotTime_1st/Label_HotTimeTitle3",
};
constexpr const char* kClouds[] = {"cloude01", "cloude02", "cloude03", "cloude04", "cloude05", "cloude06"};

// Null is accepted so that the result of a Child lookup can be passed straight in.
void SetShown(GameObject* obj, bool on) {
  if (obj) obj->SetActive(on);
}

// A button left unset in the scene is skipped silently.
void Wire(const engine::Weak<engine::UIButton>& button, EventDelegate action) {
  if (engine::UIButton* b = button.get()) EventDelegate::Add(b->onClick, std::move(action));
}

}  // namespace

void MainMenu::OnLevelWasLoaded(int) {
  // From here on Update's call to loadingcover::Count has a finished load to work with; the
  // curtain's static time is fetched alongside it.
  m_SceneLoadDone = true;
  m_LoadingStaticTime = loadingcover::StaticTime("MainMenu");
  SharedObject2& s = Session();
  // The session outlives the scene, so what a raid left behind is reset on arrival.
  s.g_RaidStart = false;
  s.AutoNeedle = false;
  if (s.g_RaidGoBtn) {
    // Back from a raid joined from the menu's list: that list opens again.
    if (GameObject* raidButton = gameObject()->Child(kRaidButton))
      Subsystems::Get<IRaids>().SetRaidListInMenu(*raidButton);
    // Cleared even when the raid button is not found, so the list reopens for one return only and
    // not at every later load of the menu.
    s.g_RaidGoBtn = false;
  }
}

void MainMenu::Start() {
  if (AndroidComBase* host = AndroidComBase::Find()) host->centerandroidHideSpinner();
  ShowClouds();
  StartSounds();
  Subsystems::Get<ICharacterModel>().NewMyCharacter();
  // Every answer of this burst sees the main menu as its screen: the first three store it
  // before any answer is handled.
  Subsystems::Get<ICharacterRequests>().SendMainInfo(eScene::SCENE_MAIN_MENU);
  Subsystems::Get<IKitRequests>().SendMyEquipInfo(eScene::SCENE_DEFAULT);
  MainMenuPackets::SendMainSceneInfo(eScene::SCENE_MAIN_MENU);
  MainMenuPackets::SendPushConfigInfo();
  MainMenuPackets::SendServerProperty();
  if (Session().g_TutorialNum == "3") Subsystems::Get<ITutorial>().OpenTutorial("48");
  if (Session().g_AppleReqYN == "Y")
    SetShown(gameObject()->Child("Camera/Anchor/Panel_OtherBtn/Button_FreeCharge"), false);
  Subsystems::Get<IRewards>().SendHottimeInfo();
  SetButton();
}

// Switches on the parent first, then its six children. One hidden cloud is enough to run the
// second loop over all of them.
void MainMenu::ShowClouds() {
  GameObject* clouds = m_Cloude.get();
  if (!clouds) return;
  if (!clouds->activeSelf()) clouds->SetActive(true);
  const bool allShown = std::all_of(std::begin(kClouds), std::end(kClouds), [clouds](const char* name) {
    GameObject* cloud = clouds->Child(name);
    // A missing cloud counts as shown, since the second loop could do nothing for it.
    return !cloud || cloud->activeSelf();
  });
  if (allShown) return;
  for (const char* name : kClouds) SetShown(clouds->Child(name), true);
}

void MainMenu::StartSounds() {
  SoundScript* sounds = SoundScript::Find();
  if (!sounds) {
    engine::Log::Warning(std::string("MainMenu: no sound manager on ") + SoundScript::kObjectName);
    return;
  }
  sounds->AllStopSound();
  // With m_BgmSoundMute set, Mute is not called and channel 0 keeps whatever state it had.
  if (!Session().m_BgmSoundMute) sounds->Mute(0, false);
}

void MainMenu::SetButton() {
  const bool korean = GameSaver::localLanguage() == LOCAL_LANGUAGE::KR;
  // The loop both shows and hides, so the state saved in the scene does not matter. For other
  // languages the two buttons are hidden and left unwired.
  for (const auto* button : {&naverBtn, &screenShotBtn}) {
    if (engine::UIButton* b = button->get()) b->gameObject()->SetActive(korean);
  }
  if (korean) {
    Wire(naverBtn, EventDelegate(this, "OnclickNaver", &MainMenu::OnclickNaver));
    Wire(screenShotBtn, EventDelegate(this, "OnclickScreenShot", &MainMenu::OnclickScreenShot));
  }
  Wire(languageBtn, EventDelegate(this, "onClickLanguageSelect", &MainMenu::onClickLanguageSelect));
  Wire(facebookBtn, EventDelegate(this, "OnclickFaceBook", &MainMenu::OnclickFaceBook));
  Wire(attendanceBtn, EventDelegate(this, "OnclickAttendance", &MainMenu::OnclickAttendance));
  Wire(eventBtn, EventDelegate(this, "OnclickEvent", &MainMenu::OnclickEvent));
}

// Runs each frame. Labels drift left until they reach the wrap point, then jump back to the right.
void MainMenu::Update() {
  const float dt = engine::Time::deltaTime();
  loadingcover::Count(m_SceneLoadDone, m_LoadingTime, m_LoadingStaticTime);
  // The count and the list are separate public fields, so the smaller one bounds the index.
  const int shown = std::min(hottimeCount, static_cast<int>(Obj_Hottime.size()));
  for (int i = 0; i < shown; ++i) {
    GameObject* label = Obj_Hottime[static_cast<std::size_t>(i)].get();
    if (!label) continue;
    // The speed is in world units along the label's own x axis, whatever the UI's scale.
    if (label->transform.localPosition().x > kHottimeWrapX) {
      // The step is scaled by frame time to keep the pace independent of frame rate: at dt 0.02 it
      // is -0.3 * 0.02 = -0.006.
      label->Translate({SPEED_MOVE_HOTTIME * dt, 0.0f, 0.0f});
    } else {
      // The re-entry point lies further right the more titles run: 1400 for one, 2200 for two,
      // 3000 for three.
      label->transform.SetLocalPosition({static_cast<float>(hottimeCount) * 800.0f + 600.0f, -10.5f, -39.0f});
    }
  }
}

// Rebuilds the ticker from nothing on each call. All labels are hidden first, so a shorter list
// leaves no title of the previous one on screen.
void MainMenu::SetHottime(const std::vector<std::string>& hottimeList) {
  Obj_Hottime_Bg = gameObject()->Child(kHottimeBackground);
  Obj_Hottime.clear();
  for (const char* path : kHottimeLabels) Obj_Hottime.emplace_back(gameObject()->Child(path));
  SetShown(Obj_Hottime_Bg.get(), false);
  for (const auto& label : Obj_Hottime) SetShown(label.get(), false);

  // There are three labels, so a fourth title is dropped. An empty list returns with everything
  // hidden and a count of 0, which also stops the movement in Update.
  hottimeCount = static_cast<int>(std::min<std::size_t>(hottimeList.size(), 3));
  if (hottimeCount == 0) return;
  SetShown(Obj_Hottime_Bg.get(), true);
  for (int i = 0; i < hottimeCount; ++i) {
    GameObject* label = Obj_Hottime[static_cast<std::size_t>(i)].get();
    if (!label) continue;
    label->SetActive(true);
    // The starting places are 1200 apart: 600, 1800 and 3000.
    label->transform.SetLocalPosition({static_cast<float>(i) * 1200.0f + 600.0f, -10.5f, -39.0f});
    if (auto* text = label->GetComponent<engine::UILabel>()) {
      text->text = LocalHelper::GetLangServer(hottimeList[static_cast<std::size_t>(i)]).txt;
    }
  }
}

// The setting is joined as it stands, so its value must end with a slash. Escaping keeps a
// character such as & or # in the id from cutting the name parameter short.
std::string MainMenu::EventPageUrl(const std::string& charId) {
  return engine::Settings::GetString("mainmenu.event_server", "https://event.localhost/") +
         "index.html?name=" + engine::EscapeUrlData(charId);
}

// Static, so that Cafe can call it without a menu object. The character id is read at the click,
// which picks up the current character.
void MainMenu::OpenEventPage() {
  const std::string url = EventPageUrl(Subsystems::Get<ICharacterFacts>().BasicInfo().char_id);
  engine::Log::Debug(url);
  engine::Services::Device()->OpenUrl(url);
}

void MainMenu::OnclickEvent() { OpenEventPage(); }

void MainMenu::OnclickAttendance() { Subsystems::Get<IRewards>().SendAttendanceInfo(); }

void MainMenu::OnclickFaceBook() {
  const std::string url = engine::Settings::GetString("mainmenu.social_page", "https://social.localhost/");
  engine::Log::Debug(url);
  engine::Services::Device()->OpenUrl(url);
}

// The option panel closes as the language panel opens, so the two do not overlap.
void MainMenu::onClickLanguageSelect() {
  SetShown(optionPanel.get(), false);
  SetShown(languagePanel.get(), true);
}

// The name is fixed, so every screenshot goes to the same file.
std::filesystem::path MainMenu::ScreenShotPath() {
  return engine::Files::PersistentDataPath() / "GLShareImage.png";
}

void MainMenu::OnclickScreenShot() { StartCoroutine(ScreenShot(), "ScreenShot"); }

// Runs as a coroutine, because the capture has to wait for frames to pass and the click handler
// cannot block.
engine::Routine MainMenu::ScreenShot() {
  // Waiting for the end of the frame lets the drawing that follows the click finish first.
  co_await engine::EndOfFrame();
  const std::filesystem::path path = ScreenShotPath();
  co_await engine::NextFrame();
  // The path is logged only when the capture reports success.
  if (engine::Screen::CaptureScreenshot(path)) engine::Log::Debug("screenshot written to " + path.string());
}
