/*
 * Offers the worn ground bait as the gear choice and the worn accessory as the costume choice.
 * wornposition::Click picks one and calls back into the matching method here.
 */
#include "inventory/positions/CItemSlot5.h"

#include "inventory/positions/WornPosition.h"

void CItemSlot5::OnClick() {
  if (_check_delayTime()) return;
  wornposition::Position position;
  position.gear = {.part = wornposition::GroundBait,
                   .inMyInfo = [this] { GBaitClicked(); },
                   .inShop = [this] { GBaitClickedInShop(); }};
  position.costume = {.part = wornposition::Accessory,
                      .inMyInfo = [this] { AccesoryClicked(); },
                      .inShop = [this] { AccesoryClickedInShop(); }};
  // At most one of the four lambdas runs; none does if the chosen part has an empty id or no
  // matching tab is showing.
  wornposition::Click(position);
}

void CItemSlot5::GBaitClicked() { wornposition::OpenInMyInfo(wornposition::GroundBait()); }
void CItemSlot5::GBaitClickedInShop() { wornposition::OpenInShop(wornposition::GroundBait()); }
void CItemSlot5::AccesoryClicked() { wornposition::OpenInMyInfo(wornposition::Accessory()); }
void CItemSlot5::AccesoryClickedInShop() { wornposition::OpenInShop(wornposition::Accessory()); }
