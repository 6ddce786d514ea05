#pragma once
// The OK of the bought popup and of the product detail: hides the stat differences and both
// popups and brings the list back. Every click counts: no debounce.
#include "platform/GameObject.h"

class CShopPopupOkExit : public engine::Component {
 public:
  void OnClick() override;
};
