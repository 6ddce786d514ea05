/*
 * Draws the detail popup of a costume item by choosing its summary row and icon sprite and leaving
 * the rest to the shared popup code.
 */
#include "inventory/detail/CCosDetailInfo.h"

#include "character/worn/cosSelectInfo.h"
#include "inventory/detail/DetailPopup.h"
#include "platform/Log.h"

void CCosDetailInfo::ShowDetail() {
  const TotalInfo& row = detailpopup::Row(detailpopup::Summary::Costume);
  engine::Log::Debug("cosselect temp name : " + cosSelectInfo::mPanelTempName);
  auto p = detailpopup::Open();
  if (!p) return;
  if (p->block) InitItemPenalIcon(*p->block);
  // Any other category gives null, and since the block's icons were hidden just before, the popup
  // then shows none.
  const char* icon = p->category == "5"   ? "SpriteHair"
                     : p->category == "6" ? "SpriteUpper"
                     : p->category == "7" ? "SpritePants"
                     : p->category == "8" ? "SpriteAcc"
                                          : nullptr;
  detailpopup::ShowOwnedItem(*p, row, {.wearShownWhenWorn = false, .saleCommasRemoved = false, .icon = icon});
}

void CCosDetailInfo::InitItemPenalIcon(engine::GameObject& block) { detailpopup::HideIcons(block); }
