#include "aquarium/scene/AquariumBuyBtn.h"

#include "core/interfaces/Subsystems.h"

void AquariumBuyBtn::OnClick() {
  if (_check_delayTime()) return;
  Subsystems::LogUnboundCall("AquariumBuyBtn: buying a tank");
}
