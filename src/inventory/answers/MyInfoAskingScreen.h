#pragma once
// The my-info screen as the answers see it (SCENE_MY_ROOM_INFO, SCENE_MYITEM_INFO): each
// operation checks that the screen is up, then passes on to its roles. The subsystem class is
// this screen; the tests' fakes register one of their own.
#include "core/interfaces/AskingScreens.h"

class MyInfoAskingScreen : public IAskingScreen {
 public:
  /// The worn kit is redrawn while the my-info screen is open.
  void RedrawWornKit() override;
  /// A supply's detail arrived: on the supply tabs its popup.
  void ShowSupplyDetail() override;
  /// A worn item or supply: the worn kit and the open tab's list, whether the screen is open or not.
  bool ItemWorn() override;
  bool SupplyWorn(bool unEquip) override;
};
