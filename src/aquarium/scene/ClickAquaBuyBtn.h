#pragma once
// The confirm button of the tank purchase popup: buys the tank type the chosen shop row offers.
#include <string>

#include "core/ui/ButtonManager.h"

class ClickAquaBuyBtn : public ButtonManager {
 public:
  static constexpr const char* kConfirmPanel = "Camera/Anchor/Panel/BuyPopup/Panel_BuyAqua";

  std::string m_AquaSeqNum;  ///< the tank type id to buy

  void OnClick() override;
};
