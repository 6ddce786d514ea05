#pragma once
// Summary of one equipment, supply, bait or costume row (the lists named ...ListEx);
// every field is text and starts unset.
// Kept with the session state, which holds the list its table loader fills.
#include "platform/OptString.h"

struct TotalInfo {
  engine::OptString KName;
  engine::OptString EName;
  engine::OptString ItemId;
  engine::OptString ItemCategory;
  engine::OptString Gender;
  engine::OptString m3DRandering;
  engine::OptString ItemIcon;
  engine::OptString Atk;
  engine::OptString Skill;
  engine::OptString Ctrl;
  engine::OptString Hp;
  engine::OptString Luk;
  engine::OptString CriPer;
  engine::OptString ExpPer;
  engine::OptString GoldPer;
};
