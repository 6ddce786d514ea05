/*
 * Draws the detail popup of a rod or float through the shared popup code, adding only the summary
 * row, the icon and the options.
 */
#include "inventory/detail/CEquipDetailInfo.h"

#include "inventory/detail/DetailPopup.h"

void CEquipDetailInfo::ShowDetail() {
  const TotalInfo& row = detailpopup::Row(detailpopup::Summary::Equip);
  auto p = detailpopup::Open();
  if (!p) return;
  if (p->block) InitItemPenalIcon(*p->block);
  const char* icon = p->category == "0" ? "SpriteRod" : p->category == "4" ? "SpriteFloat" : nullptr;
  // Removing the commas changes the stored sale price itself.
  detailpopup::ShowOwnedItem(*p, row, {.wearShownWhenWorn = false, .saleCommasRemoved = true, .icon = icon});
}

void CEquipDetailInfo::InitItemPenalIcon(engine::GameObject& block) { detailpopup::HideIcons(block); }
