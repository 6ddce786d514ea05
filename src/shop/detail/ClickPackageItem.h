#pragma once
// A row of the package detail popup: its click shows the item in the single-item panel and asks
// for its stats ("item_detail_before_issued" as a package item). Filled from the row's item.
#include "core/ui/ButtonManager.h"
#include "platform/OptString.h"

class ClickPackageItem : public ButtonManager {
 public:
  engine::OptString m_ItemID;
  engine::OptString m_ItemParts;
  engine::OptString m_ItemName;
  engine::OptString m_ItemGrade;
  engine::OptString m_ItemReqLev;
  engine::OptString m_ItemQty;
  engine::OptString m_ItemDur;  ///< maximum durability
  engine::OptString m_ItemAtk;
  engine::OptString m_ItemReelSpeed;
  engine::OptString m_ItemTensionRecovery;
  engine::OptString m_ItemFishTime;
  engine::OptString m_ItemCriPer;
  engine::OptString m_ItemGoldPer;
  engine::OptString m_ItemExpPer;
  engine::OptString m_ItemDesc;
  engine::OptString m_ItemGrowthOrEnchant;  ///< "G" for a growth item
  engine::OptString m_ItemAbility;

  void OnClick() override;
};
