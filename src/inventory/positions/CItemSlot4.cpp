/*
 * Offers the worn bait as the gear choice and the worn pants as the costume choice.
 * wornposition::Click picks one and calls back into the matching method here.
 */
#include "inventory/positions/CItemSlot4.h"

#include "inventory/positions/WornPosition.h"

void CItemSlot4::OnClick() {
  if (_check_delayTime()) return;
  wornposition::Position position;
  // The function is stored, not its result, so the worn part is looked up during the click. The
  // lambdas capture `this` and are used only until Click returns.
  position.gear = {.part = wornposition::Bait,
                   .inMyInfo = [this] { BaitClicked(); },
                   .inShop = [this] { BaitClickedInShop(); }};
  position.costume = {.part = wornposition::Pants,
                      .inMyInfo = [this] { PantsClicked(); },
                      .inShop = [this] { PantsClickedInShop(); }};
  wornposition::Click(position);
}

void CItemSlot4::BaitClicked() { wornposition::OpenInMyInfo(wornposition::Bait()); }
void CItemSlot4::BaitClickedInShop() { wornposition::OpenInShop(wornposition::Bait()); }
void CItemSlot4::PantsClicked() { wornposition::OpenInMyInfo(wornposition::Pants()); }
void CItemSlot4::PantsClickedInShop() { wornposition::OpenInShop(wornposition::Pants()); }
