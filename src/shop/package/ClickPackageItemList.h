#pragma once
// The texts of a package content row; it has no behaviour of its own.
#include <string>

#include "platform/GameObject.h"

class ClickPackageItemList : public engine::Component {
 public:
  std::string m_ItemGrade, m_ItemParts, m_ItemName, m_ItemReqLev, m_Currency, m_Price;
};
