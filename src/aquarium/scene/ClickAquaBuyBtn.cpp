#include "aquarium/scene/ClickAquaBuyBtn.h"

#include "aquarium/requests/AquariumPackets.h"
#include "core/ui/SceneLookup.h"
#include "platform/Log.h"

void ClickAquaBuyBtn::OnClick() {
  if (_check_delayTime()) return;
  if (m_AquaSeqNum.empty()) {
    // Only a shop row fills it: a confirmation that no row opened buys nothing.
    engine::Log::Warning("ClickAquaBuyBtn: no tank type chosen; nothing is bought");
    return;
  }
  AquariumPackets::SendBuyAquarium(m_AquaSeqNum);
  scenelookup::SetActive("Aquarium_Popup", kConfirmPanel, false);
}
