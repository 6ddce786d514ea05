/*
 * Keeps the request-side fishing state on a scene component and a reference to that component in
 * SharedObject2. Set and Current both reach it through LookUp, which refreshes the reference
 * whenever it finds the component.
 */
#include "fishing/session/state/CheckFishingState.h"

#include "character/supply/FishingSupplyInfo.h"
#include "core/state/SharedObject2.h"
#include "platform/Log.h"
#include "platform/OptString.h"

namespace {

CheckFishingState* LookUp() {
  engine::GameObject* holder = engine::GameObject::Find(CheckFishingState::kObjectName);
  CheckFishingState* state = holder ? holder->GetComponent<CheckFishingState>() : nullptr;
  // A failed search leaves the earlier reference untouched.
  if (state) SharedObject2::GetInstance()->g_CheckFishingState = state;
  return state;
}

}  // namespace

void CheckFishingState::SetCurrFishingState(FishingStateValue value) {
  m_CurrFishingState = value;
  // The value is stored before this test, so every state is kept but only FISHING_READY does the
  // rest. Setting FISHING_READY again repeats it, as nothing checks for a change.
  if (value != FishingStateValue::FISHING_READY) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  so.SavedBaitID = engine::TextOrEmpty(FishingSupplyInfo::m_BaitID);
  so.SavedBaitQty = engine::TextOrEmpty(FishingSupplyInfo::m_BaitQty);
  // Only the fishing scene has the auto panel; elsewhere there is nothing to reset.
  engine::GameObject* panel = engine::GameObject::Find("Panel_Autofishing_Ingame");
  if (!panel) return;
  engine::GameObject* off = panel->Child("Button_off");
  engine::GameObject* on = panel->Child("Button_on");
  if (!off || !on) {
    engine::Log::Warning(
        "CheckFishingState: \"Panel_Autofishing_Ingame\" lacks \"Button_off\" or \"Button_on\"");
  }
  // Each button is handled by itself, so one still switches when the other is missing.
  if (off) off->SetActive(false);
  if (on) on->SetActive(true);
}

bool CheckFishingState::Set(FishingStateValue value) {
  // Searches again rather than using the kept reference, so a replaced component is picked up on
  // the next write.
  CheckFishingState* state = LookUp();
  if (!state) {
    engine::Log::Warning("CheckFishingState: no CheckFishingState on \"SceneManager\"; fishing state " +
                         std::to_string(static_cast<int>(value)) + " is not kept");
    return false;
  }
  state->SetCurrFishingState(value);
  return true;
}

CheckFishingState* CheckFishingState::Current() {
  if (CheckFishingState* kept = SharedObject2::GetInstance()->g_CheckFishingState.get()) return kept;
  return LookUp();
}
