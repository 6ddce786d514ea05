#pragma once
// The screens answers go back to: each subsystem registers its screens under the scene values
// they answer for, and a handler that acts for the screen that asked calls the one routed for its
// request's scene value, at the step where it redraws or continues that screen.
//
//   AskingScreens::Route(r.AskingScene()).RedrawWornKit();
//
// The route table (AskingScreens.cpp) says which operations go back to the screen of each scene
// value; the others, and every value the table lacks, do nothing. Whether the screen is up to take
// the operation is the screen's own check, so a handler never asks which screen asked. While the
// subsystem owning a scene value is not installed, the value answers with a stand-in that logs
// each operation once (and counts it, like the interfaces' stand-ins).
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/eScene.h"

/// What an answer may ask of the screen that asked for it. A screen does nothing for an
/// operation it does not answer.
class IAskingScreen {
 public:
  virtual ~IAskingScreen() = default;

  /// The worn equipment changed ("equip_info_ok"): redraw it.
  virtual void RedrawWornKit() {}
  /// A supply item's details arrived ("myitem_supply_info_ok"): show them.
  virtual void ShowSupplyDetail() {}
  /// The inventory has room again ("inventory_info_ok"): repeat what it stopped.
  virtual void RepeatAfterRoomFound() {}
  /// The inventory of category `ctg` is full ("inventory_info_ok"): offer its next extension.
  virtual void ShowInventoryFull(const std::string& /*ctg*/, const std::string& /*nextPrice*/,
                                 const std::string& /*nextCurrency*/) {}
  /// The stage was entered ("enter_stage_ok"): go on to it.
  virtual void EnteredStage() {}

  // The wear answers ("myitem_equip_ok", "myitem_equip_supply_ok", "myitem_unequip_supply_ok"):
  // each step answers whether the answer goes on to the quests and the stats.

  /// Before anything is asked again: false when the screen's own wear asks for nothing again.
  virtual bool AsksAgainAfterWear() { return true; }
  /// An item was worn: ask again for what the screen shows of it.
  virtual bool ItemWorn() { return true; }
  /// A supply was worn or (`unEquip`) taken off: ask again for what the screen shows of it.
  virtual bool SupplyWorn(bool /*unEquip*/) { return true; }
  /// An item was worn and the stats asked for again: the screen's last step.
  virtual void ItemWornStatsAsked() {}
};

class AskingScreens {
 public:
  /// Registers `screen` for each of `scenes`. Throws std::logic_error for a value taken already
  /// or a null screen. Main thread only.
  static void Register(std::initializer_list<eScene> scenes, std::shared_ptr<IAskingScreen> screen);
  /// The screen registered for `scene`; the stand-in when none is.
  static IAskingScreen& For(eScene scene);
  /// What an answer asked for by `scene` calls: the operations the route table sends back to that
  /// scene's screen reach For(scene); the others do nothing.
  static IAskingScreen& Route(eScene scene);
  static bool IsRegistered(eScene scene);

  /// The scene values subsystem `subsystem` answers for that have no screen registered.
  static std::vector<eScene> UnregisteredOf(int subsystem);
  /// The subsystem whose screen answers for `scene`; 0 when no subsystem's does.
  static int OwnerOf(eScene scene);

  static void Reset();
};
