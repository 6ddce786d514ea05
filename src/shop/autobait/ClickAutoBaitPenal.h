#pragma once
// A product block of the auto-bait shop: the product becomes the current item and its content is
// asked for; the answer opens the buy popup.
#include <string>

#include "core/ui/ButtonManager.h"

class ClickAutoBaitPenal : public ButtonManager {
 public:
  std::string m_ProdID, m_Price, m_Currency, m_ItemName, m_ItemGrade, m_ItemReqLev;

  void OnClick() override;
};
