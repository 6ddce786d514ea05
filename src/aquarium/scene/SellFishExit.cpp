/*
 * Sells the fish in AddToAquaFailFish rather than curFishSeq, and clears AuariumInSell, the flag
 * that SellFish sets.
 */
#include "aquarium/scene/SellFishExit.h"

#include "core/state/SharedObject2.h"
#include "fishing/session/requests/FishingPackets.h"

void SellFishExit::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  FishingPackets::SendSellFish(so.AddToAquaFailFish);
  so.AuariumInSell = false;
}
