#pragma once
// The item summaries: equipListEx, supplyListEx (supplies, then baits) and costumeListEx with their
// id maps, and the product icons of "Item_prod" (LIconCate, HashProdIDIcon).
#include <cstddef>
#include <string>
#include <vector>

#include "core/language/LocalTableSetter.h"
#include "data/csv/CSVReader.h"
#include "data/items/ItemColumns.h"

class CTotalLoad : public LocalTableSetter {
 public:
  CSVReader reader;
  int index = 0;   ///< counter of HashEquipEx
  int index2 = 0;  ///< counter of HashSupplyEx, running on from the supplies through the baits

  /// EquipParsing, UseParsing, BaitParsing, CosParsing, HashProdIDIconParsing, in this order.
  void SetTabel() override;
  void EquipParsing();
  void UseParsing();
  /// Appends the baits after the supplies; run after UseParsing.
  void BaitParsing();
  void CosParsing();
  void HashProdIDIconParsing();

  /// The model name of the first equipment summary with that item id; "" when none.
  static std::string Get3DEquip(const std::string& itemID);
  /// The model name of the first costume summary with that item id; "" when none.
  static std::string Get3DCostume(const std::string& itemID);

 private:
  // Appends one summary per data row of `document` to `list`, feeding `map` from column `idColumn`
  // with `counter`; `complete` sets what the table has no column for. An empty line (the one a
  // final line break leaves) is no row: it would shift every later position in the id map.
  template <std::size_t N, class Complete>
  void AppendSummaries(const std::string& document, const itemtable::ColumnOf<TotalInfo> (&columns)[N],
                       std::vector<TotalInfo>& list, SharedObject2::TextTable& map, int idColumn,
                       int& counter, Complete complete) {
    gametable::Read(reader, document);
    gametable::ForEachRow(reader, 1, [&](const CSVRow& c) {
      if (c.blank()) return;
      TotalInfo t = itemtable::FromColumns(c, columns);
      complete(t);
      itemtable::FeedIdMap(map, c[idColumn], counter);
      list.push_back(std::move(t));
    });
  }
};
