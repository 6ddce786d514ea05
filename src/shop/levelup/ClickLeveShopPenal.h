#pragma once
// A product panel of the level-up shop: the product becomes the current item at its discounted
// price and its content is asked for.
#include <string>

#include "core/ui/ButtonManager.h"

class ClickLeveShopPenal : public ButtonManager {
 public:
  std::string m_ProdID, m_SalePer, m_BeforPrice, m_AfterPrice, m_Currency, m_Grade, m_ProdName;
  int m_Index = 0;  ///< the panel's position in the list

  void OnClick() override;
};
