#pragma once
// The shop screen as the answers see it (SCENE_SHOP_INFO): each operation checks that the shop
// is up, then passes on to its role. The shop's services class is this screen; the tests' fakes
// register one of their own.
#include "core/interfaces/AskingScreens.h"

class ShopAskingScreen : public IAskingScreen {
 public:
  /// The worn slots are redrawn while the shop is open.
  void RedrawWornKit() override;
  void ShowSupplyDetail() override;
  /// A worn item, after the stats: the worn slots are asked for again.
  void ItemWornStatsAsked() override;
};
