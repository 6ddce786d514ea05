/*
 * Runs the fishing scene as a set of timed steps: an event such as a catch or a lost fight records
 * a flag and a start time, and the steps called from Update act once the delay has passed. A round
 * goes from FishingReady through the cast and CatchResult to StartFighting, and closes with
 * FightingSuccess, FightingFail or, on a miss, CatchFail. The flags are spread over this
 * controller and SharedObject2, and the phase is kept in cStage. HUD resets, casting, popups and
 * landed fish are passed on to helper classes, and other subsystems are reached through the roles
 * bound in Subsystems.
 */
#include "fishing/session/ingame/Ingame.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "app/assets/AssetLoad.h"
#include "app/loading/LoadingCover.h"
#include "app/mainmenu/MainMenuPackets.h"
#include "character/basic/CharacterInfoEx.h"
#include "character/model/cCharacter.h"
#include "character/requests/CharacterPackets.h"
#include "character/stats/CCharacterStatusInfo.h"
#include "character/supply/FishingSupplyInfo.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/interfaces/IAfterFight.h"
#include "core/interfaces/IFeedback.h"
#include "core/interfaces/IFightDisplay.h"
#include "core/interfaces/IFightSkills.h"
#include "core/interfaces/IFightingFish.h"
#include "core/interfaces/IQuests.h"
#include "core/interfaces/IRaids.h"
#include "core/interfaces/IReel.h"
#include "core/interfaces/ITutorial.h"
#include "core/interfaces/Subsystems.h"
#include "core/records/LANDINGFAIL.h"
#include "core/records/SkillDataInfo.h"
#include "core/records/eSellFish.h"
#include "core/sound/SoundScript.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "core/util/SafeDivide.h"
#include "data/tables/SettingTable.h"
#include "data/xml/XmlDatabase.h"
#include "fishing/session/auto/AutoChecker.h"
#include "fishing/session/auto/AutoFishingPanel.h"
#include "fishing/session/auto/AutoOn.h"
#include "fishing/session/cameras/CameraRotate.h"
#include "fishing/session/casting/CastingPoint.h"
#include "fishing/session/casting/CastingSteps.h"
#include "fishing/session/float/cFloat.h"
#include "fishing/session/hud/FishingPopups.h"
#include "fishing/session/hud/HudResets.h"
#include "fishing/session/hud/WornKitPanel.h"
#include "fishing/session/landing/LandedFish.h"
#include "fishing/session/requests/FishingPackets.h"
#include "fishing/session/stage/cStage.h"
#include "fishing/session/state/CheckFishingState.h"
#include "platform/Animation.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/Time.h"
#include "platform/UIControls.h"
#include "platform/UIEvents.h"
#include "platform/UIScrollView.h"
#include "platform/UIWidgets.h"

using engine::GameObject;

namespace {

// Plain, so that a controller freed during the program's exit never reaches a destroyed holder.
Ingame* g_current = nullptr;

SharedObject2& Shared() { return *SharedObject2::GetInstance(); }

// Only a change is made: the step re-asserts the same state on many frames.
void Show(GameObject* obj, bool shown) {
  if (obj && obj->activeSelf() != shown) obj->SetActive(shown);
}
void Show(const ObjectRef& obj, bool shown) { Show(obj.get(), shown); }
// Asks for visibility in the hierarchy, so an object under a hidden parent is not showing, whereas
// Show compares the object's own switch.
bool Showing(const ObjectRef& obj) { return obj && obj->activeInHierarchy(); }

/// The child `path` of the shown object `name` (hidden children too), or null.
GameObject* ChildOf(std::string_view name, std::string_view path) {
  GameObject* root = GameObject::Find(name);
  return root ? root->Child(path) : nullptr;
}
void ShowChildOf(std::string_view name, std::string_view path, bool shown) {
  Show(ChildOf(name, path), shown);
}

/// Looks `path` up into `ref` when it holds no object yet.
void FillOnce(ObjectRef& ref, std::string_view path) {
  if (!ref) ref = GameObject::Find(path);
}

// Gives 0 when the scene has no SceneManager or the manager has no table; a wait read this way
// then has no length.
float Setting(const char* name) {
  GameObject* manager = GameObject::Find("SceneManager");
  const SettingTable* table = manager ? manager->GetComponent<SettingTable>() : nullptr;
  return table ? table->GetValueBySettingName(name) : 0.0f;
}

float ParseFloatOr0(const engine::OptString& text) {
  return engine::TryParseFloat(engine::TextOrEmpty(text)).value_or(0.0f);
}

bool IsEmptyQty(std::string_view qty) { return qty.empty() || qty == " "; }

// Two spellings count as a raid fish, so a test for one belongs here rather than in a comparison
// with "raid" alone.
bool IsRaidFish() {
  const std::string type = engine::TextOrEmpty(Shared().curFishType);
  return type == "raid" || type == "riad";
}

void PlayEffectSound(int index) { Subsystems::Get<IFeedback>().PlayEffectSound(index); }

void StopLoopSound(unsigned sound) {
  if (SoundScript* loops = SoundScript::Find()) loops->StopSound(sound);
}

void SetLabelText(GameObject* obj, const std::string& text) {
  if (engine::UILabel* label = obj ? obj->GetComponent<engine::UILabel>() : nullptr) label->text = text;
}

/// The auto-fishing buttons of the fishing scene show auto fishing on (`on`) or off.
void ShowAutoButtons(bool on) {
  GameObject* panel = GameObject::Find("Panel_Autofishing_Ingame");
  if (!panel) return;
  // The pair is crossed: while auto fishing is on, the button to show is the one that turns it
  // off.
  Show(panel->Child("Button_off"), on);
  Show(panel->Child("Button_on"), !on);
}

void ShowAutoBanner(bool shown) { Show(ChildOf("Panel_Autofishing_Ingame2", "Panel_TopText"), shown); }

// Puts the label back to white but keeps its alpha, so a transparency set elsewhere stays.
void ResetTimeLimitLabel(const ObjectRef& timeLimit) {
  if (!timeLimit) return;
  if (GameObject* label = timeLimit->Child("Fish_TimeLimit"))
    if (auto* widget = label->GetComponent<engine::UILabel>())
      widget->color = engine::Color{1, 1, 1, widget->color.a};
}

/// Destroys and drops every damage number shown `life` seconds ago or earlier, all in this frame.
template <class Entry>
void ExpireDamageNumbers(std::vector<Entry>& list, ObjectRef Entry::*object, float Entry::*shownAt,
                         float life) {
  if (list.empty()) return;
  const float now = static_cast<float>(engine::Time::time());
  // The predicate runs once per entry, so an expired object is destroyed once. With a life of 2, a
  // number shown at 10.0 goes in the first frame at 12.0 or later. An entry whose object is
  // already gone is still dropped.
  std::erase_if(list, [&](Entry& e) {
    if (now < e.*shownAt + life) return false;
    if (GameObject* obj = (e.*object).get()) engine::Destroy(obj);
    return true;
  });
}

// Lists what CatchResult can switch on in the catch panel. StepCatchToFight hides them all, so a
// label added there belongs here too, or it would still be on at the next catch.
constexpr std::string_view kCatchLabels[] = {"perfectcatch", "health15", "greatcatch",  "health10",
                                             "nicecatch",    "health5",  "normalcatch", "Fish_Warning_Panel"};

}  // namespace

Ingame* Ingame::Current() { return g_current; }

Ingame::Ingame() { g_current = this; }

Ingame::~Ingame() {
  // Compared first because a newer controller may have taken the place already; clearing it then
  // would lose the live one.
  if (g_current == this) g_current = nullptr;
  OnDestroy();  // a scene torn down without its destroy pass leaves no role bound to it
}

void Ingame::Awake() {
  Subsystems::Bind<IFishingScene>(*this);
  Subsystems::Bind<ICasting>(*this);
  Subsystems::Bind<IFishingPopups>(*this);
  Subsystems::Bind<IFishingSceneObjects>(*this);
}

// Can run twice for one controller, in the destroy pass and again from the destructor, so whatever
// is added here has to bear a second call.
void Ingame::OnDestroy() {
  Subsystems::Unbind<IFishingScene>(*this);
  Subsystems::Unbind<ICasting>(*this);
  Subsystems::Unbind<IFishingPopups>(*this);
  Subsystems::Unbind<IFishingSceneObjects>(*this);
}

void Ingame::ReleaseAutoBtn() { AutoChecker::ReleaseAutoBtn(); }

engine::GameObject* Ingame::Paddle(bool) {
  Subsystems::LogUnboundCall("IFishingSceneObjects.Paddle");
  return nullptr;
}

engine::GameObject* Ingame::GroundBaitEffect() {
  Subsystems::LogUnboundCall("IFishingSceneObjects.GroundBaitEffect");
  return nullptr;
}

engine::GameObject* Ingame::GroundBaitLight(int) {
  Subsystems::LogUnboundCall("IFishingSceneObjects.GroundBaitLight");
  return nullptr;
}

void Ingame::ShowRepairPopup() {
  if (GameObject* popup = RepairPopup.get()) {
    popup->SetActive(true);
  } else {
    engine::Log::Warning("fishing scene: no repair popup is set on \"Ingame\"");
  }
}

// The clock behind this class's timers. Start times are stored as the same float, so a comparison
// does not mix precisions.
float Ingame::Now() const { return static_cast<float>(engine::Time::time()); }

eIngameState Ingame::Phase() const { return cStage::GetInstance().m_eGameState; }

void Ingame::SetPhase(eIngameState state) { cStage::GetInstance().m_eGameState = state; }

void Ingame::PlayCharacterAnimation(int index) {
  if (const auto& character = GameDataObject::GetInstance()->m_MyCharacter) character->PlayAnimation(index);
}

// ---- scene loaded, scene start, pause ----

void Ingame::OnLevelWasLoaded(int) {
  SharedObject2& so = Shared();
  m_SceneLoadDone = true;
  m_LoadingStaticTime = loadingcover::StaticTime("fishing scene");
  // Only a nibble entry goes on from here: it brings its own region and stage, which replace the
  // selected ones before the request below is sent with them.
  if (!so.g_IsNibbleFising) return;
  GameDataObject& data = *GameDataObject::GetInstance();
  data.m_iMapID = engine::TryParseInt32(so.g_NibbleRegionID).value_or(0);
  // A text that is not a number selects stage 0, which StepCharacterPlacement later turns down
  // with a warning.
  data.m_iSelectedStage = engine::TryParseInt32(engine::TextOrEmpty(so.g_NibbleStageID)).value_or(0);
  // The scene is already up: the entry's answer re-lights it rather than loading it again.
  FishingPackets::SendStageSelect(data.m_iMapID, data.m_iSelectedStage, eScene::SCENE_IN_GAME);
  CharacterPackets::SendSkillInfo();
}

void Ingame::Start() {
  SharedObject2& so = Shared();
  GameDataObject& data = *GameDataObject::GetInstance();
  SetButton();
  so.FirstEnterIngame = true;
  // Both retry flags are cleared before FishingReady runs below; with bRetry still set it would
  // open the countdown instead of waiting for a cast.
  so.g_Retry = false;
  so.bRetry = false;
  so.prevQuestList = std::string("main");
  so.status_SellFish = eSellFish::Ingame;

  auto stage = std::make_shared<cStage>();
  data.m_MyStage = stage;
  stage->Initialize();

  data.m_MyCharacter = cCharacter::Create();
  data.m_MyCharacter->Initialize();

  m_UICamera = GameObject::Find("Camera_ui");
  // Has to come before FishingReady, whose ResetIngame shows and hides the objects looked up here.
  InitIngameUI();

  // The opening camera runs unless the scene was entered from "Scene_Ingame"; a raid entry plays
  // it in either case. The name is cleared only after this test, so it counts for one entry.
  FishingReady(so.m_CameraAniScene != "Scene_Ingame" || so.g_RaidGoBtn);
  so.m_CameraAniScene.clear();

  m_WaitTime = Setting("Catch_wait_time");
  m_LandingTime = Setting("Start_Landing");

  m_DamageEffectParent = ChildOf("UI Root (2D)", "Camera_ui/Anchor_Center/Panel_fish_info_01");
  m_DamageEffectParent_Perfect = m_DamageEffectParent;
  m_DamageEffectList.clear();
  m_DamageEffectList_Perfect.clear();
  // Room for a busy fight, so adding a damage number rarely allocates.
  m_DamageEffectList.reserve(128);
  m_DamageEffectList_Perfect.reserve(128);

  if (GameObject* manager = GameObject::Find("SceneManager"))
    m_CheckFishingStage = manager->GetComponent<CheckFishingState>();

  // Cleared after FishingReady, which reads it to choose the requests it sends; moving this up
  // would change that choice.
  so.currentAuto = false;
  SetSkillLev();
  CharacterPackets::SendMyEquipSupplyInfo(eScene::SCENE_IN_GAME);
  // With no water name, waterObj stays null, and both StepWater and the pause handler leave at
  // once.
  waterObj = so.strWaterName.empty() ? nullptr : GameObject::Find(so.strWaterName);
}

// Acts on going into the pause only. Zeroing the counter makes StepWater wait the full
// DELAY_WATER_ACTIVATE after frames run again before it shows the water.
void Ingame::OnApplicationPause(bool pause) {
  if (!pause || !waterObj) return;
  Subsystems::Get<IFeedback>().StopVibe();
  waterObj->SetActive(false);
  waterActvateCnt = 0;
}

// ---- small scene-wide operations ----

void Ingame::InitIngameUI() {
  FillOnce(m_UIIngame.m_IndexBook, "Button_Index");
  FillOnce(m_UIIngame.m_UserData, "Panel_userdata");
  FillOnce(m_UIIngame.m_Inventory, "PanelItem");
  FillOnce(m_UIIngame.m_TopUI, "top_UI Root (2D)");
  FillOnce(m_UIIngame.m_CastingBtn, "Button_casting");
  FillOnce(m_UIIngame.m_CatchBtn, "Button_catch");
  FillOnce(m_UIIngame.m_FishHealthGauge, "Progress Bar1");
  FillOnce(m_UIIngame.m_RodGauge, "Progress Bar2_01");
  FillOnce(m_UIIngame.m_OutReelUI, "Reel_BG");
  FillOnce(m_UIIngame.m_InReelUI, "Reel_BG2");
  FillOnce(m_UIFish.m_MainFishInfoUI, "Panel_fish_info_01");
  // From here plain assignments replace what was held, possibly with null, while FillOnce above
  // keeps an object already set.
  m_UIFish.m_FishDistance = GameObject::Find("Label_distance");
  m_UIFish.m_FishFeel = GameObject::Find("Sprite (icon_fishfeel_1)");
  m_UISkill.m_MainSkillUI = GameObject::Find("Panel_skill");
  m_UISkill.m_Skill1 = GameObject::Find("Skill Bar1");
  m_UISkill.m_Skill2 = GameObject::Find("Skill Bar2");
  m_UISkill.m_Skill3 = GameObject::Find("Skill Bar3");
  // The catch bar starts hidden, where a lookup by name does not see it: its parts are its children.
  m_UICatch.m_MainCatchUI = m_Catch_Bar ? m_Catch_Bar : GameObject::Find("Catch_Bar");
  m_UICatch.m_CatchPoint = m_Catch_Bar ? m_Catch_Bar->Child("CatchPoint") : GameObject::Find("CatchPoint");
  static constexpr const char* kAreas[] = {"d1", "d2", "d3", "d4", "d5", "d6"};
  static constexpr const char* kLuckyAreas[] = {"d1_Lucky", "d2_Lucky", "d3_Lucky",
                                                "d4_Lucky", "d5_Lucky", "d6_Lucky"};
  // Index k holds area k + 1: "d3" is at index 2. The lucky areas are looked up only inside their
  // bar and stay null without it.
  for (int k = 0; k < 6; ++k) {
    m_UICatch.m_CatchPointArea[k] = m_Catch_Bar ? m_Catch_Bar->Child(kAreas[k]) : GameObject::Find(kAreas[k]);
    m_UICatch.m_LuckyCatchPointArea[k] = m_LuckCatch_Bar ? m_LuckCatch_Bar->Child(kLuckyAreas[k]) : nullptr;
  }
  m_CastingObject.m_CastingTarget = GameObject::Find("Castingpoint");
  m_CastingObject.m_FloatRenderTarget = GameObject::Find("CastingCamera");
  m_CastingObject.m_CastingRing = GameObject::Find("fx_castingpoint_sign");
}

void Ingame::SetButton() {
  Show(sprOn, isHide);
  Show(sprOff, !isHide);
  if (!questButton) return;
  if (auto* button = questButton->GetComponent<engine::UIButton>())
    engine::EventDelegate::Add(button->onClick, engine::EventDelegate(this, "QuestButtonMove", [] {
                                 // The quest role is fetched at the click, so the handler reaches
                                 // whatever is bound then and holds no pointer to it.
                                 Subsystems::Get<IQuests>().QuestButtonMove();
                               }));
}

void Ingame::HideIngamePopup() {
  if (!m_IngamePopup) return;
  Show(m_IngamePopup->Child("Panel_popup_GBshop"), false);
  Show(m_IngamePopup->Child("Panel_popup_Bshop"), false);
}

void Ingame::ResetIngame() {
  ResetIngameObject();
  ResetIngameUI();
  ReSetPerfectHolding();
}

void Ingame::StopReelSound() {
  SoundScript* loops = SoundScript::Find();
  if (!loops) return;
  for (unsigned sound = 29; sound <= 39; ++sound) loops->StopSound(sound);
}

void Ingame::DeleteDamageEffect() {
  ExpireDamageNumbers(m_DamageEffectList, &DamageEffect::m_EffectObj, &DamageEffect::m_EffectLifeTime,
                      kDamageLife);
}

void Ingame::DeleteDamagePerfectholding() {
  ExpireDamageNumbers(m_DamageEffectList_Perfect, &DamageEffect_Perfect::m_EffectObj_Perfect,
                      &DamageEffect_Perfect::m_EffectLifeTime_Perfect, kPerfectDamageLife);
}

// ---- the per-frame step ----

void Ingame::Update() {
  // The steps first test whether they are due, so an idle one costs little. They talk through
  // flags, and one set early is seen by a later step in the same frame: StepLoadingCover can set
  // OpeningAni through FishingReady before StepOpeningCamera looks at it.
  StepWater();
  StepTutorialTextBox();
  StepAutoButtons();
  StepCastLock();
  StepRaidStart();
  StepLoadingCover();
  Subsystems::Get<IQuests>().CheckNextQuest();
  DeleteDamageEffect();
  DeleteDamagePerfectholding();
  StepCharacterPlacement();
  StepAutoRestart();
  StepCastingButton();
  StepFishTypeText();
  StepOpeningCamera();
  StepTimeLimit();
  Subsystems::Get<IFightSkills>().CheckSkillEffectTime();
  Step321();
  StepLandingWait();
  StepCastingSplash();
  StepIdleAfterMiss();
  StepFailedLanding();
  StepCastingCamera();
  StepCatchToFight();
}

void Ingame::StepWater() {
  GameObject* water = waterObj.get();
  // Counts only while the water is hidden, whoever hid it.
  if (!water || water->activeSelf()) return;
  if (waterActvateCnt < DELAY_WATER_ACTIVATE) waterActvateCnt += engine::Time::deltaTime();
  // Tested again after the addition rather than in an else, so the frame that reaches the delay
  // already shows the water.
  if (waterActvateCnt >= DELAY_WATER_ACTIVATE) {
    water->SetActive(true);
    waterActvateCnt = 0;
  }
}

void Ingame::StepTutorialTextBox() {
  if (!Shared().m_IsTutorial) return;
  if (!Camera_TutorialTextBox) Camera_TutorialTextBox = GameObject::Find("Tutorial_TextBox/Camera");
  // Repeated on each frame while the box shows, so a reel sound started in the meantime is cut as
  // well.
  if (Showing(Camera_TutorialTextBox)) StopReelSound();
}

void Ingame::StepAutoButtons() {
  SharedObject2& so = Shared();
  const eIngameState phase = Phase();
  if (phase == eIngameState::eIngameState_Fighting) {
    if (autoBtnCheckCnt <= AUTOBUTTON_CHECK_TIME) {
      autoBtnCheckCnt += engine::Time::deltaTime();
      return;
    }
    // The scene searches below are spaced out by this counter. It is cleared before the panel is
    // looked for, so a missing panel also waits a full interval before the next search.
    autoBtnCheckCnt = 0;
    if (!GameObject::Find("Panel_Autofishing_Ingame")) return;
    GameObject* banner = ChildOf("Panel_Autofishing_Ingame2", "Panel_TopText");
    if (so.currentAuto) {
      Show(banner, true);
      ShowAutoButtons(true);
      const std::string qty = engine::TextOrEmpty(FishingSupplyInfo::m_BaitQty);
      // A blank quantity keeps the last known number, both in SavedBaitQty and on the banner.
      if (!IsEmptyQty(qty)) {
        so.SavedBaitQty = qty;
        if (banner) SetLabelText(banner->Child("QTY"), qty);
      }
    } else {
      Show(banner, false);
      ShowAutoButtons(false);
    }
  } else if (phase == eIngameState::eIngameState_Landing || phase == eIngameState::eIngameState_LandingX) {
    ShowAutoBanner(false);
  }
}

void Ingame::StepCastLock() {
  // The lock set by this flag lasts one second of summed frame time. The sum is zeroed along with
  // the flag, so the next lock starts from 0.
  if (!m_IngameUIResetFlage) return;
  m_CastingWaitTime += engine::Time::deltaTime();
  if (m_CastingWaitTime >= 1.0f) {
    m_IngameUIResetFlage = false;
    m_CastingWaitTimeFlage = false;
    m_CastingWaitTime = 0;
  }
}

void Ingame::StepRaidStart() {
  // Runs on each frame of a raid, so an alarm that pops up meanwhile is hidden again. An alarm not
  // found gives null, which Show accepts.
  if (!Shared().g_RaidStart) return;
  for (const char* alarm : {"Alarm_Aqua_Fish", "Alarm_Aqua_Gold", "Alarm_Collection", "Alarm_Mail"})
    Show(GameObject::Find(alarm), false);
}

void Ingame::StepLoadingCover() {
  if (!loadingcover::Count(m_SceneLoadDone, m_LoadingTime, m_LoadingStaticTime)) return;
  SharedObject2& so = Shared();
  if (so.g_RaidGoBtn) {
    // Set before FishingReady, which then goes to the countdown instead of waiting for a cast.
    so.bRetry = true;
    Subsystems::Get<IReel>().SetReelStartTension(so.m_PlayerCurTension);
    limit_starttime = Now();
    limit_time = ParseFloatOr0(so.time_limit);
    FishingReady(true);
    so.m_CameraAniScene.clear();
  }
  if (so.g_IsNibbleFising) {
    so.bRetry = true;
    Subsystems::Get<IReel>().SetReelStartTension(so.m_PlayerCurTension);
    FishingReady(true);
    // Cleared only after FishingReady, which reads it to hold back the stage's main quest popup.
    so.g_IsNibbleFising = false;
  }
}

void Ingame::StepCharacterPlacement() {
  if (!waitresetcharpos) return;
  const GameDataObject& data = *GameDataObject::GetInstance();
  const auto map = XmlDatabase::GetInstance()->GetMapInfo(data.m_iMapID);
  // Stages count from 1 and the list from 0: stage 3 reads entry 2, and stage 0 gives -1, which
  // the test below refuses.
  const int index = data.m_iSelectedStage - 1;
  if (!map || index < 0 || index >= static_cast<int>(map->m_TimeStageInfo.size()) ||
      !map->m_TimeStageInfo[index]) {
    // A stage the map does not list: placing the character would read past the list.
    engine::Log::Warning("fishing scene: map " + std::to_string(data.m_iMapID) + " has no stage " +
                         std::to_string(data.m_iSelectedStage) + "; the character is not placed");
    waitresetcharpos = false;
    return;
  }
  // Leaves with the flag still set, so the next frame looks again; the character is placed only
  // once the stage's ground object is in the scene.
  if (!GameObject::Find(engine::TextOrEmpty(map->m_TimeStageInfo[index]->m_sGroundName))) return;
  if (!Shared().g_Retry) {
    if (GameObject* camera = GameObject::Find("Main Camera")) {
      if (auto* rotate = camera->GetComponent<CameraRotate>()) rotate->ResetCharPos();
      SetInventory(true);
    }
  }
  waitresetcharpos = false;
}

void Ingame::StepAutoRestart() {
  if (!AutoFishingRestart || !(Now() > AutoFishingRestartTime + 3.0f)) return;
  SharedObject2& so = Shared();
  // Only postpones the restart: the flag stays set, so it goes through once the count is back at
  // 0.
  if (so.AutoPopupCount != 0) return;
  const std::string& step = so.g_CurTutorialIndex;
  // An empty step, a space and "0" all mean that no tutorial step is running. During a tutorial
  // the restart is dropped rather than postponed, since the flag is cleared at the end.
  if (!so.m_IsTutorial && (step.empty() || step == " " || step == "0")) {
    if (GetAutoBaitEquip()) {
      GameObject* button = nullptr;
      if (GameObject* panel = GameObject::Find("Panel_Autofishing_Ingame")) {
        button = panel->Child("Button_on");
        if (!button) button = panel->Child("Button_on_Release");
      } else {
        button = GameObject::Find("Panel_Autofishing/Button_on");
      }
      if (button) AutoStart(*button);
    } else {
      // Without auto bait the pending restart turns into a stop, and the casting button may come
      // back.
      StopAutoFishing(true);
    }
  }
  AutoFishingRestart = false;
}

void Ingame::StepCastingButton() {
  if (Phase() != eIngameState::eIngameState_Ready) return;
  SharedObject2& so = Shared();
  if (so.currentAuto) {
    Show(m_UIIngame.m_CastingBtn, false);
    return;
  }
  if (!castingbarshow && so.AutoPopupCount == 0) {
    if (!so.g_RetryBtnClick) Show(m_UIIngame.m_CastingBtn, true);
    // Set even when g_RetryBtnClick held the button back, so the button is offered once and not on
    // each frame. ResetAutoFishingUI clears it when auto fishing takes over.
    castingbarshow = true;
  }
  // Hidden while it shows: its place in the scene is fixed, so it is found once, not every frame.
  if (!m_AutoBanner && UIRoot)
    m_AutoBanner = UIRoot->Child("Camera_ui/Anchor_Right/Panel_Autofishing_Ingame2/Panel_TopText");
  if (Showing(m_AutoBanner)) Show(m_AutoBanner, false);
}

void Ingame::StepFishTypeText() {
  SharedObject2& so = Shared();
  if (!so.ShowFishHelpTxt || !(Now() > so.ShowFishHelpTime + 3.0f)) return;
  ShowChildOf("PanelEffect", "Panel_Fish_Type_Text", false);
  so.ShowFishHelpTxt = false;
}

void Ingame::StepOpeningCamera() {
  if (!OpeningAni || !(Now() > OpeningAniStartTime + OpeningAniTime)) return;
  OpeningAni = false;
  SharedObject2& so = Shared();
  if (!so.m_IsTutorial) {
    ShowChildOf("top_UI Root (2D)", "Anchor/Panel_Questbtn", true);
    return;
  }
  ShowChildOf("top_UI Root (2D)", "Anchor/Panel_Questbtn", false);
  const std::string& number = so.g_TutorialNum;
  // Tutorial "1" goes on with step "3" and tutorial "3" with step "39". Only the latter releases
  // m_StopIngame, which holds StepTimeLimit back.
  if (number == "1" || number == "3") {
    Subsystems::Get<ITutorial>().OpenTutorial(number == "1" ? "3" : "39");
    if (number == "3") so.m_StopIngame = false;
  }
  GameObject* box = ChildOf("Tutorial_TextBox", "Camera");
  GlobalFunc::MaskOnOff(box && box->activeInHierarchy());
}

void Ingame::StepTimeLimit() {
  SharedObject2& so = Shared();
  if (!so.bFight || so.m_StopIngame) return;
  const float now = Now();
  // With a start at 100 and a limit of 60 the time is up just after 160. Testing this first means
  // that the remaining time shown below is not negative.
  if (now > limit_starttime + limit_time) {
    so.LandingFail = LANDINGFAIL::LANDINGFAIL_TIME_LIMITE;
    const std::string& step = so.g_CurTutorialIndex;
    const bool guidedStep = step == "6" || step == "7" || step == "8";
    // In tutorial steps 6 to 8 running out of time does not lose the fight, unless the super raid
    // guide is fighting. Otherwise FightingFail clears bFight, so this step does not fire again
    // for the same fight.
    if (!guidedStep || so.g_SuperRaidGuideFighting) FightingFail();
    return;
  }
  const float remaining = limit_starttime + limit_time - now;
  GameObject* panel = ChildOf("Panel_2", "Panel_TimeLimit");
  if (!panel) return;
  // The flag lets the warning start once per round, and FishingReady clears it. It starts below
  // 10, so at 9.9 but not at 10.0.
  if (remaining < 10 && !limit_warning) {
    if (auto* animation = panel->GetComponent<engine::Animation>()) animation->Play("Time_limit_warning");
    limit_warning = true;
  }
  // The bar measures against m_MaxLimitTime, not against this fish's own limit: 30 seconds left of
  // a maximum of 120 fill a quarter, even if the fight began with 60.
  if (GameObject* bar = panel->Child("Progress Bar"))
    if (auto* progress = bar->GetComponent<engine::UIProgressBar>())
      progress->SetValue(SafeDivide(remaining, m_MaxLimitTime));
  if (GameObject* label = panel->Child("Fish_TimeLimit")) {
    if (auto* widget = label->GetComponent<engine::UILabel>()) {
      char text[32];
      std::snprintf(text, sizeof text, "%.1f", static_cast<double>(remaining));
      // Assigning the same text each frame would still copy; only a change is written.
      if (widget->text != text) widget->text = text;
    }
  }
}

void Ingame::Step321() {
  if (!b321 || !(Now() > f321Time + k321Step)) return;
  // Starts at 1 and moves on with each due step: 1 swaps "_3" for "_2", 2 swaps "_2" for "_1", and
  // 3 hides the countdown and goes on to the catch. The first two renew f321Time, which spaces the
  // steps by k321Step.
  const int count = i321Count++;
  GameObject* countdown = _321.get();
  auto child = [countdown](const char* name) { return countdown ? countdown->Child(name) : nullptr; };
  if (count == 1) {
    Show(child("_3"), false);
    Show(child("_2"), true);
    f321Time = Now();
  } else if (count == 2) {
    Show(child("_2"), false);
    Show(child("_1"), true);
    f321Time = Now();
  } else if (count == 3) {
    Show(child("_2"), false);
    Show(child("_1"), false);
    Show(countdown, false);
    // The countdown takes the place of a cast: the float item is made and the fish chosen here,
    // with -1 for an id that is not a number. CatchResult(0), the best result, then leads into the
    // fight.
    if (const auto& character = GameDataObject::GetInstance()->m_MyCharacter) character->CreateFloatItem(0);
    GameDataObject::GetInstance()->m_iFightFish =
        engine::TryParseInt32(engine::TextOrEmpty(Shared().curFishID)).value_or(-1);
    GameObject* ingame = GameObject::Find("Ingame");
    // The controller on the object named "Ingame" is preferred; if the object or its component is
    // not found, this one takes the call.
    Ingame* controller = ingame ? ingame->GetComponent<Ingame>() : this;
    (controller ? controller : this)->CatchResult(0);
    b321 = false;
  }
}

void Ingame::StepLandingWait() {
  if (!m_bStartLanding) return;
  SharedObject2& so = Shared();
  if (!so.g_MainInfoIngameDone || !(Now() > m_fStartLanding + m_LandingTime)) return;
  // Without the landing answer the step keeps waiting, unless g_SuperRaidClickOrCasting lets the
  // result through. That flag is used up here, so it serves one landing.
  if (!so.g_LandingPacketDone) {
    if (!so.g_SuperRaidClickOrCasting) return;
    so.g_SuperRaidClickOrCasting = false;
  }
  m_fStartLanding = 0;
  m_bStartLanding = false;
  Show(ResultUI, true);
  Subsystems::Get<IAfterFight>().SetLandingInfo();
}

void Ingame::StepCastingSplash() {
  // StartFighting and FightingSuccess both set this flag, so the splash objects are hidden one
  // second after either of them.
  if (!m_bStartCasting || !(Now() > m_fStartCasting + 1.0f)) return;
  m_bStartCasting = false;
  GameObject* effects = GameObject::Find("Effect");
  Show(effects ? effects->Child("effect_normalcasting1") : nullptr, false);
  Show(effects ? effects->Child("effect_normalcasting2") : nullptr, false);
}

void Ingame::StepIdleAfterMiss() {
  SharedObject2& so = Shared();
  // CatchFail sets the flag and the time. While auto fishing is on, the flag stays set and the
  // character is left alone.
  if (!so.bCatchfailWait || so.currentAuto || !(Now() > so.fCatchFailTime + 3.0f)) return;
  ShowChildOf("Effect", "waterwave", false);
  PlayCharacterAnimation(0);
  so.bCatchfailWait = false;
}

void Ingame::StepFailedLanding() {
  // Becomes due two seconds before the fail animation ends: a clip of 5 seconds begun at 100 gives
  // 103. A length below 2, or 0 for a missing clip, makes it due at once.
  if (!bFightingFail || Now() < fStartFightingFailTime + fFightingFailTimeLength - 2.0f) return;
  bFightingFail = false;
  GameObject* ingame = GameObject::Find("Ingame");
  if (!ingame) return;
  const auto fish = XmlDatabase::GetInstance()->GetFishInfo(
      engine::TryParseInt32(engine::TextOrEmpty(Shared().curFishID)).value_or(-1));
  // A fish that the database does not list counts as a fish, not as trash, so one of the two
  // screens is chosen in either case.
  const bool trash = fish && (fish->m_eCategoty == eFishCategory::eFishCategory_Scraps ||
                              fish->m_eCategoty == eFishCategory::eFishCategory_Bag);
  Show(m_TrashLandingX, trash);
  Show(m_FishLandingX, !trash);
  if (GameObject* screen = scenelookup::Required(trash ? m_TrashLandingX : m_FishLandingX,
                                                 trash ? "Ingame.m_TrashLandingX" : "Ingame.m_FishLandingX"))
    Subsystems::Get<IAfterFight>().SetLandingXFish(*screen);
  GameObject* landingX = ingame->Child("LandingX");
  Show(landingX, true);
  Show(landingX ? landingX->Child("UI Root (2D)/Camera/Anchor/Panel/Panel") : nullptr, true);
  ResetTimeLimitPanel();
  Show(m_MainCamera ? m_MainCamera->Child("effect_white") : nullptr, false);
  PlayEffectSound(40);
}

void Ingame::StepCastingCamera() {
  SharedObject2& so = Shared();
  if (!so.bCasting) return;
  const float now = Now();
  // Three marks share one start time: the sound after 0.4 seconds, the panel off after 1 and the
  // camera after 2. They are separate tests, so one long frame runs all that are due, and clearing
  // bCasting ends the sequence.
  if (now > so.fWaitCameraTime + 0.4f && so.bCastingSound) {
    PlayEffectSound(20);
    so.bCastingSound = false;
  }
  if (now > so.fWaitCameraTime + 1.0f && so.bNiceCastingWait) {
    ShowChildOf("PanelEffect", "PanelCastign", false);
    so.bNiceCastingWait = false;
  }
  if (now > so.fWaitCameraTime + 2.0f) {
    if (GameObject* camera = GameObject::Find("Main Camera"))
      if (auto* animation = camera->GetComponent<engine::Animation>()) animation->Play("camera_Catch");
    so.bCasting = false;
  }
}

void Ingame::StepCatchToFight() {
  SharedObject2& so = Shared();
  if (!so.bCatch || !(Now() > so.fWaitCameraTime + m_WaitTime)) return;
  so.bCatch = false;
  // Has to come before StartFighting, which destroys the object handed over here and drops the
  // float item with it.
  SetCharacterFloat();
  if (GameObject* effect = GameObject::Find("PanelEffect")) {
    if (GameObject* panel = effect->Child("PanelCatch")) {
      for (std::string_view label : kCatchLabels) Show(panel->Child(label), false);
      panel->SetActive(false);
    }
  }
  // Per is -1 after a miss or a reset: the catch panel is cleared, but no fight begins.
  if (Per == -1) return;
  StartFighting(Per);
  if (!so.bAutoRetry) return;
  GameObject* panel2 = GameObject::Find("Panel_Autofishing_Ingame2");
  // Read after StartFighting, which may have changed the phase; the banner stays off during a
  // landing.
  const eIngameState phase = Phase();
  if (!panel2 || phase == eIngameState::eIngameState_Landing ||
      phase == eIngameState::eIngameState_LandingX || phase == eIngameState::eIngameState_LandingR)
    return;
  if (GameObject* banner = panel2->Child("Panel_TopText")) {
    SetLabelText(banner->Child("QTY"), so.SavedBaitQty);
    banner->SetActive(true);
  }
}

// ---- the round ----

void Ingame::FishingReady(bool startFlage) {
  // Brings the scene back to the start of a round, clearing what the last landing left behind. The
  // bRetry flag then decides how it goes on: through the countdown straight to a catch, or to the
  // wait for a cast. Start, ReTryFising and StepLoadingCover all come through here.
  SharedObject2& so = Shared();
  if (GameObject* count =
          GameObject::Find("UI Root (2D)/Camera_ui/Anchor/Panel_Autofishing_Ingame/Panel_Count"))
    count->SetActive(false);
  Show(UIRoot, true);
  HideIngamePopup();

  so.FloatSink = false;
  so.ClickCatch = false;
  so.ShowFishHelpTxt = false;
  so.ShowHelpOnce = false;
  limit_warning = false;
  IsCharacterIdleTouch = true;
  so.InGameScreen = true;
  so.m_FishgSuccess = false;
  m_bStartLanding = false;
  so.bWaitFightFail = false;
  so.compQuestQue.clear();

  if (fishtabbox) {
    Subsystems::Get<IAfterFight>().SetLandingFishRotate(*fishtabbox, false);
    fishtabbox->SetActive(false);
  }
  if (GameObject* dummy = m_LandingFishDummy.get()) engine::Destroy(dummy);
  if (AssetLoad* loader = AssetLoad::Find()) loader->DeleteLandingFish();
  Show(ResultUI, false);
  Subsystems::Get<IAfterFight>().StempInit();

  Show(m_FightingCamera, false);
  Show(m_LandingCamera, false);
  Show(m_MainCamera, true);
  HideLandingAutoBtn();
  if (SoundScript* loops = SoundScript::Find()) loops->Mute(0, true);

  ResetIngame();

  if (so.g_AddAqua) {
    ShowChildOf("UI Root (2D)", "Camera_ui/Anchor/Panel_userdata/Aqua_Default_Btn", true);
    so.g_AddAqua = false;
  }
  if (so.g_AddEventAqua) {
    if (GameObject* button = ChildOf("UI Root (2D)", "Camera_ui/Anchor/Panel_userdata/Aqua_Event_Btn")) {
      button->SetActive(true);
      SetLabelText(button->Child("Label_PointNum"), so.g_SumSellCost);
      SetLabelText(button->Child("Label_RankNum"), so.g_EventAquaRank);
    }
    so.g_AddEventAqua = false;
  }
  // A nibble entry does not use up the popup: the flag stays set for a later round.
  if (so.FirstStageShowPopup && !so.g_IsNibbleFising) {
    const GameDataObject& data = *GameDataObject::GetInstance();
    Subsystems::Get<IQuests>().ShowMainQuest(std::to_string(data.m_iMapID),
                                             std::to_string(data.m_iSelectedStage), "1");
    so.FirstStageShowPopup = false;
  }
  // Only asks for the placement; StepCharacterPlacement carries it out once the ground is in the
  // scene.
  if (GameObject::Find("Main Camera")) waitresetcharpos = true;

  OpeningAni = startFlage;
  if (startFlage && m_MainCamera) {
    if (auto* animation = m_MainCamera->GetComponent<engine::Animation>()) {
      animation->Play("camera_opening");
      const auto clip = animation->GetClip("camera_opening");
      // Without a clip the length is 0, so StepOpeningCamera closes the opening as soon as the
      // clock has moved on.
      OpeningAniTime = clip ? clip->length : 0.0f;
    }
    OpeningAniStartTime = Now();
  }

  // A retry has no cast: it goes to the fighting camera, hides the casting widgets and arms
  // Step321, whose third step calls CatchResult. The flag is cleared at the end of the branch, so
  // it counts for this round alone.
  if (so.bRetry) {
    Show(m_MainCamera, false);
    Show(m_FightingCamera, true);
    CharacterPackets::SendMainInfo(eScene::SCENE_IN_GAME);
    CharacterPackets::SendMyEquipInfo(eScene::SCENE_DEFAULT);
    for (ObjectRef* hidden : {&m_UIIngame.m_TopUI, &m_UIIngame.m_IndexBook, &m_UIIngame.m_Inventory,
                              &m_UIIngame.m_CastingBtn, &m_CastingObject.m_CastingTarget})
      Show(*hidden, false);
    Show(GameObject::Find("Panel_userdata"), false);
    Show(UIRoot, true);
    Show(_321, true);
    Show(_321 ? _321->Child("_3") : nullptr, true);
    b321 = true;
    f321Time = Now();
    i321Count = 1;
    Show(m_UICatch.m_MainCatchUI, false);
    so.bRetry = false;
  } else {
    PlayCharacterAnimation(0);
    if (so.currentAuto) {
      CharacterPackets::SendMainInfo(eScene::SCENE_IN_GAME);
      CharacterPackets::SendMyEquipInfo(eScene::SCENE_DEFAULT);
      CharacterPackets::SendMyEquipSupplyInfo(eScene::SCENE_DEFAULT);
      CharacterPackets::SendStatInfo();
    } else {
      FishingPackets::SendIngameCombined();
    }
  }
  Subsystems::Get<IQuests>().SendQuestInfo();
  MainMenuPackets::SendMainSceneInfo(eScene::SCENE_IN_GAME);

  if (so.g_RaidAlarmFlage && !so.g_RetryBtnClick) {
    if (!so.g_RaidGoBtn) Show(m_RaidAlarmObj, true);
    // A raid alarm ends auto fishing as the round opens; false leaves the casting button as it is.
    StopAutoFishing(false);
    so.superraidautocancel = false;
  }
}

// Repeats the part of Start that another round in the same scene needs, a new character and
// FishingReady. The stage object, the settings and the damage lists stay as they are.
void Ingame::ReTryFising() {
  SharedObject2& so = Shared();
  so.prevQuestList = std::string("main");
  so.status_SellFish = eSellFish::Ingame;
  GameDataObject& data = *GameDataObject::GetInstance();
  data.m_MyCharacter = cCharacter::Create();
  data.m_MyCharacter->Initialize();
  m_UICamera = GameObject::Find("Camera_ui");
  FishingReady(so.m_CameraAniScene != "Scene_Ingame");
  so.m_CameraAniScene.clear();
  if (GameObject* ingame = GameObject::Find("Ingame")) {
    Show(ingame->Child("LandingX"), false);
    Show(UIRoot, true);
    ShowChildOf("Panel_2", "Panel_TimeLimit", false);
    CheckFishingState::Set(FishingStateValue::FISHING_READY);
  }
  if (so.g_SuperRaidGuideFighting)
    ShowChildOf("Tutorial", "Camera/Anchor/guide_Superraid/guide_Superraid4", true);
}

// Levels 0 to 3 set Per to 15, 10, 5 and 1, which StepCatchToFight passes to StartFighting once
// m_WaitTime is over. Level 4 is a miss. Any other level returns with Per at -1, so no fight
// follows.
void Ingame::CatchResult(int level) {
  SharedObject2& so = Shared();
  Per = -1;
  PlayCharacterAnimation(11);
  PlayEffectSound(23);
  so.bCatch = true;
  so.fWaitCameraTime = Now();
  Show(UIRoot, true);
  Show(m_PanelCatch, true);

  const float strength = Subsystems::Get<IFightingFish>().NormalFishStrength();
  const float attack = ParseFloatOr0(CCharacterStatusInfo::Total.Atk);
  // A fish stronger than the attack raises the growth in proportion: strength 150 against attack
  // 100 gives 1.5 times the basic growth, and equal values leave it unchanged.
  float grow = so.m_BasicTensionGrow * (SafeDivide(strength - attack, attack) + 1);
  // The value is shared before the limits below are applied; the limited one serves only the
  // warning test at the end of this method.
  so.m_FinalTensionGrowValue = grow;
  const GameDataObject& data = *GameDataObject::GetInstance();
  // The limits are multiples of the basic growth: with a basic growth of 2 and a maximum of 3, the
  // growth stops at 6.
  if (grow >= so.m_BasicTensionGrow * data.m_TensionMaxValue)
    grow = so.m_BasicTensionGrow * data.m_TensionMaxValue;
  if (grow <= so.m_BasicTensionGrow * data.m_TensionMinValue)
    grow = so.m_BasicTensionGrow * data.m_TensionMinValue;

  GameObject* catchPanel = ChildOf("PanelEffect", "PanelCatch");
  auto showLabel = [catchPanel](std::string_view name) {
    Show(catchPanel ? catchPanel->Child(name) : nullptr, true);
  };
  switch (level) {
    case 0:
      Per = 15;
      showLabel("perfectcatch");
      showLabel("health15");
      break;
    case 1:
      Per = 10;
      showLabel("greatcatch");
      showLabel("health10");
      break;
    case 2:
      Per = 5;
      showLabel("nicecatch");
      showLabel("health5");
      break;
    case 3:
      Per = 1;
      showLabel("normalcatch");
      break;
    case 4:
      break;
    default:
      return;
  }
  if (level == 4) {
    Per = -1;
    Show(catchPanel, false);
    // In the super raid guide a miss still gets a Per of 1, so StepCatchToFight starts the fight.
    // Otherwise CatchFail ends the round and clears bCatch.
    if (so.g_SuperRaidGuide) {
      Per = 1;
    } else {
      so.g_CastingFailAniFlage = true;
      CharacterPackets::SendMyEquipInfo(eScene::SCENE_DEFAULT);
      CharacterPackets::SendMyEquipSupplyInfo(eScene::SCENE_DEFAULT);
      CatchFail();
    }
    so.g_RaidAlarmFlage = false;
    return;
  }
  const float resist = ParseFloatOr0(CCharacterStatusInfo::Total.m_TensionResist);
  // Resist works as a percentage. With a growth of 36, a resist of 50 and a maximum angle of 720
  // the left side is 0.1 * 0.5 * 720 = 36, so a fish whose maximum tension is 36 or less brings up
  // the warning, along with a wait time of its own.
  if (grow / 360 * (1 - resist / 100) * static_cast<float>(data.m_MaxAngle) >= so.m_CurFishMaxTension) {
    showLabel("Fish_Warning_Panel");
    m_WaitTime = Setting("Catch_wait_time2");
  } else {
    m_WaitTime = Setting("Catch_wait_time");
  }
}

void Ingame::StartFighting(int iPer) {
  SharedObject2& so = Shared();
  if (GameObject* after = ChildOf("UI Root (2D)", "Camera_ui/Anchor/Casting_After_Effect")) {
    for (const char* path : {"1_Casting/BigFishCasting", "1_Casting/NiceCasting", "2_Gbait/Gbait",
                             "3_Bait/Conform_Stage", "3_Bait/Noconform_Stage"})
      Show(after->Child(path), false);
  }
  Show(m_RaidAlarmObj, false);
  // Leaves before the phase and bFight are touched, so no fight begins while either catch bar is
  // on screen.
  if (Showing(m_Catch_Bar) || Showing(m_LuckCatch_Bar)) return;
  if (!so.g_Retry) {
    // Outside a retry, finding the fighting camera by name stops the start. Two things let it
    // pass: AutoNeedleFighting, which is used up here, and a running raid.
    if (GameObject::Find("FightingCamera")) {
      if (so.AutoNeedleFighting) {
        so.AutoNeedleFighting = false;
      } else if (!so.g_RaidStart) {
        return;
      }
    } else {
      so.g_Retry = false;
      so.bRetry = false;
    }
  }
  SetPhase(eIngameState::eIngameState_Fighting);
  if (Showing(m_UIIngame.m_CastingBtn)) Show(m_UIIngame.m_CastingBtn, false);
  so.bCatch = false;

  if (GetAutoBaitEquip()) ShowAutoButtons(so.currentAuto);

  // Any other gender text gives no model name, and the stored character position stays as it was.
  const char* model = so.CharacterGender == "M" ? "base_m" : so.CharacterGender == "F" ? "base_w" : nullptr;
  if (model) {
    m_MyChar = GameObject::Find(model);
    if (m_MyChar) so.m_CurCharPos = m_MyChar->transform.localPosition();
  }

  Subsystems::Get<IFightSkills>().ResetSkillCoolTime();
  PlayCharacterAnimation(12);
  Show(m_PerfectHoldingGage, true);
  ShowChildOf("UI Root (2D)", "Camera_ui/Anchor/Panel_Skill_btn/Skill_charge", true);

  IFightingFish& fish = Subsystems::Get<IFightingFish>();
  // A raid fish is created with 15, the Per of a perfect catch, and only then given the raid's
  // current and full strength, since the fish has to exist first.
  fish.CreateFish(so.g_RaidGoBtn ? 15 : iPer);
  if (so.g_RaidGoBtn) {
    fish.SetFishStrength(so.curFisHp, so.curFishMaxHP);
    Subsystems::Get<IFightDisplay>().SetFishHealthUI(eFightingFishState::eFightingFishState_None, so.curFisHp,
                                                     0, false);
  }

  DestroyFloat();
  ResetFightingUI();
  Show(m_MainCamera, false);
  Show(m_FightingCamera, true);
  ShowChildOf("Effect", "effect_normalcasting2", true);
  // Arms StepCastingSplash, which hides the effect shown just above after one second.
  m_bStartCasting = true;
  m_fStartCasting = Now();

  if (GameObject* slot = ChildOf("Panel_2", "Panel_TimeLimit/PanelGut")) {
    // Held in a local because the shared flag is cleared before the icon is drawn; id and grade
    // have to come from the same line, either the last one or the worn one.
    const bool last = so.g_LastLineFlage;
    const std::string line = last ? so.g_LastLineID : engine::TextOrEmpty(FishingSupplyInfo::m_LineID);
    const std::string grade = last ? so.g_LastLineGrade : engine::TextOrEmpty(FishingSupplyInfo::m_LineGrade);
    so.g_LastLineFlage = false;
    GlobalFunc::SetIcon(slot, line, "0");
    if (GameObject* frame = slot->Child("Icon_grade"))
      if (auto* sprite = frame->GetComponent<engine::UISprite>())
        sprite->spriteName = GlobalFunc::GetGradeIconByGrade(grade);
  }

  if (GameObject* panel = ChildOf("Panel_2", "Panel_TimeLimit")) {
    panel->SetActive(true);
    SetLabelText(panel->Child("Fish_TimeLimit"), engine::TextOrEmpty(so.time_limit));
  }
  // The clock starts here rather than at the catch. StepTimeLimit looks at these three values only
  // once bFight is set below them.
  limit_starttime = Now();
  limit_time = ParseFloatOr0(so.time_limit);
  m_MaxLimitTime = Setting("Fishing_max_time");
  so.bFight = true;

  ShowChildOf("PanelEffect", "Panel_Fish_Type_Text", false);
  GameObject* skills = ChildOf("UI Root (2D)", "Camera_ui/Anchor/Panel_Skill_btn");
  if (so.g_TutorialNum == "3" || so.g_TutorialNum == "1") {
    Show(skills, false);
  } else {
    Show(skills, true);
    Subsystems::Get<IFightSkills>().OnSkillChargeEffect();
  }
}

// Reaches further than StopReelSound: besides 29 to 39 it also stops 3, 13 and 42.
void Ingame::StopLoopSoundPairs() {
  static constexpr unsigned kPairs[][2] = {{29, 30}, {31, 32}, {33, 34}, {35, 36},
                                           {37, 38}, {39, 13}, {3, 42}};
  for (const auto& pair : kPairs) {
    StopLoopSound(pair[0]);
    StopLoopSound(pair[1]);
  }
}

// With a starting life of 1000, a win gives 1000 and a loss with 400 left gives 600. A loss with
// nothing left gives 900, the start less 100, and a fish healed to 1200 gives 0.
int Ingame::RaidDeal(bool won, float remain, float startLife) {
  // A won fight took the whole starting life; a lost one what the fish lost of it. A fish that
  // healed past its start or a spent one never turns the deal negative.
  float deal = 0;
  if (won) {
    deal = startLife;
  } else {
    deal = remain <= 0 ? startLife - 100 : startLife - remain;
  }
  // Written as a negation so that NaN is caught too; `deal <= 0` would let it through to the
  // integer conversion.
  if (!(deal > 0)) deal = 0;
  // Rounds by the current mode, by default with halves to even: 2.5 gives 2 and 3.5 gives 4.
  return static_cast<int>(std::nearbyint(deal));
}

void Ingame::SendFishingDone(bool won) {
  SharedObject2& so = Shared();
  if (IsRaidFish()) {
    if (won) {
      FishingPackets::SendLandingBoss("Y", "0");
      return;
    }
    const float remain = Subsystems::Get<IFightingFish>().FishRemainStrength();
    if (remain <= 0) {
      // A lost fight against a fish with no life left is reported with a tenth of its full life:
      // 5000 gives 500.
      FishingPackets::SendLandingBoss("N", engine::NumberText(0.1f * so.m_RaidFishFullLife));
    } else if (!so.g_IsSuperRaid) {
      FishingPackets::SendLandingBoss("N", engine::NumberText(remain));
    }
    return;
  }
  // A raid fight with another kind of fish sends nothing here; ReportRaidDeal sends its result
  // instead.
  if (!so.g_RaidAlarmFlage && !so.g_RaidGoBtn) FishingPackets::SendLanding(won ? "Y" : "N");
}

void Ingame::ReportRaidDeal(bool won) {
  SharedObject2& so = Shared();
  if (!so.g_RaidAlarmFlage && !so.g_RaidGoBtn) return;
  const int deal = RaidDeal(won, Subsystems::Get<IFightingFish>().FishRemainStrength(), so.g_RaidFishCurHP);
  so.g_FriendRaidAccumulateDamage = deal;
  Subsystems::Get<IRaids>().SendRaidDealValue(std::to_string(deal), so.g_FriendRaidFishSeq);
  // Has to happen after SendFishingDone, which reads this flag. With the two calls swapped, a
  // fight under a raid alarm could be sent as an ordinary landing too.
  so.g_RaidAlarmFlage = false;
}

void Ingame::EndOfFight() {
  SharedObject2& so = Shared();
  so.m_PopupList.clear();
  so.m_PopupListIndex = 0;
  // Belongs at the end of a fight: SendFishingDone still reads this flag when a raid fight is
  // lost.
  so.g_IsSuperRaid = false;
  so.g_SkillAniPlaying = false;
  if (GameObject* camera = m_FightingCamera.get()) {
    camera->transform.SetLocalPosition(engine::Vector3{0, 3.2f, 0});
    if (auto* lens = camera->GetComponent<engine::Camera>()) lens->fieldOfView = 20;
  }
  so.g_ChangeFishPatten = false;
}

void Ingame::ResetTimeLimitPanel() {
  Show(m_TimeLimitObj, false);
  ResetTimeLimitLabel(m_TimeLimitObj);
}

void Ingame::FightingSuccess() {
  SharedObject2& so = Shared();
  IFightSkills& skills = Subsystems::Get<IFightSkills>();
  IFightDisplay& display = Subsystems::Get<IFightDisplay>();
  ShowChildOf("UI Root (2D)", "Camera_ui/Anchor_Right/ResultPanel/Sprite (blank)", true);
  if (so.m_IsTutorial)
    for (const char* arrow : {"anim_arrow1", "anim_arrow2", "anim_arrow3"})
      ShowChildOf("Tutorial", std::string("Camera/Anchor_Left/popup_skill/") + arrow, false);

  ShowChildOf("UI Root (2D)", "Camera_ui/Anchor/Panel_Skill_btn/Skill_charge", false);
  skills.SetSkillCoolTime();
  Subsystems::Get<IFeedback>().SetVibrator("15");

  ResetTimeLimitPanel();

  so.m_FishgSuccess = true;
  skills.HideSkillTouchUI();
  PlayEffectSound(25);
  if (SoundScript* loops = SoundScript::Find()) loops->ManagedPlaySound(20, false);
  Subsystems::Get<IFightingFish>().DestroyFightingFish();
  ResetLandingUI();
  PlayCharacterAnimation(26);

  Show(m_FightingCamera, false);
  Show(m_LandingCamera, true);
  LandingSuccessAutoBtn();
  SetBossLandingPopup();
  SetGreadeFishPopup();
  so.m_LandingX = false;
  CreateLandingFishInAssetBundle();
  if (m_LandingCamera)
    if (auto* animation = m_LandingCamera->GetComponent<engine::Animation>())
      animation->Play("camera_powerlanding");
  m_bStartCasting = true;
  m_fStartCasting = Now();

  SetPhase(eIngameState::eIngameState_Landing);
  so.g_RetryBtnClick = false;
  // Arms StepLandingWait, which opens the result screen once m_LandingTime is over and the awaited
  // answers are in.
  m_bStartLanding = true;
  m_fStartLanding = Now();
  // Stops StepTimeLimit, so the clock cannot turn a won fight into a lost one during the landing.
  so.bFight = false;

  SendFishingDone(true);
  ReportRaidDeal(true);

  // The experience is copied before SendMainInfo asks for new values, so these are the numbers
  // from before the answer.
  if (CharacterInfoEx* info = CharacterInfoEx::Find()) {
    so.g_CurExp = engine::TextOrEmpty(info->exp);
    so.g_MaxExp = engine::TextOrEmpty(info->m_MaxExp);
  }
  so.g_FishLanding = true;
  CharacterPackets::SendMainInfo(eScene::SCENE_DEFAULT);

  StopLoopSoundPairs();

  display.InitRageGage();
  display.InitProgressBar();
  Show(m_PerfectHoldingGage, false);
  Subsystems::Get<IReel>().ResetPerpectOverHoldingEffect();
  ShowChildOf("PanelEffect", "Panel_Fish_Type_Text", false);
  ShowChildOf("Tutorial", "Camera/Anchor/guide_casting5", false);
  ShowChildOf("Tutorial", "Camera/Anchor/guide_holding/Panel_hold5", false);
  for (const char* skill : {"skill_1", "skill_2", "skill_3"})
    ShowChildOf("UI Root (2D)", std::string("Camera_ui/Anchor_Right/Panel_1/Panel_skill/") + skill, false);
  display.InitHoldingEffect();

  EndOfFight();
}

// Closes the fight and times the fail animation, but leaves the landing screen to
// StepFailedLanding, which waits for the animation to come near its end.
void Ingame::FightingFail() {
  SharedObject2& so = Shared();
  IFightSkills& skills = Subsystems::Get<IFightSkills>();
  IFightDisplay& display = Subsystems::Get<IFightDisplay>();
  Subsystems::Get<IFeedback>().SetVibrator("16");
  skills.EndSkills();

  display.InitRageGage();
  display.InitProgressBar();
  ShowChildOf("UI Root (2D)", "Camera_ui/Anchor/Panel_Skill_btn/Skill_charge", false);
  skills.SetSkillCoolTime();
  skills.HideSkillTouchUI();
  PlayEffectSound(26);
  Subsystems::Get<IFightingFish>().DestroyFightingFish();
  PlayCharacterAnimation(28);

  const int gender = so.CharacterGender == "M" ? 0 : so.CharacterGender == "F" ? 1 : -1;
  if (gender >= 0) {
    // The same number as in the PlayCharacterAnimation call above, so the length measured is that
    // of the running animation. With an unknown gender, or without a record or model, the earlier
    // length stays in use.
    const auto record = XmlDatabase::GetInstance()->GetAnimationInfo(28);
    const auto& character = GameDataObject::GetInstance()->m_MyCharacter;
    GameObject* model = character ? character->GetCharacterObject() : nullptr;
    auto* animation = model ? model->GetComponent<engine::Animation>() : nullptr;
    if (record && animation) {
      const auto clip = animation->GetClip(engine::TextOrEmpty(record->m_sAnimationName[gender]));
      fFightingFailTimeLength = clip ? clip->length : 0.0f;
    }
  }
  bFightingFail = true;
  so.bWaitFightFail = true;
  fStartFightingFailTime = Now();

  so.bFight = false;
  so.g_RetryBtnClick = false;

  SendFishingDone(false);
  ReportRaidDeal(false);

  ShowChildOf("FightingCamera", "effect_white", true);
  StopLoopSoundPairs();

  Show(TopUI, false);
  ShowChildOf("PanelEffect", "Panel_Fish_Type_Text", false);
  Show(GameObject::Find("UI Root (2D)"), false);
  Show(m_PerfectHoldingGage, false);
  Subsystems::Get<IReel>().ResetPerpectOverHoldingEffect();
  ShowChildOf("Tutorial", "Camera/Anchor/guide_casting5", false);
  ShowChildOf("Tutorial", "Camera/Anchor/guide_holding/Panel_hold5", false);
  display.InitHoldingEffect();

  EndOfFight();
}

void Ingame::StopAutoFishing(bool showCastingButton) {
  SharedObject2& so = Shared();
  so.currentAuto = false;
  if (GameObject::Find("Panel_Autofishing_Ingame")) {
    ShowAutoBanner(false);
    ShowAutoButtons(false);
  }
  // False leaves the button as it stands; it does not hide it.
  if (showCastingButton && !so.g_RetryBtnClick) Show(m_UIIngame.m_CastingBtn, true);
}

// Clears both sides: the object in the scene and the character's float item, to which
// SetCharacterFloat handed that object. This way no item is left pointing at a destroyed object.
void Ingame::DestroyFloat() {
  SharedObject2& so = Shared();
  if (GameObject* floatObject = so.g_FloatObject.get()) engine::Destroy(floatObject);
  if (const auto& character = GameDataObject::GetInstance()->m_MyCharacter)
    character->m_CharacterItem.m_Float.reset();
}

void Ingame::CatchFail() {
  SharedObject2& so = Shared();
  StopReelSound();
  PlayEffectSound(24);
  DestroyFloat();
  PlayCharacterAnimation(28);
  // Also puts Per back to -1 through ResetIngameObject, so the missed catch leaves no value for a
  // fight.
  ResetIngame();
  Show(m_MainCamera, true);
  Show(m_FightingCamera, false);
  so.bCatchfailWait = true;
  so.bFight = false;
  if (so.currentAuto) {
    if (GameObject::Find("Panel_Autofishing_Ingame")) {
      ShowAutoButtons(true);
      ShowAutoBanner(false);
    }
    so.currentAuto = false;
  }
  so.FloatSink = false;
  so.bAutoCastingBar = false;
  so.bAutoCatchWait = false;
  so.bAutoCatchWait2 = false;
  // Keeps StepCatchToFight from taking up the catch that has just failed.
  so.bCatch = false;
  so.m_CastingFlage = false;
  so.fCatchFailTime = Now();
}

void Ingame::RestCatchBars() {
  for (ObjectRef* each : {&m_Catch_Bar, &m_LuckCatch_Bar}) {
    if (GameObject* obj = each->get()) {
      engine::Vector3 at = obj->transform.localPosition();
      // Only the height changes; x and z are kept. A bar raised to kAutoBarY goes back to the
      // normal height before it is hidden, so its next showing starts from there.
      at.y = HudResets::kBarY;
      obj->transform.SetLocalPosition(at);
      obj->SetActive(false);
    }
  }
}

void Ingame::ShowCatchButton() {
  // The lambda takes the weak reference as a parameter instead of capturing it: parameters are
  // copied into the coroutine's frame, while captures would go with the temporary lambda before
  // the wait ends.
  StartCoroutine(
      [](engine::Weak<Ingame> self) -> engine::Routine {
        co_await engine::WaitForSeconds(3.0f);
        // Fetched only after the wait, because the controller may have gone in those three
        // seconds; the pointer is then null and nothing is shown.
        if (Ingame* ingame = self.get()) Show(ingame->m_UIIngame.m_CatchBtn, true);
      }(this),
      "ShowCatchButton");
}

void Ingame::SetStartTension() { Subsystems::Get<IReel>().InitializeReel(); }

void Ingame::ResetIngameObject() {
  Show(m_CastingObject.m_CastingTarget, true);
  Show(m_CastingObject.m_CastingRing, true);
  Show(m_CastingObject.m_FloatRenderTarget, false);
  // Means that no catch is at hand: StepCatchToFight starts no fight while it reads -1.
  Per = -1;
  StopLoopSound(18);
  if (AssetLoad* loader = AssetLoad::Find()) loader->DeleteLandingFish();
}

void Ingame::ReSetPerfectHolding() {
  Subsystems::Get<IFightDisplay>().ResetPerfectHoldCounter();
  SharedObject2& so = Shared();
  // The combo flags are separate fields, so one added beyond X20 has to be entered here by hand or
  // it would survive the reset.
  for (bool* combo : {&so.comboDamage_X2, &so.comboDamage_X3, &so.comboDamage_X4, &so.comboDamage_X5,
                      &so.comboDamage_X6, &so.comboDamage_X7, &so.comboDamage_X8, &so.comboDamage_X9,
                      &so.comboDamage_X10, &so.comboDamage_X11, &so.comboDamage_X12, &so.comboDamage_X13,
                      &so.comboDamage_X14, &so.comboDamage_X15, &so.comboDamage_X16, &so.comboDamage_X17,
                      &so.comboDamage_X18, &so.comboDamage_X19, &so.comboDamage_X20})
    *combo = false;
}

void Ingame::SetPerfectHoldingAlpa(bool plus) {
  if (!m_PerfectHoldingGage) return;
  if (auto* panel = m_PerfectHoldingGage->GetComponent<engine::UIPanel>())
    panel->SetAlpha(plus ? 1.0f : 0.3f);
}

// ---- the HUD ----

void Ingame::ResetIngameUI() { HudResets::Ready(*this); }
void Ingame::ResetCastingUI(int iCastingArea) { HudResets::Casting(*this, iCastingArea); }
void Ingame::ResetFightingUI() { HudResets::Fighting(*this); }
void Ingame::ResetLandingUI() { HudResets::Landing(*this); }
void Ingame::SetBossLandingPopup() { LandedFish::CountBossLanding(); }
void Ingame::SetGreadeFishPopup() { LandedFish::CheckGroundBaitOffer(); }
void Ingame::CreateLandingFishInAssetBundle() { LandedFish::LoadFromAssets(); }
void Ingame::CreateLandingFish() { LandedFish::PlaceBuiltIn(*this); }
void Ingame::SetLayerRecursively(GameObject* obj, int newLayer) {
  LandedFish::SetLayerRecursively(obj, newLayer);
}

// The flag is ignored: either value redraws the whole panel. For a worn bait the drawing calls
// back into AutoBaitCheck.
void Ingame::SetInventory(bool) {
  if (GameObject* panel = m_UIIngame.m_Inventory.get()) WornKitPanel::Draw(*this, *panel);
}

void Ingame::SetSkillLev() {
  // The order is up, down, side. All three are strings, so a swapped pair would compile and show
  // the wrong level.
  SetSkillLev(SkillDataInfo::m_UpSkillLev, SkillDataInfo::m_DownSkillLev, SkillDataInfo::m_LarSkillLev);
}

void Ingame::SetSkillLev(const std::string& upSkillLev, const std::string& downSkillLev,
                         const std::string& lefRigSkillLev) {
  SetLabelText(m_SkillUpLevTex.get(), "Lv." + upSkillLev);
  SetLabelText(m_SkillDownLevTex.get(), "Lv." + downSkillLev);
  SetLabelText(m_SkillLefRigLevTex.get(), "Lv." + lefRigSkillLev);
}

void Ingame::ShowFishPopup(const std::string& popUpType) { FishingPopups::Show(*this, popUpType); }
void Ingame::CloseFishPopup(const std::string& popUpType) { FishingPopups::Close(*this, popUpType); }
void Ingame::SetSupplyPupupData(const std::string& text1, const std::string& text2,
                                const std::string& itemName, const std::string& itemIcon,
                                const std::string& price) {
  FishingPopups::SetSupplyData(*this, text1, text2, itemName, itemIcon, price);
}
void Ingame::SetNoLastSupplyItem(const std::string& text1, const std::string& text2) {
  FishingPopups::SetNoLastSupplyItem(*this, text1, text2);
}
void Ingame::SetInventoryPopupData(const std::string& ctg, const std::string& nextPrice,
                                   const std::string& nextCurrency) {
  FishingPopups::SetInventoryData(*this, ctg, nextPrice, nextCurrency);
}

// ---- the cast ----

void Ingame::StartCasting() { CastingSteps::StartCasting(*this); }
void Ingame::SetCastingEffect() { CastingSteps::SetCastingEffect(*this); }
void Ingame::CheckCastingArea() { CastingSteps::CheckCastingArea(*this); }

void Ingame::SetCharacterFloat() {
  const auto& character = GameDataObject::GetInstance()->m_MyCharacter;
  if (cFloat* floatItem = character ? character->m_CharacterItem.m_Float.get() : nullptr)
    floatItem->SetFloatObject(Shared().g_FloatObject.get());
}

// ---- auto fishing ----

void Ingame::ResetAutoFishingUI() {
  using P = AutoFishingPanel;
  SharedObject2& so = Shared();
  const eIngameState phase = Phase();
  // 1. The worn bait is saved.
  ShowChildOf("PanelEffect", "Panel_Fish_Type_Text", false);
  // AutoBaitCheck judges by these saved values, not by the supply info, so they are refreshed
  // before the buttons are set.
  so.SavedBaitID = engine::TextOrEmpty(FishingSupplyInfo::m_BaitID);
  so.SavedBaitQty = engine::TextOrEmpty(FishingSupplyInfo::m_BaitQty);
  // 2.
  GameObject* panel = P::Panel();
  P::ShowFace(panel, false);
  P::ShowChild(panel, "Panel_Count", false);
  if (so.SavedBaitQty.empty()) {
    P::ShowBanner(false);
    P::ShowCastButton();
  }
  // 3. The restart is armed, unless a paid retry goes on in auto.
  if (so.currentAuto) {
    if (so.bAutoRetry) {
      // Used up here: this round goes on in auto, while the next one arms the restart as usual.
      so.bAutoRetry = false;
      P::ShowFace(panel, true);
      if (!P::InLandingPhase(phase)) {
        const std::string& qty = engine::TextOrEmpty(FishingSupplyInfo::m_BaitQty);
        if (P::HasQty(qty)) so.SavedBaitQty = qty;
        P::RefreshBannerCount();
        P::ShowBanner(true);
      }
    } else {
      // StepAutoRestart takes this up more than three seconds later, and drops it or stops auto
      // fishing if the conditions no longer hold.
      AutoFishingRestart = true;
      AutoFishingRestartTime = Now();
    }
  } else {
    P::ShowCastButton();
  }
  // 4.
  if (panel && !so.SavedBaitQty.empty()) P::RefreshBannerCount();
  // 5.
  if (!GetAutoBaitEquip()) {
    P::ShowBanner(false);
    P::ShowCastButton();
  } else if (so.currentAuto) {
    P::HideCastButton();
    if (!P::InLandingPhase(phase)) P::ShowBanner(true);
    // Lets StepCastingButton bring the casting button back once auto fishing is off again.
    castingbarshow = false;
  } else {
    P::ShowBanner(false);
    P::ShowCastButton();
  }
  // 6.
  if (so.waitAutoFishingPopup) P::ShowCastButton();
}

bool Ingame::GetAutoBaitEquip() { return AutoFishingPanel::SavedAutoBait(); }

void Ingame::AutoBaitCheck(bool) {
  using P = AutoFishingPanel;
  SharedObject2& so = Shared();
  GameObject* panel = P::Panel();
  if (!panel) return;
  const bool autoBait = P::IsAutoBait(so.SavedBaitID);
  if (autoBait && P::HasQty(so.SavedBaitQty) && P::QtyNumber(so.SavedBaitQty) > 0)
    P::ShowFace(panel, so.currentAuto);
  // Without auto bait, auto fishing is switched off unless AutoNeedle is set. Only the flag
  // changes here; the buttons are not redrawn.
  if (!autoBait && !so.AutoNeedle) so.currentAuto = false;
}

void Ingame::LandingSuccessAutoBtn() { AutoChecker::LandingSuccessAutoBtn(); }
void Ingame::HideLandingAutoBtn() { AutoChecker::HideLandingAutoBtn(); }

void Ingame::AutoStart(engine::GameObject& button) {
  if (AutoOn* on = scenelookup::RequiredComponent<AutoOn>(button, "AutoOn")) on->AutoStart();
}
