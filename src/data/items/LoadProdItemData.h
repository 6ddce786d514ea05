#pragma once
// The shop products of "Item_prod" of the current language, looked up by product id.
#include <string>
#include <vector>

#include "core/language/LocalTableSetter.h"
#include "data/csv/CSVReader.h"
#include "platform/OptString.h"

struct ProdItemData {
  engine::OptString m_ProdID;
  engine::OptString m_ItemIcon;
  engine::OptString m_ItemCtg;
  engine::OptString m_PackageNeedLev;
  engine::OptString m_ItemGrade;
  engine::OptString m_ItemBeforeCost;
  engine::OptString m_ItemSaleValue;
  engine::OptString m_IconSale;
};

class LoadProdItemData : public LocalTableSetter {
 public:
  CSVReader reader;
  static inline std::vector<ProdItemData> m_ProdItemList;

  /// Empties m_ProdItemList and reads one ProdItemData per data row from columns 0 to 7.
  void SetTabel() override;
  /// The first product whose id equals `prodID`; a record of eight empty texts when none does.
  static ProdItemData GetProdItemDataByProdID(const std::string& prodID);

  static void ResetForTests() { m_ProdItemList.clear(); }
};
