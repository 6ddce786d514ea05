/*
 * Sends a slot purchase for the category SharedObject2 holds at the moment of the click, unless
 * the delay check refuses it.
 */
#include "core/popups/ClickExtandInven.h"

#include "core/interfaces/ICharacterRequests.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"

void ClickExtandInven::OnClick() {
  if (_check_delayTime()) return;
  Subsystems::Get<ICharacterRequests>().SendPurchaseInventorySlot(
      SharedObject2::GetInstance()->m_ExtandInvenCtg);
}
