#pragma once
// The costume tab's grid controller (upper "6", pants "7"); it also notes the worn hair and
// accessory by id, and refreshes the hair and accessory grid.
#include "inventory/controllers/ItemGridController.h"

class cCostumeEquip : public ItemGridController {
 public:
  cCostumeEquip();

  /// Forgets the worn costume parts' ids and durabilities (cosSelectInfo::Init).
  void Awake() override;

  /// Rebuilds the grid: the worn upper and pants on their slots, a block for each other one, the
  /// empty blocks.
  void CreatePrefab();
  /// Drops the costume parts (hair and accessories too) from the owned items, empties the grid,
  /// and asks for the basic information (SCENE_ITEMCUSTOM_INFO) and the costume list.
  void DeleteAndSend();
  /// The same for the hair and accessory grid, asking for that list and then the costume list.
  void DeleteAndSendPenal4();
  /// Shows the tab panel and re-lays its grid at once.
  void RePosition();
};
