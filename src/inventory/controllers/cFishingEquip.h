#pragma once
// The equipment tab's grid controller (rods "0", floats "4"). Its re-layout waits for the next
// frame.
#include "inventory/controllers/ItemGridController.h"

class cFishingEquip : public ItemGridController {
 public:
  cFishingEquip();

  /// Forgets the pressed worn slot (equipSelectInfo::init).
  void Awake() override;

  /// Rebuilds the grid: the worn rod and float on their slots, a block for each other one, the
  /// empty blocks.
  void CreatePrefab();
  /// Drops the rods and floats from the owned items, empties the grid, and asks for the basic
  /// information (SCENE_MY_ROOM_INFO) and the equipment list.
  void DeleteAndSend();
  /// Shows the tab panel and re-lays its grid on the next frame.
  void RePosition();
};
