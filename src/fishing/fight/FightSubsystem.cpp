/*
 * Passes each call of the fight's four roles on to the object that does the work: the hooked fish,
 * the fight HUD, the skill object, the rage and holding gauges, or a result screen. The class has
 * no fields; it looks its target up afresh in every call, so nothing here goes stale when a scene
 * or fish changes. The fish operations meet in GameDataObject's m_Fish, which CreateFish fills.
 * Where a lookup finds nothing, the call does nothing or returns a neutral value, and some calls
 * also log a warning.
 */
#include "fishing/fight/FightSubsystem.h"

#include <memory>

#include "character/ui/Widgets.h"
#include "core/state/GameDataObject.h"
#include "core/ui/SceneLookup.h"
#include "fishing/fight/fish/cFightingFish.h"
#include "fishing/fight/fish/cFish.h"
#include "fishing/fight/hold/PerpectHoldingSystem.h"
#include "fishing/fight/hud/IngameFightUI.h"
#include "fishing/fight/rage/RageSystem.h"
#include "fishing/fight/release/ClickFishReleaseBtn.h"
#include "fishing/fight/results/IngameResult.h"
#include "fishing/fight/results/landingfail/LandingFishRotate.h"
#include "fishing/fight/results/landingfail/LandingScreen.h"
#include "fishing/fight/results/landingfail/LandingX.h"
#include "fishing/fight/results/landingfail/RetryObj.h"
#include "fishing/fight/skills/SkillObj.h"
#include "fishing/session/ingame/Ingame.h"
#include "platform/Log.h"

namespace {

// A borrowed pointer: m_Fish keeps the ownership, and CreateFish may end the fish it points to, so
// use it within one call and do not store it.
cFish* HookedFish() { return GameDataObject::GetInstance()->m_Fish.get(); }

/// The catch-result screen of the running fishing scene, or null.
IngameResult* ResultScreen() {
  // Null can come from three places: no running scene, a scene whose ResultUI is empty, or a
  // result object without the component. Callers need just the one check.
  Ingame* ingame = Ingame::Current();
  engine::GameObject* result = ingame ? ingame->ResultUI.get() : nullptr;
  return result ? result->GetComponent<IngameResult>() : nullptr;
}

}  // namespace

// Replaces any earlier fish, which dies here unless someone else shares it. The new one is fully
// constructed before the assignment, so during its constructor m_Fish still holds the old value.
void FightSubsystem::CreateFish(int iPer) {
  GameDataObject::GetInstance()->m_Fish = std::make_shared<cFish>(iPer);
}

void FightSubsystem::SetFishStrength(float remainStrength, float strength) {
  cFish* fish = HookedFish();
  if (!fish) {
    kitui::WarnOnce("fight: no fish on the line; its strength is not set");
    return;
  }
  // Both values are stored as given, with no clamping of the remainder to the full strength.
  fish->m_FightingFishInfo.m_fRemainStrength = remainStrength;
  fish->m_FightingFishInfo.m_fStrength = strength;
}

void FightSubsystem::DestroyFightingFish() {
  if (cFish* fish = HookedFish()) fish->DestroyFightingFish();
}

float FightSubsystem::NormalFishStrength() {
  // The hooked fish's table values, read before its fight object exists.
  cFish lookup;
  // The float is copied out before the temporary fish is destroyed. m_Fish is neither read nor
  // replaced by this function itself.
  return lookup.GetNormalFishTypeData().m_FishStrength;
}

float FightSubsystem::FishRemainStrength() {
  const cFish* fish = HookedFish();
  // Zero stands for "no fish" as well as for a fish with no strength left; a caller cannot tell
  // the two apart from the result.
  return fish ? fish->m_FightingFishInfo.m_fRemainStrength : 0.0f;
}

// Reads the state from the object passed in, not from m_Fish; an object without the behaviour
// counts as Normal.
eFightingFishState FightSubsystem::GetFishState(engine::GameObject& fightingFish) {
  const cFightingFish* behaviour = fightingFish.GetComponent<cFightingFish>();
  return behaviour ? behaviour->GetFishState() : eFightingFishState::eFightingFishState_Normal;
}

void FightSubsystem::SetLandingFish(engine::GameObject& fish) {
  if (cFish* onLine = HookedFish()) {
    onLine->SetLandingFish(fish);
  } else {
    kitui::WarnOnce("fight: no fish on the line; the landed model \"" + fish.name() + "\" is not kept");
  }
}

void FightSubsystem::SetFishHealthUI(eFightingFishState state, float remainStrength, float damage,
                                     bool critical) {
  if (IngameFightUI* hud = IngameFightUI::Find())
    hud->SetFishHealthUI(state, remainStrength, damage, critical, false);
}

float FightSubsystem::SetTensionUI(float tension) {
  IngameFightUI* hud = IngameFightUI::Find();
  return hud ? hud->SetTensionUI(tension) : 0.0f;
}

// Only raises the flag; no operation of this class lowers it again.
void FightSubsystem::ArmTensionWarning() {
  if (IngameFightUI* hud = IngameFightUI::Find()) hud->bTensionWarning = true;
}

void FightSubsystem::SetFishDistance(const std::string& distance) {
  if (IngameFightUI* hud = IngameFightUI::Find()) hud->SetFishDistance(distance);
}

void FightSubsystem::ResetSkillCoolTime() {
  if (SkillObj* skills = SkillObj::Find()) skills->ResetCoolTime();
}

void FightSubsystem::SetSkillCoolTime() {
  if (SkillObj* skills = SkillObj::Find()) skills->SetSkillCoolTime();
}

void FightSubsystem::OnSkillChargeEffect() {
  if (SkillObj* skills = SkillObj::Find()) skills->OnSkillCChargeEffect();
}

void FightSubsystem::EndSkills() {
  if (SkillObj* skills = SkillObj::Find()) skills->AniCheck = true;
}

void FightSubsystem::HideSkillTouchUI() {
  if (IngameFightUI* hud = IngameFightUI::Find()) {
    hud->ShowUpSkillTouchUI(false);
    hud->ShowDownSkillTouchUI(false);
    hud->ShowLeftRightSkillTouchUI(false, false);
  }
}

void FightSubsystem::ShowSkillButtons(bool shown) {
  SkillObj* skills = SkillObj::Find();
  if (!skills) return;  // not the fishing scene: there are no buttons to show
  for (const SkillObj::ObjectRef* button : {&skills->up, &skills->side, &skills->down}) {
    // Each reference is resolved on its own, so one missing button does not keep the other two
    // from being switched.
    if (engine::GameObject* b = button->get()) b->SetActive(shown);
  }
}

void FightSubsystem::CheckSkillEffectTime() {
  if (IngameFightUI* hud = IngameFightUI::Find()) hud->CheckSkillEffectTime();
}

engine::Vector3 FightSubsystem::FightingFishPos() {
  const cFish* fish = HookedFish();
  return fish ? fish->GetFightingFishPos() : engine::Vector3{};
}

void FightSubsystem::SetFishFullStrength(float strength) {
  cFish* fish = HookedFish();
  if (!fish) {
    kitui::WarnOnce("fight: no fish on the line; its full strength is not set");
    return;
  }
  // Leaves the remaining strength alone: after SetFishStrength(80, 100), a call with 50 gives 80
  // remaining of 50.
  fish->m_FightingFishInfo.m_fStrength = strength;
}

void FightSubsystem::InitRageGage() {
  if (RageSystem* rage = RageSystem::Find()) {
    rage->InitRageGage();
  } else {
    engine::Log::Warning("fight: no rage gauge on \"Ingame\"; nothing to reset");
  }
}

void FightSubsystem::InitProgressBar() {
  if (PerpectHoldingSystem* hold = PerpectHoldingSystem::Find()) hold->InitProgressBar();
}

void FightSubsystem::InitHoldingEffect() {
  if (PerpectHoldingSystem* hold = PerpectHoldingSystem::Find()) hold->InitHoldingEffect();
}

void FightSubsystem::ResetPerfectHoldCounter() {
  if (PerpectHoldingSystem* hold = PerpectHoldingSystem::Find()) hold->counter_perfect_holding = 0;
}

void FightSubsystem::SetLandingFishRotate(engine::GameObject& fishtabbox, bool enable) {
  if (LandingFishRotate* turntable = fishtabbox.GetComponent<LandingFishRotate>())
    turntable->bEnable = enable;
}

void FightSubsystem::StempInit() {
  if (IngameResult* result = ResultScreen()) result->StempInit();
}

void FightSubsystem::SetLandingInfo() {
  if (IngameResult* result = ResultScreen()) {
    result->SetLandingInfo();
  } else {
    kitui::WarnOnce("fight: the fishing scene has no catch result screen; the catch is not shown");
  }
}

void FightSubsystem::ShowResultExp() {
  if (IngameResult* result = ResultScreen()) {
    // The experience values go in first, so they are in place when the animation starts.
    result->SetExpInfo();
    result->StartExpAni();
  }
}

void FightSubsystem::SetReleaseFish(engine::GameObject& fish) {
  if (ClickFishReleaseBtn* release = ClickFishReleaseBtn::InScene()) release->SetReleaseFish(fish);
}

void FightSubsystem::SetReleaseFishScene(const std::vector<GrowCostumeData>& growth) {
  if (ClickFishReleaseBtn* release = ClickFishReleaseBtn::InScene()) {
    // SetReleaseFishScene takes no argument, so the list has to be stored on the button before the
    // call.
    release->m_GrowCostumeDataList = growth;
    release->SetReleaseFishScene();
  }
}

void FightSubsystem::SetReleaseBtn() {
  if (IngameResult* result = ResultScreen()) result->SetReleaseBtn();
}

void FightSubsystem::SetLandingXFish(engine::GameObject& screen) {
  if (LandingX* landing = scenelookup::RequiredComponent<LandingX>(screen, "LandingX"))
    landing->SetLandingXFish();
}

// Unlike SetLandingXFish, which searches the screen it is handed, this finds the kFishScreen
// screen itself and is handed the fish.
void FightSubsystem::SetLandingFishX(engine::GameObject& fish) {
  if (LandingX* landing = landingscreen::Screen(landingscreen::kFishScreen)) landing->SetLandingFishX(fish);
}

void FightSubsystem::ArmRetryHandOver() {
  engine::GameObject* holder = scenelookup::Required("RetryObj");
  // The component is looked up only once the holder is found, since the lookup needs a reference
  // to a real object.
  if (RetryObj* wait = holder ? scenelookup::RequiredComponent<RetryObj>(*holder, "RetryObj") : nullptr)
    wait->Arm();
}

void FightSubsystem::RetryRefused() {
  if (LandingX* landing = landingscreen::OpenScreen()) landing->setauto();
}
