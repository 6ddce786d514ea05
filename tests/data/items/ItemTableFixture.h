#pragma once
// The client's state, item tables included, at its start before and after each test, over a
// private assets folder with English documents.
#include <string>

#include "core/state/SharedObject2.h"
#include "data/TableFixture.h"
#include "data/items/LoadProdItemData.h"

namespace testenv {

class ItemTableTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    UseTempFolders();
  }
  /// Every item table and the rest of the client's state back at the start, the built-in
  /// folders registered again.
  static void ClearItemTables() {
    ResetClientState();
    UseBuiltinDocuments();
    RegisterBuiltinFolders();
  }
  /// A header line of `columns` cells and one line per row; no final line break.
  static std::string Csv(int columns, const std::vector<std::string>& rows) {
    std::string text;
    for (int x = 0; x < columns; ++x) text += (x ? ",h" : "h") + std::to_string(x);
    for (const std::string& row : rows) text += "\n" + row;
    return text;
  }
  /// One line of `columns` cells, cell x holding `prefix` + x.
  static std::string Numbered(int columns, const std::string& prefix = "c") {
    std::string line;
    for (int x = 0; x < columns; ++x) line += (x ? "," : "") + prefix + std::to_string(x);
    return line;
  }
};

}  // namespace testenv
