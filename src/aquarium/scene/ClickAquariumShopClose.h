#pragma once
// The tank shop's close button. The tank view's panels stay hidden until the next tank action.
#include "core/ui/ButtonManager.h"

class ClickAquariumShopClose : public ButtonManager {
 public:
  engine::Weak<engine::GameObject> m_PupUpCloseBtn;  ///< the popup to hide

  void OnClick() override;
};
