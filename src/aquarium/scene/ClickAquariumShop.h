#pragma once
// The aquarium's shop button: the tank view's panels make way and the tank types for sale are
// asked for; the shop opens with the answer.
#include "core/ui/ButtonManager.h"

class ClickAquariumShop : public ButtonManager {
 public:
  engine::Weak<engine::GameObject> m_PopUpShop;  ///< set by the scene; the answer opens the shop

  void OnClick() override;
};
