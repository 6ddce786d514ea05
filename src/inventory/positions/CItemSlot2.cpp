/*
 * Offers the worn line as the gear choice and the worn upper as the costume choice.
 * wornposition::Click picks one and calls back into the matching method here.
 */
#include "inventory/positions/CItemSlot2.h"

#include "inventory/positions/WornPosition.h"

void CItemSlot2::OnClick() {
  if (_check_delayTime()) return;
  wornposition::Position position;
  position.gear = {.part = wornposition::Line,
                   .inMyInfo = [this] { LineClicked(); },
                   .inShop = [this] { LineClickedInShop(); }};
  // costumeOnShopSkillTab stays false, so the shop's skill tab does not open the upper, while the
  // my-info room's skill tab does.
  position.costume = {.part = wornposition::Upper,
                      .inMyInfo = [this] { UpperClicked(); },
                      .inShop = [this] { UpperClickedInShop(); }};
  wornposition::Click(position);
}

void CItemSlot2::LineClicked() { wornposition::OpenInMyInfo(wornposition::Line()); }
void CItemSlot2::LineClickedInShop() { wornposition::OpenInShop(wornposition::Line()); }
void CItemSlot2::UpperClicked() { wornposition::OpenInMyInfo(wornposition::Upper()); }
void CItemSlot2::UpperClickedInShop() { wornposition::OpenInShop(wornposition::Upper()); }
