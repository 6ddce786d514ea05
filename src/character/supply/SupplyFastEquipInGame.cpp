/*
 * Passes a click on the offer popup to the quick supply, telling buying from declining by the
 * object's name.
 */
#include "character/supply/SupplyFastEquipInGame.h"

#include "character/supply/QuickSupply.h"
#include "core/state/SharedObject2.h"

void SupplyFastEquipInGame::OnClick() {
  if (_check_delayTime() || SharedObject2::GetInstance()->g_CurTutorialIndex == "6") return;
  quicksupply::OnOfferButton(gameObject()->name() == "ButtonBuy");
}
