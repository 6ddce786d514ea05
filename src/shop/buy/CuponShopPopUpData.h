#pragma once
// A row of the enchant-coupon popup: readies the two-button popup to buy this coupon.
#include <string>

#include "core/ui/ButtonManager.h"

class CuponShopPopUpData : public ButtonManager {
 public:
  std::string m_ItemID;
  std::string m_ItemName;  ///< in the current language

  void OnClick() override;
};
