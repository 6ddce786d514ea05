#pragma once
// A buy button of a detail view: fills the buy-confirm popup "Popup_BuyAsk" from the current item
// and opens it. Every click counts: no debounce.
#include "platform/GameObject.h"

class SendBuyItem : public engine::Component {
 public:
  bool levelupshop = false;   ///< the purchase is the level-up shop's
  bool AutoBaitShop = false;  ///< the purchase is the fishing scene's auto-bait shop's

  void OnClick() override;
};
