#pragma once
// The item tables of the session state emptied before and after each test, over a private assets
// folder with English documents.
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
    ClearItemTables();
  }
  void TearDown() override {
    ClearItemTables();
    TableTest::TearDown();
  }
  static void ClearItemTables() {
    SharedObject2& so = *SharedObject2::GetInstance();
    so.equipList.clear();
    so.costumeList.clear();
    so.useList.clear();
    so.baitList.clear();
    so.skillList.clear();
    so.equipListEx.clear();
    so.costumeListEx.clear();
    so.supplyListEx.clear();
    so.LIconCate.clear();
    for (SharedObject2::TextTable* map :
         {&so.HashTableEquip, &so.HashEquipShop, &so.HashTableCos, &so.HashCosShop, &so.HashTableUse,
          &so.HashUseShop, &so.HashTableBait, &so.HashBaitShop, &so.HashTableSkill, &so.HashSkillShop,
          &so.HashEquipEx, &so.HashCostumeEx, &so.HashSupplyEx, &so.HashProdIDIcon}) {
      map->clear();
    }
    LoadProdItemData::ResetForTests();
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
