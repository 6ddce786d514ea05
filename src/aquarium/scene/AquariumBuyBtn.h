#pragma once
// The buy button of a tank-shop row: the tank type it offers, and the confirmation popup it
// fills and opens.
#include <string>

#include "core/ui/ButtonManager.h"

class AquariumBuyBtn : public ButtonManager {
 public:
  std::string m_AquariumID;
  std::string m_AquaName;
  std::string m_BuyType;  ///< currency: "1" gold, "0" cash
  std::string m_Price;
  engine::Weak<engine::GameObject> m_BuyPopUp;

  void OnClick() override;
};
