/*
 * Loads the two item tables into the lists of the shared SharedObject2 instance. Each constexpr
 * array pairs a record member with its column, and ReadRecords walks it once per row that is not
 * blank. The same pass feeds two id maps per table, turning an id into a running number that
 * equals the record's list position as long as no earlier row lacked that id.
 */
#include "data/items/CUseLoad.h"

#include "data/csv/CSVReader.h"
#include "data/items/ItemColumns.h"
#include "platform/Log.h"

namespace {

using U = UseInfo;
// Each entry names its own column, so the order here is free and the array length is deduced.
constexpr itemtable::ColumnOf<U> kSupplyColumns[] = {
    {&U::Index, 0},      {&U::K_Name, 1},        {&U::E_Name, 2},        {&U::ItemID, 3},
    {&U::Need_level, 4}, {&U::Item_Category, 5}, {&U::Shop_Category, 6}, {&U::Item_grade, 7},
    {&U::ItemValue, 8},  {&U::Item_Icon, 9},     {&U::Atk, 10},          {&U::Skill, 11},
    {&U::Ctrl, 12},      {&U::Hp, 13},           {&U::Luk, 14},          {&U::Cri_per, 15},
    {&U::Exp_per, 16},   {&U::Gold_per, 17},     {&U::Trade, 18},        {&U::money_type, 19},
    {&U::Price, 20},     {&U::Desc, 21},         {&U::prod_id, 22},
};

// The bait table is wider than what the game reads: the money, price, text and product
// columns sit far to the right.
using B = BaitInfo;
// Columns 14 to 33 and 36 to 55 are skipped; a shorter row still gives a record, with the
// unreached fields unset.
constexpr itemtable::ColumnOf<B> kBaitColumns[] = {
    {&B::Index, 0},      {&B::K_Name, 1},        {&B::E_Name, 2},        {&B::ItemID, 3},
    {&B::Need_level, 4}, {&B::Item_Category, 5}, {&B::Shop_Category, 6}, {&B::Item_grade, 7},
    {&B::ItemValue, 8},  {&B::Item_Icon, 9},     {&B::Luk, 10},          {&B::Exp_Per, 11},
    {&B::Gold_Per, 12},  {&B::Trade, 13},        {&B::MoneyType, 34},    {&B::Price, 35},
    {&B::Desc, 56},      {&B::prod_id, 57},
};

}  // namespace

void CUseLoad::SetTabel() {
  InitFishingLine("Item_supply");
  InitBaitItem("Item_Bait");
}

void CUseLoad::InitFishingLine(const std::string& document) {
  engine::Log::Debug("InitFishingLine()");
  SharedObject2* so = SharedObject2::GetInstance();
  CSVReader reader;
  // Column 3 is ItemID and column 22 prod_id; the first present id in either maps to "0", the next
  // to "1".
  itemtable::ReadRecords(reader, document, so->useList, kSupplyColumns,
                         {{&so->HashTableUse, 3}, {&so->HashUseShop, 22}});
}

void CUseLoad::InitBaitItem(const std::string& document) {
  SharedObject2* so = SharedObject2::GetInstance();
  CSVReader reader;
  itemtable::ReadRecords(reader, document, so->baitList, kBaitColumns,
                         {{&so->HashTableBait, 3}, {&so->HashBaitShop, 57}});
}
