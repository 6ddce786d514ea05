#pragma once
// Durability and quantity counters of the worn slots, as text. A counter no answer has set is
// unset, which differs from the empty text; a count of "0" means worn out.
#include "platform/OptString.h"

class ItemCount {
 public:
  /// The one instance, made on first use.
  static ItemCount* GetInstance();

  engine::OptString RodCount;
  engine::OptString FloatCount;
  engine::OptString LineCount;
  engine::OptString BaitCount;
  engine::OptString GBaitCount;
  engine::OptString HairCount;
  engine::OptString UpperCount;
  engine::OptString PantsCount;
  engine::OptString AccessoryCount;
  engine::OptString UpSkillCount;
  engine::OptString SideSkillCount;
  engine::OptString DownSkillCount;

  engine::OptString RodMaxCount;
  engine::OptString FloatMaxCount;
  engine::OptString LineMaxCount;
  engine::OptString BaitMaxCount;
  engine::OptString GBaitMaxCount;
  engine::OptString HairMaxCount;
  engine::OptString UpperMaxCount;
  engine::OptString PantsMaxCount;
  engine::OptString AccessoryMaxCount;
  engine::OptString UpSkillMaxCount;
  engine::OptString SideSkillMaxCount;
  engine::OptString DownSkillMaxCount;

  /// Every counter back to unset.
  static void Reset();
};
