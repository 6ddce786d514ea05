/*
 * Fills one static product list through the shared column mapping and searches it from the front
 * by product id.
 */
#include "data/items/LoadProdItemData.h"

#include "data/items/ItemColumns.h"

namespace {

using P = ProdItemData;
constexpr itemtable::ColumnOf<P> kColumns[] = {
    {&P::m_ProdID, 0},    {&P::m_ItemIcon, 1},       {&P::m_ItemCtg, 2},       {&P::m_PackageNeedLev, 3},
    {&P::m_ItemGrade, 4}, {&P::m_ItemBeforeCost, 5}, {&P::m_ItemSaleValue, 6}, {&P::m_IconSale, 7},
};

}  // namespace

void LoadProdItemData::SetTabel() {
  // The list outlives this component, so a reload must empty it first or the products would
  // double.
  m_ProdItemList.clear();
  gametable::Read(reader, "Item_prod");
  gametable::ForEachRow(
      reader, 1, [](const CSVRow& c) { m_ProdItemList.push_back(itemtable::FromColumns(c, kColumns)); });
}

ProdItemData LoadProdItemData::GetProdItemDataByProdID(const std::string& prodID) {
  for (const ProdItemData& p : m_ProdItemList) {
    if (p.m_ProdID == prodID) return p;
  }
  ProdItemData none;
  // The column map doubles as the list of fields, so a miss returns eight present but empty texts
  // rather than unset ones.
  for (const auto& c : kColumns) none.*c.field = std::string();
  return none;
}
