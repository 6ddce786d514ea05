#pragma once
// The fishing scene as the answers see it (SCENE_IN_GAME, SCENE_INGAME_REPAIR,
// SCENE_INGAME_DETAIL): each operation
// checks that the scene is up to take it, then passes on to the scene's roles. The session's
// subsystem class is this screen; the tests' fakes register one of their own.
#include "core/interfaces/AskingScreens.h"

class FishingAskingScreen : public IAskingScreen {
 public:
  /// The worn kit is redrawn in a fishing scene with its stage ground loaded, not while nibble
  /// fishing or going to a raid.
  void RedrawWornKit() override;
  /// The cast the full inventory stopped is made again.
  void RepeatAfterRoomFound() override;
  /// A stage entered again from the fishing scene: the light and the weather follow its weather.
  void EnteredStage() override;
  /// A supply's detail arrived (SCENE_INGAME_DETAIL): the fishing scene's item popup shows it.
  void ShowSupplyDetail() override;
  /// A worn item or supply: the scene's worn kit and lists, the player's model dressed.
  bool ItemWorn() override;
  bool SupplyWorn(bool unEquip) override;
};

/// The stage map as the answers see it (SCENE_STAGE_INFO).
class StageSelectAskingScreen final : public IAskingScreen {
 public:
  /// A stage entered from the map: the fishing scene is loaded.
  void EnteredStage() override;
};
