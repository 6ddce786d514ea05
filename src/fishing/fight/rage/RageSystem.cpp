/*
 * Keeps the rage gauge as a number, m_CurRageGage, and lets a slider chase it frame by frame.
 * Fight events either add their table value at once or leave it in one of two slots that Update
 * applies: one once a second, the other on ordinary frames. While the fish is in the Grogy state,
 * new events are dropped and the slider is zeroed.
 */
#include "fishing/fight/rage/RageSystem.h"

#include <algorithm>

#include "core/state/GameDataObject.h"
#include "data/fishing/tuning/RageValueTable.h"
#include "fishing/fight/fish/cFish.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/UIControls.h"

namespace {

// Per Update call, not per second: a full sweep takes about 100 calls.
constexpr float kSliderStep = 0.01f;

engine::UIProgressBar* Bar(const engine::Weak<engine::GameObject>& slider) {
  engine::GameObject* object = slider.get();
  return object ? object->GetComponent<engine::UIProgressBar>() : nullptr;
}

}  // namespace

RageSystem* RageSystem::Find() {
  engine::GameObject* ingame = engine::GameObject::Find("Ingame");
  return ingame ? ingame->GetComponent<RageSystem>() : nullptr;
}

void RageSystem::Start() {
  m_RageValueTable = RageValueTable::Find();
  if (!m_RageValueTable.get())
    engine::Log::Warning(
        "rage gauge: no RageValueTable on \"SceneManager\"; fight events do not move the gauge");
  if (!Bar(m_RageGage))
    engine::Log::Warning("rage gauge: \"" + gameObject()->name() +
                         "\" has no slider (m_RageGage); the gauge is not shown");
  SetSlider(m_CurRageGage);
}

// The one-second slot is not emptied after use, so it repeats until overwritten or reset.
void RageSystem::Update() {
  m_RageTime += engine::Time::deltaTime();
  if (m_RageTime >= 1.0f) {
    AddRage(m_RageTypeOneSecond, m_FishDistanceOneSecond);
    m_RageTime = 0;
  } else {
    AddRage(m_RageTypeAllWays, m_FishDistanceAllWays);
  }
  // The slider never settles: at the gauge it steps up again, then back down.
  const float shown = GetRageGageSlider();
  SetSlider(shown <= m_CurRageGage ? std::min(shown + kSliderStep, 1.0f) : shown - kSliderStep);
}

// Emptying both slots keeps a leftover event from being added after the reset.
void RageSystem::InitRageGage() {
  m_CurRageGage = 0;
  m_RageTime = 0;
  m_RageTypeOneSecond.clear();
  m_FishDistanceOneSecond = 0;
  m_RageTypeAllWays.clear();
  m_FishDistanceAllWays = 0;
  SetSlider(0);
}

void RageSystem::CalculationRageGageByOneSecond(std::string_view rageType, float fishDistance) {
  if (DropWhileGrogy()) return;
  m_RageTypeOneSecond.assign(rageType);
  m_FishDistanceOneSecond = fishDistance;
}

void RageSystem::CalculationRageGageByWallWays(std::string_view rageType, float fishDistance) {
  if (DropWhileGrogy()) return;
  m_RageTypeAllWays.assign(rageType);
  m_FishDistanceAllWays = fishDistance;
}

void RageSystem::CalculationRageGageByHold(std::string_view rageType, float fishDistance) {
  if (!DropWhileGrogy()) AddRage(rageType, fishDistance);
}

void RageSystem::CalculationRageGageByDamage(std::string_view rageType, float fishDistance) {
  if (!DropWhileGrogy()) AddRage(rageType, fishDistance);
}

// The table value is added, so lowering needs a negative one: 0.3 with -0.5 ends at 0. The slider
// moves at once instead of waiting for Update.
void RageSystem::RageGageMinus(std::string_view rageType, float fishDistance) {
  const float value = ValueOf(rageType, fishDistance);
  SetSlider(GetRageGageSlider() + value);
  m_CurRageGage = std::max(m_CurRageGage + value, 0.0f);
}

float RageSystem::GetRageGageSlider() const {
  const engine::UIProgressBar* bar = Bar(m_RageGage);
  return bar ? bar->value() : shown_;
}

// True tells the caller to drop its event. Only the slider is zeroed; m_CurRageGage keeps its
// value.
bool RageSystem::DropWhileGrogy() {
  const cFish* fish = GameDataObject::GetInstance()->m_Fish.get();
  if (!fish || fish->GetFightingFishState() != eFightingFishState::eFightingFishState_Grogy) return false;
  SetSlider(0);
  return true;
}

void RageSystem::AddRage(std::string_view rageType, float fishDistance) {
  // Must be read before the clearing below, as `rageType` may be a view of m_RageTypeAllWays
  // itself.
  const float value = ValueOf(rageType, fishDistance);
  m_CurRageGage = std::min(m_CurRageGage + value, 1.0f);
  m_RageTypeAllWays.clear();
  m_FishDistanceAllWays = 0;
}

// Without a table the value is 0 and the gauge stays put.
float RageSystem::ValueOf(std::string_view rageType, float fishDistance) const {
  const RageValueTable* table = m_RageValueTable.get();
  return table ? table->GetRageValueByMeter(rageType, fishDistance) : 0;
}

// Without a widget the value goes to shown_, which GetRageGageSlider then returns, so Update can
// keep stepping.
void RageSystem::SetSlider(float value) {
  if (engine::UIProgressBar* bar = Bar(m_RageGage)) {
    bar->SetValue(value);
  } else {
    // As the widget does: kept within 0 to 1, a non-number read as 0.
    shown_ = value >= 0 ? std::min(value, 1.0f) : 0.0f;
  }
}
