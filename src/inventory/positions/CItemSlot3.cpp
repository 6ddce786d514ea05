/*
 * Offers the worn float as the gear choice and leaves the costume choice empty.
 */
#include "inventory/positions/CItemSlot3.h"

#include "inventory/positions/WornPosition.h"

void CItemSlot3::OnClick() {
  if (_check_delayTime()) return;
  // The default costume has a null part, so a click on a costume tab is dropped before its empty
  // callback could be called.
  wornposition::Position position;
  position.gear = {.part = wornposition::Float,
                   .inMyInfo = [this] { FloatClicked(); },
                   .inShop = [this] { FloatClickedInShop(); }};
  wornposition::Click(position);
}

void CItemSlot3::FloatClicked() { wornposition::OpenInMyInfo(wornposition::Float()); }
void CItemSlot3::FloatClickedInShop() { wornposition::OpenInShop(wornposition::Float()); }
