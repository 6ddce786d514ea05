/*
 * Draws the detail popup of a supply: the block's old icons are hidden first, then the shared
 * popup code fills in the supply's own record.
 */
#include "inventory/detail/CUseDetailInfo.h"

#include "inventory/detail/DetailPopup.h"
#include "platform/Log.h"

void CUseDetailInfo::ShowDetail() {
  const TotalInfo& row = detailpopup::Row(detailpopup::Summary::Supply);
  auto p = detailpopup::Open();
  if (!p) return;
  if (p->inInventory) engine::Log::Debug("tMyRoom.mSelectedCategory = " + p->category);
  if (p->block) InitItemPenalIcon(*p->block);
  detailpopup::ShowSupply(*p, row);
}

void CUseDetailInfo::InitItemPenalIcon(engine::GameObject& block) { detailpopup::HideIcons(block); }
