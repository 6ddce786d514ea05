/*
 * Offers the worn rod as the gear choice and the worn hair as the costume choice.
 * wornposition::Click picks one by screen and open tab, then calls back into the method here that
 * opens it.
 */
#include "inventory/positions/CItemSlot1.h"

#include "inventory/positions/WornPosition.h"

void CItemSlot1::OnClick() {
  if (_check_delayTime()) return;
  wornposition::Position position;
  position.gear = {.part = wornposition::Rod,
                   .inMyInfo = [this] { RodClicked(); },
                   .inShop = [this] { RodClickInShop(); }};
  position.costume = {.part = wornposition::Hair,
                      .inMyInfo = [this] { HairClicked(); },
                      .inShop = [this] { HairClickShop(); }};
  // Only the shop reads this flag; in the my-info room the skill tab leads to the costume choice
  // without it.
  position.costumeOnShopSkillTab = true;
  wornposition::Click(position);
}

void CItemSlot1::RodClicked() { wornposition::OpenInMyInfo(wornposition::Rod()); }
void CItemSlot1::RodClickInShop() { wornposition::OpenInShop(wornposition::Rod()); }
void CItemSlot1::HairClicked() { wornposition::OpenInMyInfo(wornposition::Hair()); }
void CItemSlot1::HairClickShop() { wornposition::OpenInShop(wornposition::Hair()); }
