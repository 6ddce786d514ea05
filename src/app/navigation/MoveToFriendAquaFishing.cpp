/*
 * Requests a cast for the fish sequence held in SharedObject2, unless the debounce refuses the
 * click.
 */
#include "app/navigation/MoveToFriendAquaFishing.h"

#include "core/interfaces/IAquarium.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"

void MoveToFriendAquaFishing::OnClick() {
  if (_check_delayTime()) return;
  Subsystems::Get<IAquarium>().SendFriendAquaCasting(SharedObject2::GetInstance()->selectfriendfishseq);
}
