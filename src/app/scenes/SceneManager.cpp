/*
 * Holds the game's scene controller: Awake prepares the tables, Start finds the sound objects and
 * loads the title scene, and Update does the work of each frame. A scene change takes its target
 * from SharedObject2::NextScene and either loads it directly through SetNewScene or hands over to
 * the loading screen. Both the title and the direct changes end in StartSceneLoad, which also
 * deals with a failed load. Effect sounds are looked up in XmlDatabase and share one audio source.
 */
#include "app/scenes/SceneManager.h"

#include <memory>

#include "app/assets/AssetLoad.h"
#include "app/loading/FakeLoading.h"
#include "app/platform/AndroidComBase.h"
#include "app/scenes/SceneLoad.h"
#include "app/scenes/SceneObjects.h"
#include "app/scenes/Touch_Block_Check.h"
#include "core/interfaces/ICharacterModel.h"
#include "core/interfaces/IQuests.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "data/tables/LoadingFishInfo.h"
#include "data/xml/XmlDatabase.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Scenes.h"
#include "platform/Screen.h"
#include "platform/Time.h"

using engine::GameObject;
using engine::Log;

SceneManager* SceneManager::GetInstance() {
  // The cache is a weak reference, so once the controller is destroyed this test fails and the
  // search below runs again.
  if (s_Instance) return s_Instance.get();
  SceneManager* found = engine::FindObjectOfType<SceneManager>();
  if (!found) {
    // Made on demand it must still outlive the scene changes it is asked for.
    GameObject* obj = GameObject::Create("SceneManager");
    engine::DontDestroyOnLoad(obj);
    found = obj->AddComponent<SceneManager>();
  }
  s_Instance = found;
  return found;
}

void SceneManager::Awake() {
  if (!s_Instance) s_Instance = this;
  // Comes before InitXmlData, so that whatever registers a table during that load finds this list
  // active.
  LocalTableList::SetActive(&localList);
  XmlDatabase::GetInstance()->InitXmlData();
  if (auto* fish = gameObject()->GetComponent<LoadingFishInfo>()) {
    fish->LoadingFishInfoFileM();
    fish->LoadingFishInfoFileF();
  } else {
    Log::Warning("SceneManager: no LoadingFishInfo on its object; the loading-screen fish stay empty");
  }
}

// The active list is a member of this object and would dangle after it. The comparison leaves the
// list of another controller alone.
SceneManager::~SceneManager() {
  // Also when the whole engine goes at once, without destroy calls.
  if (&LocalTableList::Active() == &localList) LocalTableList::SetActive(nullptr);
}

void SceneManager::Start() {
  SharedObject2* so = SharedObject2::GetInstance();
  so->loadingidx = 1;
  // The sound objects are looked up here once; if "EffectSound" is not found its reference stays
  // empty, and PlayOnce logs that instead of playing.
  m_MusicSound = GameObject::Find("MusicSound");
  m_EffectSound = GameObject::Find("EffectSound");
  StartSceneLoad(*this, "Scene_Title");
}

void SceneManager::Update() {
  // Any other time scale set elsewhere lasts only until the next Update.
  if (engine::Time::timeScale() != 1) engine::Time::SetTimeScale(1);
  SharedObject2* so = SharedObject2::GetInstance();
  so->CheckGrid();
  Subsystems::Get<IQuests>().CheckCompQuest();
  // The SetParts of SharedObject2 is a flag, while the one called here is this class's method.
  if (so->SetParts) SetParts();
}

void SceneManager::SetParts() { Subsystems::Get<ICharacterModel>().SetParts(); }

// Keeps the blocker once found and searches again when it is gone. A missing one is logged at each
// call and gives null, so callers must test the result.
Touch_Block_Check* SceneManager::TouchBlock() {
  if (!Script_TouchBlock) {
    if (GameObject* obj = GameObject::Find("Touch_Block"))
      Script_TouchBlock = obj->GetComponent<Touch_Block_Check>();
    if (!Script_TouchBlock) Log::Error("SceneManager: no touch blocker on \"Touch_Block\"");
  }
  return Script_TouchBlock.get();
}

// NextScene has to be set before this call, because the target is read from there and not passed
// in.
void SceneManager::MoveLoadingScene(bool Loading) {
  SharedObject2* so = SharedObject2::GetInstance();
  Log::Debug("=========================> MoveLoadingScene : " + so->NextScene);
  if (Touch_Block_Check* block = TouchBlock()) block->CheckBlock();
  AssetLoad::prevRod.clear();
  AssetLoad::prevHair.clear();
  AssetLoad::prevUpper.clear();
  AssetLoad::prevPants.clear();
  so->BackBtnUsePopupStack.clear();
  so->BackBtnHideObjStack.clear();
  so->BackBtnShowObjStack.clear();
  if (AndroidComBase* host = AndroidComBase::Find()) host->centerandroidShowSpinner();
  Log::Debug(std::string("TRX MoveLoadingScene 222 Loading:") + (Loading ? "True" : "False"));
  if (Loading) {
    GameObject* wait = GameObject::Find("WaitLoading");
    FakeLoading* loading = wait ? wait->GetComponent<FakeLoading>() : nullptr;
    // With a loading screen no load starts here, as ResetFakeLoading takes over. Without one the
    // scene is loaded directly, since otherwise the change would stop at this point.
    if (loading) {
      loading->ResetFakeLoading();
    } else {
      Log::Error("SceneManager: no loading screen on \"WaitLoading\"; loading the scene directly");
      SetNewScene(so->NextScene);
    }
  } else {
    SetNewScene(so->NextScene);
  }
  Log::Debug("TRX MoveLoadingScene END");
}

void SceneManager::SetNewScene(const std::string& sScene) {
  Log::Debug("TRX SetNewScene(" + sScene + ") END");
  // Changes when the load starts, not when the scene arrives, and a load that is called off does
  // not set it back.
  m_sCurScene = sScene;
  StartSceneLoad(*this, sScene);
  Log::Debug("TRX SetNewScene END");
}

void SceneManager::SetNewSceneByName(const std::string& sScene) {
  // Keeps NextScene in step with the scene being loaded, for code that reads the target from
  // SharedObject2.
  SharedObject2::GetInstance()->NextScene = sScene;
  SetNewScene(sScene);
}

namespace {

void PlayOnce(const engine::Weak<GameObject>& effect, const std::shared_ptr<engine::AudioClip>& clip) {
  // The sound object may have been destroyed since Start, so the weak reference is tested before
  // its audio source is fetched.
  engine::AudioSource* source = effect ? effect->GetComponent<engine::AudioSource>() : nullptr;
  if (!source) {
    Log::Error("SceneManager: no audio source on \"EffectSound\"");
    return;
  }
  source->PlayOneShot(clip);
}

}  // namespace

void SceneManager::PlayEffectSound(int iIndex) {
  if (SharedObject2::GetInstance()->m_EffectSoundMute) return;
  // An index without a clip is skipped silently, whereas the overload by name logs it.
  if (auto clip = XmlDatabase::GetInstance()->GetSoundClip(iIndex).m_AudioClip) PlayOnce(m_EffectSound, clip);
}

void SceneManager::PlayEffectSound(const std::string& sname) {
  if (SharedObject2::GetInstance()->m_EffectSoundMute) return;
  if (auto clip = XmlDatabase::GetInstance()->GetSoundClip(sname).m_AudioClip) {
    PlayOnce(m_EffectSound, clip);
  } else {
    Log::Debug("SOUND Name    " + sname + " is Not Found");
  }
  // Written for every request that is not muted, found or not, so this line alone does not show
  // that a sound was played.
  Log::Debug("PlayEffectSound Name : " + sname);
}

void SceneManager::LogText(const std::string& text) {
  m_LogText += text + "\n";
  // The count rises before the test: the 29th line gives 29 and stays, the 30th gives 30 and is
  // wiped together with the others, so at most 29 lines remain to be seen.
  if (++m_LogCount >= kLogLines) ResetLogText();
}

void SceneManager::ResetLogText() {
  // Text and count must be cleared together, or the next wipe would come at the wrong line.
  m_LogText.clear();
  m_LogCount = 0;
}

void SceneManager::CheckViewRot() {
  using engine::DeviceOrientation;
  using engine::Screen;
  using engine::ScreenOrientation;
  // Only the two landscape positions are acted on, so a device held upright or lying flat leaves
  // the screen as it is. The second test avoids setting an orientation that is already in force.
  if (Screen::Device() == DeviceOrientation::LandscapeLeft &&
      Screen::Orientation() != ScreenOrientation::LandscapeLeft)
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
  else if (Screen::Device() == DeviceOrientation::LandscapeRight &&
           Screen::Orientation() != ScreenOrientation::LandscapeRight)
    Screen::SetOrientation(ScreenOrientation::LandscapeRight);
}
