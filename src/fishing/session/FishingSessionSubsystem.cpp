/*
 * Answers other subsystems' calls about the running round by looking up the object concerned at
 * the moment of the call: the cStage singleton for the phase, CheckFishingState for the request
 * side, Ingame for the controller's flags and Stage for the stage-select list. The class declares
 * no data of its own, so it can outlive those objects. When one is absent, queries give false or
 * empty text, commands do nothing beyond a log entry, and a fish model meant for the list is
 * destroyed.
 */
#include "fishing/session/FishingSessionSubsystem.h"

#include <string>

#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "fishing/session/float/cFloat.h"
#include "fishing/session/float/cFloatAnimation.h"
#include "fishing/session/ingame/Ingame.h"
#include "fishing/session/requests/FishingPackets.h"
#include "fishing/session/stage/cStage.h"
#include "fishing/session/stageselect/Stage.h"
#include "fishing/session/state/CheckFishingState.h"
#include "net/dispatch/NetworkErrPopup.h"
#include "platform/Log.h"

namespace {

/// The running scene's controller; null, logged once per operation, outside the fishing scene.
Ingame* Controller(const char* operation) {
  Ingame* ingame = Ingame::Current();
  if (!ingame) Subsystems::LogUnboundCall(std::string("Ingame.") + operation + " (no fishing scene)");
  return ingame;
}

}  // namespace

// The phase lives in cStage rather than in Ingame, so it can be read and set without a running
// controller.
eIngameState FishingSessionSubsystem::GameState() { return cStage::GetInstance().m_eGameState; }

void FishingSessionSubsystem::SetGameState(eIngameState state) { cStage::GetInstance().m_eGameState = state; }

bool FishingSessionSubsystem::CheckFishingStageByStateValue(int fishingStateValue) {
  const CheckFishingState* state = CheckFishingState::Current();
  return state && state->CheckFishingStageByStateValue(static_cast<FishingStateValue>(fishingStateValue));
}

void FishingSessionSubsystem::SendSellFish(const std::string& fishSeq) {
  FishingPackets::SendSellFish(fishSeq);
}

namespace {

// A model that arrives after the stage-select screen has gone is dropped.
Stage* StagePanel(engine::GameObject& fish, const char* operation) {
  Stage* stage = Stage::Find();
  if (!stage) {
    // The warning reads the model's name, so it has to come before Destroy.
    engine::Log::Warning(std::string(operation) + ": no stage list \"Stage\" for " + fish.name());
    engine::Destroy(&fish);
  }
  return stage;
}

}  // namespace

// The caller hands the model over: without a stage list it is destroyed here, so the reference
// must not be used afterwards without checking.
void FishingSessionSubsystem::SetStageFish(int mapIndex, int listIndex, engine::GameObject& fish) {
  if (Stage* stage = StagePanel(fish, "SetStageFish")) stage->SetStageFish(mapIndex, listIndex, fish);
}

void FishingSessionSubsystem::SetStageIndexBook(int collectionIndex, const std::string& fishID,
                                                const std::string& collected, engine::GameObject& fish) {
  if (Stage* stage = StagePanel(fish, "SetStageIndexBook"))
    stage->SetStageIndexBook(collectionIndex, fishID, collected, fish);
}

// Brings the round back to a state that can go on after a network error, by the current phase.
// True means the phase was one of the five handled here, not that something was reset: the landing
// phases are left as they are. Ingame may be null, in which case the flags and the popup count are
// still cleared.
bool FishingSessionSubsystem::NetErrorStageReset() {
  SharedObject2& so = *SharedObject2::GetInstance();
  Ingame* ingame = Ingame::Current();
  switch (GameState()) {
    case eIngameState::eIngameState_Ready:
      engine::Log::Warning("================> NetError eIngameState_Ready");
      if (ingame) {
        ingame->AutoFishingRestart = false;
      } else {
        engine::Log::Warning("=======================> AutoRestart Error !!!");
      }
      NetworkErrPopup::ResetFishingFlags();
      so.AutoPopupCount = 0;
      if (ingame) ingame->RestCatchBars();
      return true;
    case eIngameState::eIngameState_Casting:
      engine::Log::Warning("=================> NetError eIngameState_Casting");
      NetworkErrPopup::ResetFishingFlags();
      if (ingame) ingame->FishingReady(false);
      if (engine::GameObject* panel = engine::GameObject::Find("Panel_Autofishing_Ingame2"))
        if (engine::GameObject* banner = panel->Child("Panel_TopText")) banner->SetActive(false);
      if (ingame) ingame->RestCatchBars();
      so.AutoPopupCount = 0;
      // The phase changes last, after the cast's flags, banner and bars are dealt with; a further
      // error then takes the Ready case above.
      SetGameState(eIngameState::eIngameState_Ready);
      return true;
    case eIngameState::eIngameState_Landing:
      engine::Log::Warning("================> NetError eIngameState_Landing");
      return true;
    case eIngameState::eIngameState_LandingX:
      engine::Log::Warning("================> NetError eIngameState_LandingX");
      return true;
    case eIngameState::eIngameState_LandingR:
      engine::Log::Warning("=================> NetError eIngameState_Release");
      return true;
    // Other phases change nothing; false leaves the error to the caller.
    default:
      engine::Log::Warning("=================> cur State NetError: " +
                           std::to_string(static_cast<int>(GameState())));
      return false;
  }
}

bool FishingSessionSubsystem::IsCharacterIdleTouch() {
  const Ingame* ingame = Ingame::Current();
  return ingame && ingame->IsCharacterIdleTouch;
}

bool FishingSessionSubsystem::IsStartLanding() {
  const Ingame* ingame = Ingame::Current();
  return ingame && ingame->m_bStartLanding;
}

// Unlike the queries above, a call without a controller is logged, because the wish to stop would
// otherwise vanish unnoticed.
void FishingSessionSubsystem::StopAutoFishingRestart() {
  if (Ingame* ingame = Controller("StopAutoFishingRestart")) ingame->AutoFishingRestart = false;
}

// The number is cast without a range check, so the caller must pass a valid FishingStateValue.
void FishingSessionSubsystem::SetCurrFishingState(int fishingStateValue) {
  if (CheckFishingState* state = CheckFishingState::Current()) {
    state->SetCurrFishingState(static_cast<FishingStateValue>(fishingStateValue));
  } else {
    Subsystems::LogUnboundCall("CheckFishingState.SetCurrFishingState (no request-side state)");
  }
}

// Empty text means there is no request-side state, which differs from a state that has a name.
std::string FishingSessionSubsystem::RoundPhase() {
  const CheckFishingState* state = CheckFishingState::Current();
  return state ? std::string(FishingStateName(state->m_CurrFishingState)) : std::string();
}

std::shared_ptr<cFloat> FishingSessionSubsystem::CreateFloat(int iIndex) {
  return std::make_shared<cFloat>(iIndex);
}

// The component is added before the scene check, so ResetWaitTime finds it on models made outside
// the fishing scene too. Inside the scene the float moves to the casting target, if there is one,
// before its first animation plays.
void FishingSessionSubsystem::AttachFloatAnimation(engine::GameObject& floatObject) {
  auto* animation = floatObject.AddComponent<cFloatAnimation>();
  // Outside the fishing scene the model only gets its animation.
  Ingame* ingame = Ingame::Current();
  if (!ingame) return;
  if (engine::GameObject* target = ingame->m_CastingObject.m_CastingTarget.get())
    floatObject.SetPosition(target->position());
  animation->PlayAnimation(cFloatAnimation::kFirstAnimation);
}

void FishingSessionSubsystem::ResetWaitTime(engine::GameObject& floatObject) {
  if (auto* animation = floatObject.GetComponent<cFloatAnimation>()) animation->ResetWaitTime();
}
