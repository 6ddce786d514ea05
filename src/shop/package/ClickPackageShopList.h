#pragma once
// A package row of the package shop: selects the package (highlight, price, currency, name and
// grade for the buy button) and asks for its content.
#include <string>

#include "core/ui/ButtonManager.h"
#include "platform/GameObject.h"

class ClickPackageShopList : public ButtonManager {
 public:
  std::string m_PackageID, m_PackageName, m_PackagePrice, m_Currency, m_PenalName;
  std::string m_PackageGrade;  ///< the row's own grade frame, for the buy confirmation
  engine::Weak<engine::GameObject> m_BuyBtn, m_PackageNameObj, m_ClickActive, m_PenalParent;

  void OnClick() override;
};
