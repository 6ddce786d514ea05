/*
 * Counts one list row's gold locally between answers from the server. Start finds the row and sets
 * the opening amount, Update adds a step each time enough time has gathered, and Show draws the
 * result. A touch switches the displayed tank by clearing the fish models, storing the seq and
 * requesting its fish.
 */
#include "aquarium/scene/ClickAquaList.h"

#include <algorithm>
#include <cmath>

#include "aquarium/AquaNumbers.h"
#include "aquarium/requests/AquariumPackets.h"
#include "aquarium/scene/AquaFishAdd.h"
#include "aquarium/scene/AquariumManager.h"
#include "aquarium/scene/ClickAquaListBtn.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/UIControls.h"
#include "platform/UIWidgets.h"

using engine::GameObject;

namespace {

constexpr double kBound = 9.0e15;  // beyond this a float holds no fraction to round

// To the nearest whole number, ties to the even one (94.5 shows 94, 95.5 shows 96).
long long Nearest(float value) {
  // Clamped before the cast, because converting a value outside the range of long long is
  // undefined.
  return static_cast<long long>(std::nearbyint(std::clamp(static_cast<double>(value), -kBound, kBound)));
}

// A text that was never set (scene data left empty) counts as 0 without a log line.
float Value(const std::string& text, std::string_view what) {
  return text.empty() ? 0.0f : aquanumbers::Float(text, what);
}

}  // namespace

void ClickAquaList::Start() {
  GameObject* row = gameObject()->parent();
  if (!row) {
    scenelookup::ErrorOnce("ClickAquaList: " + gameObject()->Path() + " has no row above it");
    // m_Parent stays empty here, which makes each later Show return at once.
    return;
  }
  m_Parent = row;
  m_ProgressBar = scenelookup::Required(*row, "Progress Bar_Gold");
  // Counting starts from a whole number: "94.5" starts at 94.
  m_Gold = static_cast<float>(Nearest(Value(m_CurGold, "list row's current gold")));
  scenelookup::SetLabel(*row, "Gold_max", m_MaxGold.empty() ? std::string("0") : m_MaxGold);
  Show();
}

void ClickAquaList::Update() {
  m_Time += engine::Time::deltaTime();
  if (m_Time < kStep) return;
  // m_Gold keeps its fraction and only the label is rounded: 10 plus 0.4 shows 10, and the next
  // step, 10.8, shows 11. The maximum caps the sum.
  m_Gold = std::min(m_Gold + Value(m_GoldPerSec, "list row's gold per second"),
                    Value(m_MaxGold, "list row's maximum gold"));
  Show();
  m_Time = 0;
}

void ClickAquaList::Show() {
  GameObject* row = m_Parent.get();
  if (!row) return;
  scenelookup::SetLabel(*row, "Gold_Slash", std::to_string(Nearest(m_Gold)));
  GameObject* bar = m_ProgressBar.get();
  if (auto* slider = bar ? scenelookup::RequiredComponent<engine::UISlider>(*bar, "UISlider") : nullptr)
    slider->SetValue(aquanumbers::Ratio(m_Gold, Value(m_MaxGold, "list row's maximum gold")));
}

void ClickAquaList::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  // Rows react only under the list type that ClickAquaListBtn stores.
  if (so.m_AquaListType != ClickAquaListBtn::kListType) return;
  if (GameObject* manager = scenelookup::Required(AquariumManager::kObjectName)) {
    // The old tank's models go before the new fish are requested.
    if (auto* models = scenelookup::RequiredComponent<AquaFishAdd>(*manager, "AquaFishAdd"))
      models->ClearAquarium();
  }
  so.m_CurAquaSeq = m_ClickAquaSeq;
  AquariumPackets::SendAquariumFishList(m_ClickAquaSeq);
}
