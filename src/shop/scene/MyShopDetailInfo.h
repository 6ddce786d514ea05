#pragma once
// One item of a shop product, or one item's stats before it is issued. Every field is absent until
// an answer sets it; absent and empty differ (a description or a category may be sent empty).
#include "platform/OptString.h"

struct MyShopDetailInfo {
  engine::OptString ItemId;
  engine::OptString KName;  ///< in the current language
  engine::OptString EName;
  engine::OptString Qty;
  engine::OptString NeedLV;
  engine::OptString m_Parts;
  engine::OptString Grade;
  engine::OptString Gender;
  engine::OptString MaxDur;
  engine::OptString Atk;
  engine::OptString CriPer;
  engine::OptString m_FishTime;
  engine::OptString m_ReelSpeed;
  engine::OptString m_TensionRecovery;
  engine::OptString ExpPer;
  engine::OptString GoldPer;
  engine::OptString BindType;
  engine::OptString Desc;             ///< in the current language
  engine::OptString m_GrowOrEnchant;  ///< "G" for a growth item
  engine::OptString m_Ability;        ///< in the current language
  engine::OptString m_MaxGrowth;
};
