#pragma once
// The buy button of a tank-shop row: the tank type it offers and the popup it opens. Buying a
// tank is not built; a click is logged once and does nothing.
#include <string>

#include "core/ui/ButtonManager.h"

class AquariumBuyBtn : public ButtonManager {
 public:
  std::string m_AquaID;
  std::string m_AquaName;
  std::string m_BuyType;  ///< currency: "1" gold, "0" cash
  std::string m_Price;
  engine::Weak<engine::GameObject> m_Popup;

  void OnClick() override;
};
