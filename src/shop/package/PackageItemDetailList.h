#pragma once
// An item of the selected package as its content answer gave it.
#include <string>

struct PackageItemDetailList {
  std::string m_ItemID;
  std::string m_KName;  ///< in the current language
  std::string m_EName;
  std::string m_ReqLev;
  std::string m_ItemGrade;
  std::string m_Qty;
};
