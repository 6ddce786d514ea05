#include "inventory/detail/CSkillDetailInfo.h"

#include "core/records/CMyItemDetailInfo.h"
#include "inventory/detail/DetailPopup.h"

void CSkillDetailInfo::ShowDetail() {
  const TotalInfo& row = detailpopup::Row(detailpopup::Summary::Costume);
  auto p = detailpopup::Open();
  if (!p) return;
  if (p->block) InitItemPenalIcon(*p->block);
  // The part code, not the selected category, tells hair from an accessory; a worn accessory
  // still offers its take-off button.
  const bool accessory = CMyItemDetailInfo::m_Parts == "8";
  detailpopup::ShowOwnedItem(*p, row,
                             {.wearShownWhenWorn = accessory,
                              .saleCommasRemoved = false,
                              .icon = CMyItemDetailInfo::m_Parts == "5" ? "SpriteHair" : "SpriteAcc"});
}

void CSkillDetailInfo::InitItemPenalIcon(engine::GameObject& block) { detailpopup::HideIcons(block); }
