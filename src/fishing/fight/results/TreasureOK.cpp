/*
 * Marks the item as taken, asks the shop to open the treasure under the catch's sequence, then
 * stops the rolling sound's source.
 */
#include "fishing/fight/results/TreasureOK.h"

#include "core/interfaces/IShop.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "fishing/fight/results/ResultSound.h"

void TreasureOK::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  so.IsGetItem = true;
  Subsystems::Get<IShop>().SendTreasureOpen(engine::TextOrEmpty(so.curFishSeq));
  resultsound::StopRollSource();
}
