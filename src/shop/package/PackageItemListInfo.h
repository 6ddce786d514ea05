#pragma once
// A package of the package shop as its list answer gave it.
#include <string>

struct PackageItemListInfo {
  std::string m_ProdID;
  std::string m_ProdName;  ///< in the current language
  std::string m_Currency;  ///< "0" cash, else gold
  std::string m_Price;
  std::string m_SalePrice;  ///< the price shown and paid
  std::string m_SalePer;
  std::string m_ReqLev;
  std::string m_ItemGrade;
};
