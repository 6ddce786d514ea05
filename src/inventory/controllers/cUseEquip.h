#pragma once
// The supplies tab's grid controller (lines "1", baits "2", ground baits "3"), which also builds
// the coupon grid.
#include "inventory/controllers/ItemGridController.h"

class cUseEquip : public ItemGridController {
 public:
  cUseEquip();

  /// Forgets the worn supplies' names (useSelectInfo::init).
  void Awake() override;

  /// Rebuilds the grid from the owned supplies: the worn ones on their slots, a block for each
  /// other one, the empty blocks.
  void CreatePrefab();
  /// Rebuilds the coupon grid: a block per coupon, filled up to five with empty blocks.
  void CreateCouponPrefab();
  /// Drops the supplies from the owned items, empties the grid and asks for the basic
  /// information (SCENE_MY_ROOM_INFO).
  void DeleteAndSend();
  /// Drops the owned supplies, empties the grid, and asks for the basic information
  /// (SCENE_MY_ROOM_INFO) and the supply list.
  void DeleteSupplyItem();
  /// Shows the tab panel and re-lays its grid at once.
  void RePosition();
};
