#pragma once
// What the level-up shop's answers leave for its screens: the products on offer and the items of
// the product chosen last, each in answer order. Static for the whole process.
#include <string>
#include <vector>

/// One product of the level-up shop's list; all texts as received.
struct LevUpShopItemData {
  std::string m_ProdID, m_ProdName, m_Currency, m_Price, m_ReqLev, m_ItemGrade, m_Desc, m_SalePrice,
      m_SalePer;
};

/// One item of the chosen product.
struct LevShopItemDetailData {
  std::string m_ItemID, m_KItemName, m_EItemName, m_Qty, m_ReqLev, m_Parts, m_ItemGrade, m_Sex, m_MaxDur,
      m_BindType, m_GrowOrEnchant, m_MaxGrowth;
};

class LevUpShopDataInfo {
 public:
  static inline std::vector<LevUpShopItemData> LevUpShopItemList;
  static inline std::vector<LevShopItemDetailData> LevUpShopItemDetailList;

  static void ResetForTests() {
    LevUpShopItemList.clear();
    LevUpShopItemDetailList.clear();
  }
};
