/*
 * Turns drags on the reel widget, or a simulated turn in auto mode, into line tension, pull on the
 * fish and hits on its life, and decides from these when the fight is won or lost. A fight frame
 * first does its upkeep (critical window, distance warning, healing, effects, slack alarm) and
 * then runs a drag, auto or release step. Turning adds degrees to separate totals, which the
 * tension, distance and damage calculations use up at their own pace. The accumulated tension
 * links the steps: turning raises it, releasing lowers it, and too much of it or too long without
 * it loses the fight.
 */
#include "fishing/fight/reel/cReel2.h"

#include <algorithm>
#include <cmath>

#include "character/model/cCharacter.h"
#include "character/stats/CCharacterStatusInfo.h"
#include "core/interfaces/IFeedback.h"
#include "core/interfaces/IFightDisplay.h"
#include "core/interfaces/IFightSkills.h"
#include "core/interfaces/ITutorial.h"
#include "core/interfaces/Subsystems.h"
#include "core/popups/PopupAfter.h"
#include "core/sound/SoundScript.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "core/util/SafeDivide.h"
#include "data/fishing/AutoBaitTable.h"
#include "data/fishing/GlobalTable.h"
#include "data/fishing/tuning/TensionDownValue.h"
#include "data/tables/SettingTable.h"
#include "fishing/fight/fish/cFightingFish.h"
#include "fishing/fight/fish/cFish.h"
#include "fishing/fight/hold/PerpectHoldingSystem.h"
#include "fishing/fight/hud/FightHud.h"
#include "fishing/fight/hud/IngameFightUI.h"
#include "fishing/fight/rage/RageSystem.h"
#include "fishing/fight/skills/SkillObj.h"
#include "fishing/session/ingame/Ingame.h"
#include "platform/Animation.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Models.h"
#include "platform/NetNumber.h"
#include "platform/Random.h"
#include "platform/Scenes.h"
#include "platform/Time.h"
#include "platform/UIControls.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr unsigned kReelClickSound = 11;
constexpr unsigned kSlackAlarmSound = 13;
// Update compares this with the angler's animation index and skips the reel and release steps
// while they match.
constexpr int kAnglerStopped = 6;
constexpr const char* kHoldQuake = "Perfectholding_quake";
constexpr const char* kTensionQuake = "tension_quake";
constexpr float kDistanceOffset = 3.0f;  // the fight distance starts 3 units out
constexpr float kTutorialDistanceCap = 100.0f;
constexpr float kTutorialFarPopup = 90.0f;
// Lower than the popup distance, so a fish hovering around 90 does not raise the popup again and
// again: after showing at 90, it can show again once the fish has been back at 85 or nearer.
constexpr float kTutorialPopupRearm = 85.0f;
constexpr float kHoldRageInterval = 0.1f;
// Degrees from short drags, added up over several releases, that together make one hit.
constexpr float kShortDamageDegree = 120.0f;
constexpr float kWarningShare = 0.9f;  // of the break line
constexpr float kAutoDegreesPerSecond = 800.0f;

SharedObject2& Shared() { return *SharedObject2::GetInstance(); }
GameDataObject& Data() { return *GameDataObject::GetInstance(); }

// Text that is not a number counts as 0, so an unreadable resistance in a term like 1 - x / 100
// leaves the result unchanged.
float StatOf(std::string_view text) { return engine::TryParseFloat(text).value_or(0.0f); }
float Stat(const engine::OptString& text) { return StatOf(engine::TextOrEmpty(text)); }
float Stat(const engine::OptText& text) { return StatOf(engine::TextOrEmpty(text)); }

float Setting(const char* name) {
  GameObject* manager = GameObject::Find("SceneManager");
  const SettingTable* table = manager ? manager->GetComponent<SettingTable>() : nullptr;
  return table ? table->GetValueBySettingName(name) : 0.0f;
}

float GlobalValue(const char* key) {
  return engine::TryParseFloat(engine::TextOrEmpty(GlobalTable::GetFishStateValueByType(key))).value_or(0.0f);
}

cFish* HookedFish() { return Data().m_Fish.get(); }

// A null fish, or one without the behaviour, counts as not hiding, so callers need not check
// first.
bool FishHides(GameObject* fish) {
  const cFightingFish* behaviour = fish ? fish->GetComponent<cFightingFish>() : nullptr;
  return behaviour && behaviour->GetFishState() == eFightingFishState::eFightingFishState_Hide;
}

float Now() { return static_cast<float>(engine::Time::time()); }

GameObject* Tutorial() { return GameObject::Find("Tutorial"); }

GameObject* FightCameraChild(const char* name) {
  GameObject* camera = GameObject::Find("FightingCamera");
  return camera ? scenelookup::Optional(*camera, name) : nullptr;
}

}  // namespace

cReel2* cReel2::Find() {
  // The widget may be hidden between fights, and its root after a lost one: the scene
  // controller's own reference reaches it then.
  GameObject* root = GameObject::Find("UI Root (2D)");
  GameObject* widget =
      root ? scenelookup::Optional(*root, "Camera_ui/Anchor_Right/Panel_1/Reel_BG") : nullptr;
  if (!widget)
    if (Ingame* scene = Ingame::Current()) widget = scene->m_UIIngame.m_OutReelUI.get();
  return widget ? widget->GetComponent<cReel2>() : nullptr;
}

std::string cReel2::GageDownKey(float value) { return engine::FormatComposite("{0:0}", value); }

// ---- set-up ----

// Bound from its wake, not its start: the scene's load asks the reel before the first frame.
void cReel2::Awake() { Subsystems::Bind<IReel>(*this); }

// Takes back the bind from Awake, so IReel does not go on pointing at a destroyed widget.
void cReel2::OnDestroy() { Subsystems::Unbind<IReel>(*this); }

// Collects the scene objects and settings that the fight steps use. Apart from the UI root, a
// missing object does not stop the set-up; the steps test these links for null when they use them.
void cReel2::Start() {
  GameObject* root = GameObject::Find("UI Root (2D)");
  if (!root) {
    scenelookup::ErrorOnce("reel: \"UI Root (2D)\" is missing; the reel stays idle");
    return;
  }
  m_UICamera = scenelookup::Required(*root, "Camera_ui");
  m_WarningDist =
      scenelookup::Required(*root, "Camera_ui/Anchor_Center/Panel_fish_info_01/Sprite (icon_warning)");
  if (const engine::Camera* camera = m_UICamera ? m_UICamera->GetComponent<engine::Camera>() : nullptr) {
    const Vector3 screen = camera->WorldToScreenPoint(gameObject()->position());
    // The y is flipped to count down from the top of the screen, as PointerOnScreen does, so
    // centre and pointer can be subtracted: on a screen 720 high, 200 becomes 520.
    m_vReel2Pos = {screen.x, static_cast<float>(engine::Camera::screenHeight()) - screen.y, screen.z};
    // Both centres hold the same point. The first serves the widget's angle, the second the turn
    // and hold measurements.
    m_vReel3Pos = m_vReel2Pos;
  }
  if (GameObject* ingame = GameObject::Find("Ingame")) {
    m_RageSystem = ingame->GetComponent<RageSystem>();
    m_PerfectHold = ingame->GetComponent<PerpectHoldingSystem>();
    m_Ingame = ingame->GetComponent<Ingame>();
  }
  // The scene's one effect panel, which the round's catch labels share.
  m_EffectParent = scenelookup::Required("PanelEffect");
  if (m_EffectParent) {
    m_HoldingSucess = scenelookup::Required(*m_EffectParent, "Perfect_Holding_Sucess");
    m_HoldingFail = scenelookup::Required(*m_EffectParent, "Perfect_Holding_Fail");
  }
  // This object carries both the progress bar that GaugeFill reads and the quake animation that
  // GaugeQuake plays.
  m_TensionAniObj = engine::FindInHierarchy(root, "Progress Bar2_01");
  m_PerfectHoldingAniObj = scenelookup::Required(*root, "Camera_ui/Anchor_Center/Panel_PerfectHold_01");

  // One hidden copy is kept and switched on and off during overlong holds, unlike the copies from
  // MakeEffect, which are destroyed after a set time.
  if (engine::Template over = engine::LoadTemplate("2D/Prefebs/Perfect_Holding_Fail")) {
    m_PerfectHoldingOverEffect = engine::Instantiate(over, m_EffectParent.get());
    if (m_PerfectHoldingOverEffect) m_PerfectHoldingOverEffect->SetActive(false);
  }
  if (GameObject* manager = GameObject::Find("SceneManager"))
    m_TensionDownValue = manager->GetComponent<TensionDownValue>();
  // Read once, so the setting table must be filled before the reel starts. This share of the
  // fish's maximum tension is the breaking point in CalculationTension.
  m_TensionMaxPer = Setting("Tension_max_Per");
  m_PumpingDistanceValue = Setting("PumpingDistanceValue");
}

// Puts the reel back to its state before a fight. The tension begins at the player's value, since
// beginning at 0 would start the slack-line clock with the first release step.
void cReel2::Initialize() {
  RotateWidget(0);
  m_bEnableRoll = m_bHitReel = m_bFightingSuccess = false;
  m_fDegree = 0;
  m_fAccumTension = Shared().m_PlayerCurTension;
  m_bStartSubTension = false;
  m_TensionDegree = m_DistensDegree = m_LowTensionTime = 0;
  // The effects are scene objects, so they must be destroyed before the list, which is what
  // HoldEffects finds them by, is cleared.
  for (PerfectHoldingEffect& effect : m_HoldingEffectList)
    if (effect.m_EffectObj) engine::Destroy(effect.m_EffectObj.get());
  m_HoldingEffectList.clear();
  m_HoldRecoveryLifeTime = 0;
  m_GageDownMissingLogged = false;
}

// ---- the per-frame step ----

void cReel2::Update() {
  SharedObject2& so = Shared();
  // The round shows the reel only for a fight; until its HUD steps hide the widget between
  // fights, the fight flag stands for that.
  if (!so.bFight) return;
  // The whole step waits while this popup is present, including healing and the slack-line clock.
  if (GameObject* popup = GameObject::Find("Popup_Basic/Camera/Anchor/popup_a-1"))
    if (const PopupAfter* after = popup->GetComponent<PopupAfter>();
        after && after->res_id == "Event_AutoFishing_Raid")
      return;
  GameObject* fish = FightingFishObject();
  // During a skill animation just the fish marker, the distance label and the win test run;
  // tension, healing and input stand still.
  if (fish && so.g_SkillAniPlaying) {
    SkillAnimationFrame(*fish);
    return;
  }
  // A critical hit opens a window of m_CriTimer seconds in which CalculationDamage makes hits
  // critical without a roll. Hits inside the window do not prolong it.
  if (m_CriFlage) {
    m_CriTime += engine::Time::deltaTime();
    if (m_CriTime >= Data().m_CriTimer) {
      m_CriFlage = false;
      m_CriTime = 0;
    }
  }
  // These steps come before the test of the angler's animation, so healing goes on and the slack
  // alarm can end while the angler is stopped.
  FishDist();
  AllWaysRecorveryHelth();
  HoldEffects();
  SlackLineRecovery();
  if (AnglerAnimation() == kAnglerStopped) return;

  // Auto mode comes before the tutorial test. On tutorial page "1" with m_TutorialHp set, input is
  // ignored and the reel counts as released, until TensionRelease has shown the tip and cleared
  // the flag.
  if (so.currentAuto) {
    AutoRotate(fish);
  } else if (so.g_TutorialNum != "1" || !so.m_TutorialHp) {
    InputRotate(fish);
  } else {
    FishingRelease();
  }
  GaugeQuake();
  TutorialGuides();
}

void cReel2::SkillAnimationFrame(GameObject& fish) {
  SharedObject2& so = Shared();
  const Vector3 at = fish.position();
  FightHud::UpdateFishUI(at);
  const auto& angler = Data().m_MyCharacter;
  const Vector3 from = angler ? angler->GetPosition() : Vector3{};
  // Unlike FishDistance, this has no floor, so a fish inside the 3-unit offset gives a negative
  // number, which also wins.
  const float distance = Vector3::Distance(from, at) * Data().m_fDistanceValue - 3.0f;
  const std::string text = engine::FormatComposite("{0:0.00}", distance);
  if (GameObject* root = GameObject::Find("UI Root (2D)"))
    if (GameObject* label =
            scenelookup::Optional(*root, "Camera_ui/Anchor_Center/Panel_fish_info_01/Label_distance"))
      scenelookup::SetLabel(*label, text);
  // The win is judged on the rounded text, not on the raw distance: 0.004 prints as "0.00" and
  // wins, while 0.006 prints as "0.01" and does not. Unreadable text counts as 1 and so does not
  // win.
  if (engine::TryParseFloat(text).value_or(1.0f) <= 0.0f) {
    Win();
    // Takes Update out of the skill-animation branch, which could otherwise report the same win
    // again on the next frame.
    so.g_SkillAniPlaying = false;
  }
}

void cReel2::HoldEffects() {
  SharedObject2& so = Shared();
  // The start effect appears once for a press: the release steps arm m_HoldingStartFlage and it is
  // spent here.
  if (so.m_Holding && m_HoldingStartFlage) {
    CreatePerfectHoldingStartEffect();
    m_HoldingStartFlage = false;
  }
  if (m_HoldingEffectList.empty()) return;
  const float now = Now();
  // An effect lives for kEffectLife seconds from its creation. If its object is already gone, just
  // the entry is dropped.
  std::erase_if(m_HoldingEffectList, [now](const PerfectHoldingEffect& effect) {
    if (now - effect.m_Time < kEffectLife) return false;
    if (effect.m_EffectObj) engine::Destroy(effect.m_EffectObj.get());
    return true;
  });
}

// Acts when the fill crosses the high-tension mark, not on each frame above it. m_TensionAniFlage
// is true while the gauge is not quaking, so a gauge that stays high does not restart the clip.
void cReel2::GaugeQuake() {
  const bool high = GaugeFill() >= Data().m_HighTensionValue;
  if (high && m_TensionAniFlage) {
    PlayOn(m_TensionAniObj.get(), kTensionQuake);
    m_TensionAniFlage = false;
  } else if (!high && !m_TensionAniFlage) {
    StopOn(m_TensionAniObj.get(), kTensionQuake);
    m_TensionAniFlage = true;
  }
}

void cReel2::TutorialGuides() {
  SharedObject2& so = Shared();
  if (so.m_IsTutorial) return;
  // At most one of the two guides is up: the holding guide while the fish hides, the other one
  // otherwise. Outside a guided fight both are switched off.
  const bool guided = so.bFight && so.g_SimiTutorial;
  const bool hides = guided && FishHides(FightingFishObject());
  ShowTutorialObject("Camera/Anchor/guide_casting5", guided && !hides);
  ShowTutorialObject("Camera/Anchor/guide_holding/Panel_hold5", guided && hides);
}

// ---- the drag step ----

void cReel2::InputRotate(GameObject* fish) {
  // No pressed button makes this a release frame. With one, the first touch on the reel goes to
  // TouchDown and the frames after it go to DragFrame.
  if (!engine::Input::GetMouseButton(0)) {
    FishingRelease();
    return;
  }
  const engine::Camera* camera = m_UICamera ? m_UICamera->GetComponent<engine::Camera>() : nullptr;
  if (!camera) return;
  const engine::Vector2 mouse = engine::Input::mousePosition();
  const engine::Ray ray = camera->ScreenPointToRay({mouse.x, mouse.y, 0});
  // A press on something tagged "UI" near the camera counts neither as a drag nor as a release, so
  // the input step leaves the tension as it is.
  if (auto near = engine::Raycast(ray, kUiRayLength); near && near->gameObject->tag == "UI") return;

  const Vector3 pointer = PointerOnScreen();
  Vector3 c, u;
  // c points from the reel centre to where the drag began, u to where the pointer is now;
  // MeasureTurn takes the angle between them. Both stay zero until TouchDown has stored a click
  // position.
  if (m_ClickFlage) {
    c = (m_ClickPos - m_vReel3Pos).Normalized();
    u = (pointer - m_vReel3Pos).Normalized();
  }
  bReelHit = true;
  // A drag has to begin on the reel widget, and its first frame records the start without turning
  // anything. Once begun, it goes on even when the pointer leaves the widget.
  if (!m_bEnableRoll) {
    const auto hit = engine::Raycast(ray);
    if (!hit) {
      FishingRelease();
      return;
    }
    if (hit->gameObject->name() == "Reel_BG") TouchDown(pointer);
    return;
  }
  if (m_bHitReel) DragFrame(fish, c, u);
}

// Turns the widget to the pointer's angle and makes that angle the reference for ReverseLock, so
// the touch itself is not taken for a turn.
void cReel2::TouchDown(Vector3 pointer) {
  if (!m_ClickFlage) {
    m_ClickPos = pointer;
    m_ClickFlage = true;
  }
  m_vOldPos = m_vNewPos = pointer;
  bSmallDegree = false;
  ReelAngle();
  bSmallDegree = m_vNewPos.y - m_vReel2Pos.y > 0;
  RotateWidget(m_fDegree);
  m_fprevDegree = m_fDegree;
  bSurfaceLock = false;
  Shared().bReelRoll = true;
  m_bStartSubTension = false;
  m_bHitReel = m_bEnableRoll = true;
  bReelMove = false;
}

// Order matters here. MeasureTurn and the hit test use the lock as the previous frame left it,
// because ReverseLock updates it afterwards. Tension is settled before distance, so a line that
// breaks in this frame no longer pulls the fish.
void cReel2::DragFrame(GameObject* fish, Vector3 c, Vector3 u) {
  SharedObject2& so = Shared();
  // Dragging the reel is what ends a pause set by a tutorial step.
  if (so.m_StopIngame) so.m_StopIngame = false;
  m_vNewPos = PointerOnScreen();
  HoldTest();

  const DragMove move = ReelAngle();
  if (move.half != Half::Level && !bSurfaceLock) MeasureTurn(c, u);
  // One hit is landed when the total reaches m_ReelDamageAngle, and the surplus is dropped: with
  // an angle of 360, a total of 370 gives one hit and starts again at 0.
  if (m_DamageDegree >= Data().m_ReelDamageAngle && !bSurfaceLock) {
    m_ShortDamageDegree = 0;
    m_DamageDegree = 0;
    CalculationDamage(false);
  }
  const bool turning = ReverseLock(move);
  m_vOldPos = m_vNewPos;

  if (fish) {
    const float grown = CalculationTension(turning, 0, 0);
    TutorialSkillTimers();
    // The loss has already been reported by then, so the rest of the frame must not run.
    if (grown == kBrokenLine) return;
  }
  CalculationAnimation(turning);
  // The first argument stays true for a pointer at rest. The lock argument then withholds the
  // pull, and as the reel is still held, the fish does not swim off as it would on a release.
  CalculationDistance(true, 0, !turning);
  if (m_bFightingSuccess) Win();
}

// Compares the pointer's direction from the reel centre with a stored one: within m_HoldAngle it
// is a hold, beyond it the new direction becomes the reference. Slow drift therefore adds up. With
// an angle of 5, a pointer moving 2 degrees a frame holds at 2 and 4 and breaks the hold at 6.
void cReel2::HoldTest() {
  SharedObject2& so = Shared();
  const Vector3 h = (m_vNewPos - m_vReel3Pos).Normalized();
  const float a = Vector3::Angle(m_BeforMousePosHold, h);
  if (a > Data().m_HoldAngle) {
    if (m_EffectParent)
      if (GameObject* start = scenelookup::Optional(*m_EffectParent, "Perfect_Holding_Start_1"))
        start->SetActive(false);
    m_BeforMousePosHold = h;
    m_HoldRecoveryLifeTime = 0;
    so.m_Holding = false;
    return;
  }
  so.m_Holding = true;
  PerpectHoldingSystem* hold = m_PerfectHold.get();
  // Done once for a press. FishingRelease arms the flag again, so moving the reel between two
  // holds does not initialise the gauge a second time.
  if (m_HoldGageInitFlage) {
    if (hold) hold->InitHoldGage();
    m_HoldGageInitFlage = false;
  }
  if (hold) hold->PerfectHolding();
  if (Ingame* ingame = m_Ingame.get()) ingame->SetPerfectHoldingAlpa(true);
  m_HoldRecoveryLifeTime = 0;
  m_PerfectGameAlpaTime = 0;
  // What follows is the price of an overlong hold: a penalty and a fail effect once for a press,
  // and tension growth on each further frame of it.
  if (!hold || !hold->IsHoldingOver()) return;
  if (m_PerfectOverFlage) {
    hold->PerfectHoldingOverTension();
    CreatePerfectHoldingFailEffect();
    m_PerfectOverFlage = false;
  }
  OverHoldingTensionGrow();
  if (!IsPlayingOn(m_PerfectHoldingAniObj.get(), kHoldQuake)) {
    PlayOn(m_PerfectHoldingAniObj.get(), kHoldQuake);
    m_PerfectHoldingAniFlage = false;
  }
}

// Gives the pointer's angle around the reel centre in degrees, 0 to the right and rising
// anticlockwise. Vector3::Angle covers 0 to 180, so the half decides the rest: y counts down, so a
// negative y lies above the centre and keeps the angle, while below it is taken from 360. Straight
// up gives 90, straight down 270.
cReel2::DragMove cReel2::ReelAngle() {
  DragMove move;
  const Vector3 v{m_vNewPos.x - m_vReel2Pos.x, m_vNewPos.y - m_vReel2Pos.y, 0};
  const float theta = Vector3::Angle(v, {1, 0, 0});
  if (v.y < 0) {
    m_fDegree = theta;
    move.half = Half::Upper;
    move.enteredUpper = !bSmallDegree;
    bSmallDegree = true;
  } else if (v.y > 0) {
    m_fDegree = 360.0f - theta;
    move.half = Half::Lower;
    move.enteredLower = bSmallDegree;
    bSmallDegree = false;
  }
  // With the pointer exactly level with the centre neither branch runs: the last angle and half
  // are kept, and DragFrame measures no turn.
  return move;
}

// Adds up changes of the angle between the drag's start and the pointer. That angle goes from 0 to
// 180 and back again during a full turn, so the size of each change counts and not its sign: 30 to
// 50 adds 20, 50 to 40 adds 10.
void cReel2::MeasureTurn(Vector3 c, Vector3 u) {
  const float psi = Vector3::Angle(c, u);
  if (psi == m_BeforDegree) return;
  const float delta = std::fabs(psi - m_BeforDegree);
  m_BeforDegree = psi;
  // The totals are separate because each is used up at a different moment: by the tension step,
  // the distance step, a hit, or a click sound.
  m_TensionDegree += delta;
  m_DistensDegree += delta;
  m_DamageDegree += delta;
  m_SoundDegree += delta;
  if (m_SoundDegree >= Data().m_ReelSpeed) {
    if (SoundScript* sounds = SoundScript::Find()) sounds->ManagedPlaySound(kReelClickSound, false);
    m_SoundDegree = 0;
  }
}

// Lets the reel turn in one direction, that of a falling angle. A rising angle locks it and a
// falling one unlocks it. The result is true when the reel has really turned in this frame.
bool cReel2::ReverseLock(const DragMove& move) {
  // Passing 0 degrees makes the angle jump by almost 360, so the comparisons need the
  // half-crossing flags. Going on from 5 to 355 looks like a rise, but enteredLower prevents the
  // lock; going back from 355 to 5 looks like a fall, but enteredUpper keeps a locked reel locked.
  const float cur = m_fDegree;
  if (bSurfaceLock) {
    if (cur < m_fprevDegree && !move.enteredUpper) {
      bSurfaceLock = false;
    } else {
      m_fprevDegree = cur;
      bReelMove = false;
      return false;
    }
  } else {
    if (cur > m_fprevDegree && !move.enteredLower) {
      bSurfaceLock = true;
      bReelMove = false;
    }
    // The widget still follows the pointer on the frame that locks it; after that it stands still
    // until the lock opens.
    RotateWidget(cur);
    m_fprevDegree = cur;
    if (bSurfaceLock) {
      bReelMove = false;
      return false;
    }
  }
  RotateWidget(cur);
  bReelMove = true;
  // A pointer at rest is not a turn, even with the lock open. The test needs the position of the
  // frame before, which is why DragFrame updates m_vOldPos after this call.
  if (m_vNewPos == m_vOldPos) {
    bReelMove = false;
    return false;
  }
  return true;
}

void cReel2::RotateWidget(float degree) { gameObject()->transform.SetLocalEulerAngles({0, 0, degree}); }

void cReel2::TutorialSkillTimers() {
  SharedObject2& so = Shared();
  if (!so.m_IsTutorial) return;
  if (so.m_Skill1) {
    TutorialSkillTimer(so.m_Skill1, m_Skill1Time, "16", false);
  } else if (so.m_Skill2) {
    TutorialSkillTimer(so.m_Skill2, m_Skill2Time, "17", true);
  }
}

// Called from DragFrame, so the 1.5 seconds pass during drags and not while the reel is released.
// At their end page "2" opens the given page and restarts the skills' cool time; the game pauses
// there, or on any page when pauseAlways is set.
void cReel2::TutorialSkillTimer(bool& active, float& time, const char* page, bool pauseAlways) {
  SharedObject2& so = Shared();
  time += engine::Time::deltaTime();
  so.m_TutorialSkillAct = true;
  if (time < 1.5f) return;
  const bool pageStep = so.g_TutorialNum == "2";
  if (pageStep) {
    Subsystems::Get<ITutorial>().OpenTutorial(page);
    Subsystems::Get<IFightSkills>().SetSkillCoolTime();
  }
  if (pageStep || pauseAlways) {
    so.m_StopIngame = true;
    so.m_TutorialReel = false;
  }
  active = false;
  so.m_TutorialSkillAct = false;
}

// ---- the release step ----

void cReel2::FishingRelease() {
  // Runs on each frame without a usable press, not just when the finger lifts, so its steps have
  // to bear being repeated.
  SharedObject2& so = Shared();
  if (m_PerfectHoldingOverEffect) m_PerfectHoldingOverEffect->SetActive(false);
  bSurfaceLock = false;
  if (IsPlayingOn(m_PerfectHoldingAniObj.get(), kHoldQuake)) StopOn(m_PerfectHoldingAniObj.get(), kHoldQuake);
  m_PerfectHoldingAniFlage = true;
  if (FishHides(FightingFishObject())) FishHideRecorveryHelthNoHold();
  bReelMove = bReelHit = false;
  if (m_bEnableRoll) m_bHitReel = m_bEnableRoll = false;

  TensionRelease();

  // The degrees of the drag just ended must be banked before InitDamageValue sets them to 0; in
  // the reverse order short drags would never add up to a hit.
  SetShortDamageValue();
  InitDamageValue();
  m_HoldGageInitFlage = true;
  so.m_Holding = false;
  if (PerpectHoldingSystem* hold = m_PerfectHold.get()) hold->CheckPerfectHolding();
  // Arms the one-time start and fail effects for the next press.
  m_PerfectOverFlage = m_HoldingStartFlage = true;
  FadePerfectHold();
}

// Hides the hold display after one second without a hold. A hold frame sets the time back to 0 in
// HoldTest.
void cReel2::FadePerfectHold() {
  m_PerfectGameAlpaTime += engine::Time::deltaTime();
  if (m_PerfectGameAlpaTime >= 1.0f) {
    if (Ingame* ingame = m_Ingame.get()) ingame->SetPerfectHoldingAlpa(false);
    m_PerfectGameAlpaTime = 0;
  }
}

// Ends the drag for measuring, so the next touch gets its own start point. The tension and
// distance totals are left alone, and degrees they have not used up yet still count later.
void cReel2::InitDamageValue() {
  m_bEnableRoll = m_ClickFlage = false;
  m_ClickPos = {};
  m_DamageDegree = m_BeforDegree = 0;
}

void cReel2::TensionRelease() {
  SharedObject2& so = Shared();
  // At zero there is nothing left to decay, and the slack-line clock takes over.
  if (m_fAccumTension <= 0) {
    SlackLine(true);
    return;
  }
  // The first release frame just arms the decay; tension, distance and animation follow from the
  // next frame on.
  if (!m_bStartSubTension) {
    m_bStartSubTension = true;
    return;
  }
  const float r = so.m_TensionRecovery * engine::Time::deltaTime();
  const bool hides = FishHides(FightingFishObject());
  // The tutorial decays at the plain rate, without a "gage_down" factor, and not at all during a
  // pause. The first such release on page "1" opens the tip once.
  if (so.m_IsTutorial) {
    if (so.m_StopIngame) {
      if (so.m_TutorialHp && so.g_TutorialNum == "1") {
        ShowTutorialObject("Camera/Anchor/guide_hp", true);
        TutorialHpTip();
        so.m_TutorialHp = false;
        so.m_TutorialReel = false;
      }
    } else if (!hides) {
      m_fAccumTension -= r;
    }
  } else if (!hides) {
    const engine::OptString factor =
        m_TensionDownValue
            ? m_TensionDownValue->GetTensionDownValueByCurrTension(GageDownKey(m_fAccumTension))
            : engine::OptString{};
    if (!factor && !m_GageDownMissingLogged) {
      // Logged once a fight: the decay is held while the table lacks the row.
      engine::Log::Warning("reel: no \"gage_down\" row for tension " + GageDownKey(m_fAccumTension) +
                           "; the tension does not decay");
      m_GageDownMissingLogged = true;
    }
    // The factor depends on the tension itself: a recovery of 20, a frame of 0.1 s and a factor of
    // 0.5 take off 1. A factor that cannot be read as a number counts as 0.
    m_fAccumTension -= r * engine::TryParseFloat(engine::TextOrEmpty(factor)).value_or(0.0f);
  }
  if (m_fAccumTension < 0) m_fAccumTension = 0;
  DecayedFrame(so.m_PlayerCurTension);
}

// The common end of a manual and an automatic release frame. Below 1 percent of the reference the
// phase is over, so with a reference of 200 a tension under 2 ends it, and the next release frame
// has to arm the decay again.
void cReel2::DecayedFrame(float phaseEndReference) {
  SharedObject2& so = Shared();
  so.bReelRoll = false;
  if (!so.m_StopIngame) ShowTension();
  CalculationDistance(false, 0, true);
  CalculationAnimation(false);
  if (m_fAccumTension < 0.01f * phaseEndReference || m_fAccumTension <= 0) {
    m_bStartSubTension = false;
    if (!so.m_StopIngame) ShowTension();
  }
}

void cReel2::TutorialHpTip() { Subsystems::Get<ITutorial>().OpenTutorial("6"); }

// Runs the clock towards a lost fight while the line has no tension. The tutorial is exempt from
// the clock, but the distance step is called in both cases.
void cReel2::SlackLine(bool alarmSound) {
  SharedObject2& so = Shared();
  if (!so.m_IsTutorial) {
    so.LandingFail = LANDINGFAIL::LANDINGFAIL_TENSION_LOW;
    m_LowTensionTime += engine::Time::deltaTime();
    if (GameObject* alarm = FightCameraChild("effect_tentionalert")) alarm->SetActive(true);
    // The sound is started once in a slack spell; SlackLineRecovery stops it and arms it again.
    if (alarmSound && m_LowTensionSoundFlage) {
      if (SoundScript* sounds = SoundScript::Find()) sounds->ManagedPlaySound(kSlackAlarmSound, true);
      m_LowTensionSoundFlage = false;
    }
    m_LowTensionFlage = true;
    if (m_LowTensionTime >= Data().m_FishLimitLowTensionTime) ReportFailure();
  }
  CalculationDistance(false, 0, true);
}

// Called ahead of the input step, so it ends the alarm on the frame after the tension came back.
// It also sets the clock to 0, which means that the time limit has to pass in one unbroken spell.
void cReel2::SlackLineRecovery() {
  if (m_fAccumTension <= 0 || !m_LowTensionFlage) return;
  if (GameObject* alarm = FightCameraChild("effect_tentionalert")) alarm->SetActive(false);
  if (SoundScript* sounds = SoundScript::Find()) sounds->StopSound(kSlackAlarmSound);
  m_LowTensionFlage = false;
  m_LowTensionTime = 0;
  m_LowTensionSoundFlage = true;
}

// ---- auto reeling ----

void cReel2::AutoRotate(GameObject* fish) {
  // Swings between two marks: reel in until the tension is above the upper share of the maximum,
  // then release until it is below the lower one. With shares of 0.8 and 0.3 and a maximum of 100,
  // it climbs past 80 and falls below 30. The gap keeps it from switching back and forth around
  // one value.
  const float t = m_fAccumTension;
  const float m = Shared().m_CurFishMaxTension;
  // The frame that switches does nothing else.
  if (AutoTensionUp) {
    if (t > m * AutoUpTentionLimit) {
      AutoTensionUp = false;
      if (SoundScript* sounds = SoundScript::Find()) sounds->StopSound(kReelClickSound);
      return;
    }
    AutoTensionUpState(fish);
    return;
  }
  if (t < m * AutoDownTentionLimit) {
    AutoTensionUp = true;
    return;
  }
  AutoRelease(fish);
}

// Takes the place of DragFrame in auto mode: the angle falls at a set rate instead of following
// the pointer, and the degrees go into the same totals.
void cReel2::AutoTensionUpState(GameObject* fish) {
  const GameDataObject& data = Data();
  // While the fish hides the angle stays as it is, so the turn measured below is 0.
  if (!FishHides(fish)) {
    // The worn auto bait sets the speed; a bait without a row or speed turns at the base rate.
    const float speed =
        engine::TryParseFloat(AutoBaitTable::GetReelSpeed(Shared().SavedBaitID)).value_or(1.0f);
    // At a bait speed of 1.5, a frame of 0.05 s turns the reel by 800 * 1.5 * 0.05 = 60 degrees.
    m_fDegree -= kAutoDegreesPerSecond * speed * engine::Time::deltaTime();
  }
  const float turned = std::fabs(m_fprevDegree - m_fDegree);
  m_TensionDegree += turned;
  m_DistensDegree += turned;
  m_DamageDegree += turned;
  m_SoundDegree += turned;
  if (m_SoundDegree >= data.m_ReelSpeed) {
    if (SoundScript* sounds = SoundScript::Find()) sounds->ManagedPlaySound(kReelClickSound, false);
    m_SoundDegree = 0;
  }
  // The angle keeps falling here, down to -360, rather than staying between 0 and 360. The reset
  // comes after the turn has been measured, so the jump back to 0 is not counted as turning.
  if (m_fDegree < -360.0f) m_fDegree = 0;
  if (m_DamageDegree >= data.m_ReelDamageAngle) {
    m_ShortDamageDegree = 0;
    m_DamageDegree = 0;
    CalculationDamage(false);
  }
  RotateWidget(m_fDegree);
  m_fprevDegree = m_fDegree;
  // Keeps the drag closed, so going back to manual reeling has to begin with a new touch.
  m_bEnableRoll = false;
  if (fish && CalculationTension(true, 0, 0) == kBrokenLine) return;
  CalculationAnimation(true);
  CalculationDistance(true, 0, false);
  if (m_bFightingSuccess) Win();
}

// Does the work of FishingRelease and TensionRelease for auto mode, so a rule that both ways of
// releasing share has to be changed in both places.
void cReel2::AutoRelease(GameObject* fish) {
  SharedObject2& so = Shared();
  bSurfaceLock = false;
  if (m_PerfectHoldingOverEffect) m_PerfectHoldingOverEffect->SetActive(false);
  const bool hides = FishHides(fish);
  if (hides) FishHideRecorveryHelthNoHold();

  if (m_fAccumTension <= 0) {
    SlackLine(false);  // no alarm sound on the auto path
  } else if (!m_bStartSubTension) {
    m_bStartSubTension = true;
  } else {
    const bool stopped = so.m_IsTutorial && so.m_StopIngame;
    // No "gage_down" factor on the auto path.
    if (!stopped && !hides) m_fAccumTension -= so.m_TensionRecovery * engine::Time::deltaTime();
    if (m_fAccumTension < 0) m_fAccumTension = 0;
    if (stopped && so.m_TutorialHp) {
      ShowTutorialObject("Camera/Anchor/guide_hp", true);
      if (so.g_TutorialNum == "1") TutorialHpTip();
      so.m_TutorialHp = false;
      so.m_TutorialReel = false;
    }
    // The phase ends at 1 percent of the fish's maximum tension here, where a manual release goes
    // by the player's tension.
    DecayedFrame(so.m_CurFishMaxTension);
  }

  // Bank first, clear second, as in FishingRelease.
  SetShortDamageValue();
  InitDamageValue();
  so.m_Holding = false;
  if (PerpectHoldingSystem* hold = m_PerfectHold.get()) hold->CheckPerfectHolding();
  m_PerfectOverFlage = m_HoldingStartFlage = true;
  FadePerfectHold();
}

// ---- tension ----

void cReel2::SetCurTension(float tensionValue, bool flage) {
  // True adds and false subtracts. The result is neither drawn nor tested for a broken line here;
  // later tension steps do that.
  m_fAccumTension += flage ? tensionValue : -tensionValue;
  if (m_fAccumTension < 0) m_fAccumTension = 0;
}

// Draws the new value at once, unlike SetCurTension. A result below 0 counts as a slack line,
// since the release steps test for 0 or less.
void cReel2::SetTensionDown(float DownValue) {
  m_fAccumTension -= DownValue;
  ShowTension();
}

// Grows the tension by the degrees turned and returns the growth value, or kBrokenLine once the
// line has broken and the loss was reported. A caller must stop its frame on kBrokenLine.
float cReel2::CalculationTension(bool bRotate, float, float) {
  SharedObject2& so = Shared();
  const GameDataObject& data = Data();
  cFish* fish = HookedFish();
  GameObject* fishObject = FightingFishObject();
  cFightingFish* behaviour = fishObject ? fishObject->GetComponent<cFightingFish>() : nullptr;
  const FishTypeData type =
      fish && so.m_FishInfo ? fish->GetFishTypeData(so.m_FishInfo->m_FishType) : FishTypeData{};
  const float attack = Stat(CCharacterStatusInfo::Total.Atk);
  const float basic = so.m_BasicTensionGrow;

  // A zero attack grows nothing rather than a NaN that would never end the fight.
  const bool noAttack = attack == 0.0f;
  // The growth is the basic value scaled by fish strength over attack: with basic 10, strength 120
  // and attack 100 it is 10 * (0.2 + 1) = 12.
  float g = noAttack ? 0.0f : basic * (SafeDivide(type.m_FishStrength - attack, attack) + 1.0f);
  // Stored before the limits are applied, so OverHoldingTensionGrow works with the unlimited
  // value.
  so.m_FinalTensionGrowValue = g;
  if (!noAttack) {
    // Keeps the growth between two multiples of the basic value: with basic 10 and a maximum of 2,
    // a growth of 25 becomes 20.
    if (g >= basic * data.m_TensionMaxValue) g = basic * data.m_TensionMaxValue;
    if (g <= basic * data.m_TensionMinValue) g = basic * data.m_TensionMinValue;
  }

  // The growth for one degree turned. It stays 0 without attack and while the fish uses a skill,
  // so turning adds no tension then.
  float p = 0;
  if (noAttack) {
    SafeDivide(1.0f, attack);  // logs the bad stat once per fight
  } else if (behaviour && behaviour->GetSkillActivity()) {
    m_PumpingSkill = true;
  } else {
    // First frame after the fish's skill: the vibration is stopped once.
    if (m_PumpingSkill) {
      Subsystems::Get<IFeedback>().StopVibe();
      m_PumpingSkill = false;
    }
    const float descend = behaviour ? behaviour->fTesion_Regi_Descend : 0.0f;
    // A full turn adds g, less the resistance. With g = 12, a descend of 1 and a resistance of 50,
    // one degree adds 12 / 360 * 0.5, about 0.017.
    p = g / 360.0f * (1.0f - descend * Stat(CCharacterStatusInfo::Total.m_TensionResist) / 100.0f);
    if (GaugeFill() >= data.m_HighTensionValue)
      p *= 1.0f - Stat(CCharacterStatusInfo::Total.m_HighTensionResist) / 100.0f;
  }

  // With strength left, the fish charges for the degrees turned, and these are used up on turning
  // frames and kept on others. Once it is exhausted, each call adds a tenth of one degree's
  // growth, whether the reel turned or not.
  const bool strengthLeft = fish && fish->m_FightingFishInfo.m_fRemainStrength > 0;
  if (strengthLeft) {
    if (bRotate) {
      m_fAccumTension += p * m_TensionDegree;
      m_TensionDegree = 0;
    }
  } else {
    m_fAccumTension += 0.1f * p;
  }
  if (!so.m_StopIngame) ShowTension();

  // The line breaks at the m_TensionMaxPer share of the fish's maximum. The tutorial is exempt,
  // and so is an exhausted fish in tutorial steps "7" and "8".
  if (m_fAccumTension < so.m_CurFishMaxTension * m_TensionMaxPer) return g;
  if (so.m_IsTutorial) return g;
  if (!strengthLeft && (so.g_CurTutorialIndex == "7" || so.g_CurTutorialIndex == "8")) return g;
  so.LandingFail = LANDINGFAIL::LANDINGFAIL_TENSION_OVER;
  FillGauge();
  ReportFailure();
  return kBrokenLine;
}

// Raises the tension on each frame of an overlong hold. It does not test for a broken line itself;
// in DragFrame, CalculationTension does so later in the same frame.
void cReel2::OverHoldingTensionGrow() {
  SharedObject2& so = Shared();
  cFish* fish = HookedFish();
  const float movement =
      fish && so.m_FishInfo ? fish->GetFishTypeData(so.m_FishInfo->m_FishType).m_FishMoveMent : 0.0f;
  // A zero reeling speed grows nothing rather than a NaN that would never end the fight.
  if (UsableDivisor(so.m_CurReelingSpeed)) {
    // Compares the fish's movement with the reeling speed: 30 against 20 gives 0.5, 10 against 20
    // gives -0.5. The two global values then limit it, and if they let a negative value through, a
    // fish slower than the reel eases the tension.
    float c = (movement - so.m_CurReelingSpeed) / so.m_CurReelingSpeed;
    const float maxMove = GlobalValue("Perfect_Hold_Maxmovecom");
    const float minMove = GlobalValue("Perfect_Hold_Minmovecom");
    if (c > maxMove) c = maxMove;
    if (c < minMove) c = minMove;
    m_fAccumTension += c * so.m_FinalTensionGrowValue * GlobalValue("Hold_Tension_Revision") *
                       (1.0f - Stat(CCharacterStatusInfo::Total.m_PHTensionPenalty) / 100.0f);
  }
  ShowTension();
  if (m_PerfectHoldingOverEffect) m_PerfectHoldingOverEffect->SetActive(true);
  m_PerfectHoldOverEffect = true;
}

void cReel2::CalculationAnimation(bool bRotate) {
  // A cooling skill with its animation check keeps its own animation on the angler.
  if (const SkillObj* skills = SkillObj::Find();
      skills && skills->GetAniCheck() &&
      (skills->GetUpSkillAct() || skills->GetSideSkillAct() || skills->GetDownSkillAct()))
    return;
  TensionStateUpdate(bRotate);
}

void cReel2::TensionStateUpdate(bool bRotate) {
  if (!Shared().bFight) return;
  // So does a skill's banner while the scene shows it.
  if (const IngameFightUI* hud = IngameFightUI::Find();
      hud && (hud->GetUpSkillEffect() || hud->GetSideSkillEffect() || hud->GetDownSkillEffect()))
    return;
  // The class held at this point decides the frame; a switch made inside takes effect on the next
  // one.
  if (tension == Tension::bigtension) {
    BigTension(bRotate);
  } else {
    SmallTension(bRotate);
  }
}

// Picks the angler's next animation, or -1 to keep the current one; an x beyond 3 or -3 counts as
// being to one side. With the reel at rest, poses change by way of idle. In the small class with
// the fish at x = 5, turning gives 33, letting go gives 12 and the frame after that gives 18.
int cReel2::PoseAnimation(Tension cls, bool turning, float x, int current) {
  constexpr int kReelRight = 33, kReelLeft = 34;
  const bool big = cls == Tension::bigtension;
  const int idle = big ? 19 : 12, leanLeft = big ? 24 : 17, leanRight = big ? 25 : 18;
  if (turning) {
    if (x > 3) return kReelRight;
    if (x < -3) return kReelLeft;
    return -1;
  }
  if (current == idle) {
    if (x > 3) return leanRight;
    if (x < -3) return leanLeft;
    return -1;
  }
  if (current == leanLeft && x >= -3) return idle;
  if (current == leanRight && x <= 3) return idle;
  if (current == kReelRight || current == kReelLeft) return idle;
  return -1;
}

void cReel2::SmallTension(bool bRotate) {
  GameObject* fish = FightingFishObject();
  const int pose = PoseAnimation(tension, bRotate, fish ? fish->position().x : 0.0f, AnglerAnimation());
  if (pose >= 0) PlayAngler(pose);
  const float start = Shared().m_PlayerCurTension;
  // Half of the player's tension divides the classes: with 100, a tension of 60 switches to the
  // big class, and BigTension switches back at 50 or less.
  if (m_fAccumTension > 0.5f * start && m_fAccumTension <= 0.8f * start) {
    tension = Tension::bigtension;
    // Played after the pose chosen above and so replaces it; the next frame can lean again from
    // this idle.
    PlayAngler(19);
    Shared().BigTension = true;
  }
}

void cReel2::BigTension(bool bRotate) {
  GameObject* fish = FightingFishObject();
  const int pose = PoseAnimation(tension, bRotate, fish ? fish->position().x : 0.0f, AnglerAnimation());
  if (pose >= 0) PlayAngler(pose);
  if (m_fAccumTension <= 0.5f * Shared().m_PlayerCurTension) {
    tension = Tension::smalltension;
    PlayAngler(12);
    Shared().BigTension = false;
  }
}

// ---- line distance and hits ----

float cReel2::FishDistance(bool withOffset) const {
  // The world distance times m_fDistanceValue. With the offset, 3 is taken off and the result
  // stops at 0, so 12 becomes 9 and 2 becomes 0. The origin is used in place of a missing angler
  // or fish.
  const cFish* fish = HookedFish();
  const auto& angler = Data().m_MyCharacter;
  const Vector3 from = angler ? angler->GetPosition() : Vector3{};
  const Vector3 at = fish ? fish->GetFightingFishPos() : Vector3{};
  const float w = Vector3::Distance(from, at) * Data().m_fDistanceValue;
  if (!withOffset) return w;
  return std::max(w - kDistanceOffset, 0.0f);
}

// Moves the fish for one frame and tests whether it is landed or out of reach. A turning, unlocked
// reel pulls it in, a released one lets it swim off, and a turning but locked one leaves it where
// it is. A hold or reverse lock comes first and ends the method early.
void cReel2::CalculationDistance(bool bRotate, float, bool bLock) {
  SharedObject2& so = Shared();
  const GameDataObject& data = Data();
  if (so.m_IsTutorial && so.m_StopIngame) return;
  cFish* fish = HookedFish();
  if (!fish) return;
  const eFightingFishState state = fish->GetFightingFishState();
  // A hiding fish cannot be pulled. The degrees turned meanwhile are dropped, or they would all
  // pull at once when it comes out.
  if (state == eFightingFishState::eFightingFishState_Hide) {
    m_DistensDegree = 0;
    return;
  }
  // Read before anything moves: a hit of this frame does not change how the fish is pulled.
  const bool lifeLeft = fish->m_FightingFishInfo.m_fRemainStrength > 0;
  const bool guidedSteps = so.g_CurTutorialIndex == "7" || so.g_CurTutorialIndex == "8";
  // Measured before the fish moves, so a pull that brings it in is noticed at the next call.
  float d = FishDistance(true);
  if ((so.m_IsTutorial || guidedSteps) && d > kTutorialDistanceCap) d = kTutorialDistanceCap;
  const std::string text = engine::FormatComposite("{0:0.00}", d);
  RageSystem* rage = m_RageSystem.get();
  if (rage) rage->CalculationRageGageByOneSecond("Fish_Distance_Rage_Inc", d);
  IngameFightUI* hud = IngameFightUI::Find();
  const float dt = engine::Time::deltaTime();
  const auto& angler = data.m_MyCharacter;
  const Vector3 from = angler ? angler->GetPosition() : Vector3{};
  // Horizontal unit vector from the fish to the angler.
  Vector3 toAngler = from - fish->GetFightingFishPos();
  toAngler.y = 0;
  toAngler = toAngler.Normalized();

  // While held or locked, the fish slips away at its in-hold speed, and neither the landing test
  // nor the break-line test below is reached.
  if (so.m_Holding || bSurfaceLock) {
    m_HoldRageTime += dt;
    // Hold rage comes in steps, at most one in a call, and the time beyond a step is dropped.
    if (m_HoldRageTime >= kHoldRageInterval) {
      if (rage) rage->CalculationRageGageByHold("Fish_Holding_Rage_Inc", 0);
      m_HoldRageTime = 0;
    }
    const FishTypeData type =
        fish->GetFishTypeData(so.m_FishInfo ? so.m_FishInfo->m_FishType : engine::OptText{});
    fish->SubFighingFishPos(toAngler * -(type.m_FishMoveMentInHold * dt));
    const bool raging = state == eFightingFishState::eFightingFishState_Rage ||
                        state == eFightingFishState::eFightingFishState_Crazy;
    if (raging && hud) hud->SetFishDistance(text);
    if (state != eFightingFishState::eFightingFishState_None)
      FightHud::UpdateFishUI(fish->GetFightingFishPos());
    return;
  }

  if (hud) hud->SetFishDistance(text);
  if (so.m_IsTutorial) {
    if (d >= kTutorialFarPopup && m_OverDistancePopup) {
      ShowTutorialObject("Camera/Anchor/popup_alarm", true);
      ShowTutorialObject("Camera/Anchor/popup_alarm/range", true);
      so.m_CurFishDistance = d;
      m_OverDistancePopup = false;
    } else if (d <= kTutorialPopupRearm) {
      m_OverDistancePopup = true;
    }
  }
  // Just raises the flag; DragFrame and AutoTensionUpState call Win after this method has
  // returned.
  if (d <= 0) {
    m_bFightingSuccess = true;
    return;
  }
  if (d >= data.m_fBreakLine && !so.m_IsTutorial && !guidedSteps) {
    so.LandingFail = LANDINGFAIL::LANDINGFAIL_DISTANCE_OVER;
    ReportFailure();
    return;
  }
  // At the break line this point is reached by fights that the test above exempts. The raid
  // guide's fight is lost all the same, but leaves LandingFail as it was.
  if (so.g_SuperRaidGuideFighting && d >= data.m_fBreakLine) {
    ReportFailure();
    return;
  }
  if (state == eFightingFishState::eFightingFishState_None) return;

  if (bRotate && !bLock) {
    if (lifeLeft) {
      const stFightingInfo& info = fish->m_FightingFishInfo;
      const float player = angler ? angler->GetAttack() * static_cast<float>(angler->GetHp()) *
                                        static_cast<float>(angler->GetLevel())
                                  : 0.0f;
      // The fish's length is never set, so this stays false; kept as the game balances it.
      const bool outweighs =
          info.m_fWeight * info.m_fLength * (static_cast<float>(info.m_iRarity) * 0.5f) > player;
      const float resist = so.m_FishInfo ? Stat(so.m_FishInfo->m_FishReelRes) : 0.0f;
      // One full turn pulls by m_CurReelingSpeed, less the fish's resistance: 180 degrees at speed
      // 4 with a resistance of 0.25 give 180 * 4 / 360 * 0.75 = 1.5.
      float pull = m_DistensDegree * (so.m_CurReelingSpeed / 360.0f) * (1.0f - resist);
      m_DistensDegree = 0;
      const cFightingFish* behaviour =
          fish->m_FightingObject ? fish->m_FightingObject->GetComponent<cFightingFish>() : nullptr;
      if (behaviour && behaviour->GetSkillActivity()) pull *= m_PumpingDistanceValue;
      fish->SubFighingFishPos(toAngler * (outweighs ? -pull : pull));
      if (rage) rage->CalculationRageGageByWallWays("Fish_Distancedec_Rage_Inc", 0);
    } else {
      // An exhausted fish comes in at a steady speed, however far the reel was turned.
      fish->SubFighingFishPos(toAngler * (data.m_fSecrevision * dt));
    }
  } else if (!bRotate && lifeLeft) {
    const bool capped = so.m_IsTutorial || guidedSteps;
    // In guided fights d is cut to 100 above, so at that distance the fish stops swimming off,
    // while its rage still falls.
    if (!capped || d < kTutorialDistanceCap) {
      const FishTypeData type =
          fish->GetFishTypeData(so.m_FishInfo ? so.m_FishInfo->m_FishType : engine::OptText{});
      fish->SubFighingFishPos(toAngler * -(type.m_FishMoveMent * dt));
    }
    if (rage) rage->RageGageMinus("Fish_Realease_Rage_Dec", d);
  }
  FightHud::UpdateFishUI(fish->GetFightingFishPos());
}

// Lands one hit and returns its size. A Grogy fish loses the rest of its life at once, a hiding
// one is healed by the hit, and in other states attack and defence decide.
float cReel2::CalculationDamage(bool) {
  SharedObject2& so = Shared();
  const GameDataObject& data = Data();
  cFish* fish = HookedFish();
  if (!fish) return 0;
  if (RageSystem* rage = m_RageSystem.get()) rage->CalculationRageGageByDamage("Fish_Attack_Rage_Inc", 0);
  float& life = fish->m_FightingFishInfo.m_fRemainStrength;
  float value = 0;
  bool critical = false;
  switch (fish->GetFightingFishState()) {
    case eFightingFishState::eFightingFishState_Grogy:
      life = 0;
      break;
    case eFightingFishState::eFightingFishState_Hide:
      value = fish->GetFishHideRecoveryLife() * HealFactor(true);
      life = std::min(life + value, so.curFishMaxHP);
      break;
    default: {
      const float atk = Stat(CCharacterStatusInfo::Total.Atk);
      const float def = so.m_FishInfo ? Stat(so.m_FishInfo->m_FishDef) : 0.0f;
      // Defence is a share of 1: attack 50 against 0.2 gives 40. At high tension an increase of 10
      // and a base bonus of 0.5 multiply that by 0.1 + 0.5 + 1 = 1.6, which gives 64, and a
      // critical hit doubles it to 128.
      float b = atk * (1.0f - def);
      so.g_IsHeightTensionDamage = GaugeFill() >= data.m_HighTensionValue;
      if (so.g_IsHeightTensionDamage)
        b *= Stat(CCharacterStatusInfo::Total.m_HigtTensionAttackInc) / 100.0f +
             data.m_HighTensionBaseDamage + 1.0f;
      const float r = engine::Random::Range(0.0f, 100.0f);
      const auto& angler = data.m_MyCharacter;
      const float control = angler ? static_cast<float>(angler->GetControl()) : 0.0f;
      // The chance is in percent, and a control of 200 adds 2 points to it. The roll has to be
      // above 0, so a chance of 0 cannot give a critical hit.
      const float chance =
          control / 100.0f + data.m_fControlrevision + Stat(CCharacterStatusInfo::Total.Cri_Per);
      if (m_CriFlage) {
        critical = true;
      } else if (r > 0 && r <= chance) {
        critical = true;
        m_CriFlage = true;
        m_CriTime = 0;
      }
      value = critical ? 2.0f * b : b;
      life -= value;
      break;
    }
  }
  // Strictly below 0, so the Grogy case above, which sets life to exactly 0, does not set the
  // state a second time.
  if (life < 0) {
    life = 0;
    fish->SetFightingFishState(eFightingFishState::eFightingFishState_Grogy);
    FightHud::SetFishPatternUI(eFightingFishState::eFightingFishState_Grogy);
  }
  // The state is read again here, so the display gets the one just set. A Grogy fish has a value
  // of 0 and is not redrawn.
  if (value != 0)
    if (IngameFightUI* hud = IngameFightUI::Find())
      hud->SetFishHealthUI(fish->GetFightingFishState(), life, value, critical, false);
  return value;
}

// Saves up drags too short for a full hit: 50, 40 and 35 degrees make 125, so the third release
// lands a hit and the sum starts again at 0. The caller must clear m_DamageDegree afterwards, or
// the next release frame would add the same degrees again.
void cReel2::SetShortDamageValue() {
  m_ShortDamageDegree += m_DamageDegree;
  if (m_ShortDamageDegree >= kShortDamageDegree) {
    CalculationDamage(false);
    m_ShortDamageDegree = 0;
  }
}

void cReel2::FishDist() {
  if (!m_WarningDist) return;
  // This distance is without the 3-unit offset, unlike the one on the label. With a break line of
  // 100 the warning comes on at 90, when the label reads 87.
  const bool near = SafeDivide(FishDistance(false), Data().m_fBreakLine) >= kWarningShare;
  if (m_WarningDist->activeSelf() != near) m_WarningDist->SetActive(near);
}

// Multiplies the raid factors onto 1, so an ordinary fish heals at the plain rate and factors of 2
// and 1.5 together give 3. For a fish that is not hiding, the super raid factor also needs the
// raid alarm flag.
float cReel2::HealFactor(bool hiding) const {
  const SharedObject2& so = Shared();
  const GameDataObject& data = Data();
  float factor = 1.0f;
  if (so.g_IsRaidFish) factor *= hiding ? data.m_FishSubRecovery : data.m_FishNormalRecovery;
  if (hiding) {
    if (so.g_IsSuperRaid) factor *= data.m_FriendRaidSubRecovery;
  } else if (so.g_IsSuperRaid && so.g_RaidAlarmFlage) {
    factor *= data.m_FriendRaidNormalRecovery;
  }
  return factor;
}

// Life stops at the maximum, but the display is given the full amount: 95 plus 10 with a maximum
// of 100 shows a life of 100 and a heal of 10.
void cReel2::Heal(float amount) {
  cFish* fish = HookedFish();
  if (!fish) return;
  float& life = fish->m_FightingFishInfo.m_fRemainStrength;
  life = std::min(life + amount, Shared().curFishMaxHP);
  if (amount != 0)
    if (IngameFightUI* hud = IngameFightUI::Find()) hud->SetFishHealthAllWays(life, amount);
}

// The steady heal, once a second in whatever state the fish is. A hiding fish on a released reel
// gets it on top of the one from FishHideRecorveryHelthNoHold.
void cReel2::AllWaysRecorveryHelth() {
  m_AllWaysRecoveryLifeTime += engine::Time::deltaTime();
  if (m_AllWaysRecoveryLifeTime < 1.0f) return;
  // The time beyond the second is dropped.
  m_AllWaysRecoveryLifeTime = 0;
  cFish* fish = HookedFish();
  const SharedObject2& so = Shared();
  if (!fish) return;
  const FishTypeData type =
      fish->GetFishTypeData(so.m_FishInfo ? so.m_FishInfo->m_FishType : engine::OptText{});
  Heal(type.m_FishLifeRecovery * HealFactor(false));
}

// HoldTest sets this clock back to 0 on each drag frame, so the fish has to hide from a released
// reel for a full second before it heals.
void cReel2::FishHideRecorveryHelthNoHold() {
  m_HoldRecoveryLifeTime += engine::Time::deltaTime();
  if (m_HoldRecoveryLifeTime < 1.0f) return;
  m_HoldRecoveryLifeTime = 0;
  cFish* fish = HookedFish();
  if (fish) Heal(fish->GetFishHideRecoveryLife() * HealFactor(true));
}

// ---- perfect-hold effects ----

GameObject* cReel2::MakeEffect(const char* resource) {
  engine::Template effect = engine::LoadTemplate(resource);
  GameObject* made = effect ? engine::Instantiate(effect, m_EffectParent.get()) : nullptr;
  if (!made) return nullptr;
  made->transform.SetLocalScale(Vector3::One());
  made->SetActive(true);
  // From here the list keeps track of the object: HoldEffects destroys it when its time is up, and
  // Initialize destroys those left over.
  m_HoldingEffectList.push_back({made, Now()});
  return made;
}

void cReel2::CreatePerfectHoldingStartEffect() { MakeEffect("2D/Prefebs/Perfect_Holding_Start_1"); }

void cReel2::CreatePerfectHoldingFailEffect() {
  MakeEffect("2D/Prefebs/Perfect_Holding_Fail");
  m_PerfectHoldOverEffect = false;
  // Keeps HoldEffects from making another start effect until a release arms the flag again.
  m_HoldingStartFlage = false;
}

void cReel2::CreatePerfectHoldingSucessEffect() {
  MakeEffect("2D/Prefebs/Perfect_Holding_Sucess");
  PlayOn(m_PerfectHoldingAniObj.get(), "Perfectholding_Success");
  m_HoldingStartFlage = false;
}

void cReel2::ResetPerpectOverHoldingEffect() {
  if (m_PerfectHoldingOverEffect) m_PerfectHoldingOverEffect->SetActive(false);
}

// Shows an object of the scene instead of making a timed copy, so HoldEffects does not remove it.
void cReel2::PerfectHoldingSucessEffect() {
  if (m_HoldingSucess) m_HoldingSucess->SetActive(true);
}

void cReel2::PerfectHoldingPenalty() {
  if (m_HoldingFail) m_HoldingFail->SetActive(true);
}

// ---- helpers ----

Vector3 cReel2::PointerOnScreen() const {
  // Must use the same flipped y as the reel centre taken in Start; changing one of them alone
  // would turn the angles upside down.
  const engine::Vector2 mouse = engine::Input::mousePosition();
  return {mouse.x, static_cast<float>(engine::Camera::screenHeight()) - mouse.y, 0};
}

GameObject* cReel2::FightingFishObject() const {
  const cFish* fish = HookedFish();
  return fish ? fish->m_FightingObject.get() : nullptr;
}

// Reads the fill back from the bar, so it is the value last shown. Without a bar it is 0, which
// keeps the high-tension rules off for any mark above 0.
float cReel2::GaugeFill() const {
  const engine::UIProgressBar* bar =
      m_TensionAniObj ? m_TensionAniObj->GetComponent<engine::UIProgressBar>() : nullptr;
  return bar ? bar->value() : 0.0f;
}

void cReel2::ShowTension() {
  // The HUD draws the gauge with its vibrations, alert and shake; the high-tension rules read
  // back the fill it shows.
  Subsystems::Get<IFightDisplay>().SetTensionUI(m_fAccumTension);
}

void cReel2::FillGauge() {
  if (IngameFightUI* hud = IngameFightUI::Find()) hud->SetTensionGageMax();
}

void cReel2::ReportFailure() {
  const SharedObject2& so = Shared();
  // A guided fight cannot be lost unless it is the raid guide's own fight; the loss is dropped and
  // the fight goes on.
  const bool guided = so.g_GBaitGuideStart || so.g_SuperRaidGuide;
  if (guided && !so.g_SuperRaidGuideFighting) return;
  if (Ingame* ingame = Ingame::Current()) {
    ingame->FightingFail();
  } else {
    engine::Log::Warning("reel: the fight is lost but no fishing scene controller runs");
  }
}

void cReel2::Win() {
  if (Ingame* ingame = Ingame::Current()) {
    ingame->FightingSuccess();
  } else {
    engine::Log::Warning("reel: the fight is won but no fishing scene controller runs");
  }
}

void cReel2::PlayAngler(int animation) {
  if (const auto& angler = Data().m_MyCharacter) angler->PlayAnimation(animation);
}

// Without an angler, -1 matches neither the stopped animation nor a pose, so Update still runs its
// reel steps.
int cReel2::AnglerAnimation() const {
  const auto& angler = Data().m_MyCharacter;
  return angler ? angler->GetCurAninameIndex() : -1;
}

// Accepts null and objects without an animation, so callers can pass the links from Start
// unchecked.
void cReel2::PlayOn(GameObject* obj, const char* clip) {
  if (engine::Animation* animation = obj ? obj->GetComponent<engine::Animation>() : nullptr)
    animation->Play(clip);
}

void cReel2::StopOn(GameObject* obj, const char* clip) {
  if (engine::Animation* animation = obj ? obj->GetComponent<engine::Animation>() : nullptr)
    animation->Stop(clip);
}

bool cReel2::IsPlayingOn(GameObject* obj, const char* clip) const {
  const engine::Animation* animation = obj ? obj->GetComponent<engine::Animation>() : nullptr;
  return animation && animation->IsPlaying(clip);
}

// Does nothing when the scene has no tutorial object or the path is not in it, so fights outside
// the tutorial may call it too.
void cReel2::ShowTutorialObject(const char* path, bool shown) {
  GameObject* tutorial = Tutorial();
  if (GameObject* obj = tutorial ? scenelookup::Optional(*tutorial, path) : nullptr) obj->SetActive(shown);
}
