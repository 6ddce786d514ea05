#include "core/display/ShowLodingTip.h"

#include <string>

#include "core/interfaces/IGameData.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/UIWidgets.h"

void ShowLodingTip::Start() {
  IGameData& data = Subsystems::Get<IGameData>();
  // Tips are numbered from 1; the draw stops short of the count, as the tip data expects.
  const std::string index = std::to_string(engine::Random::Range(1, data.LoadingTipCount()));
  SharedObject2::GetInstance()->m_LoadingTipIndex = index;
  engine::GameObject* panel = m_LoadingTipPenal.get();
  auto* label = panel ? panel->GetComponent<engine::UILabel>() : nullptr;
  if (!label) {
    engine::Log::Warning("ShowLodingTip: no label on m_LoadingTipPenal");
    return;
  }
  label->text = data.LoadingTip(index);
}
