/*
 * Fills the equipment list from "Item_equip" through a field-to-column table and the shared record
 * reader, which is also given the two id maps.
 */
#include "data/items/CFishingLoad.h"

#include "data/items/ItemColumns.h"

namespace {

using E = EquipInfo;
// Columns are fixed positions, so one inserted in the document shifts every number after it.
constexpr itemtable::ColumnOf<E> kColumns[] = {
    {&E::Index, 0},         {&E::K_Name, 1},        {&E::E_Name, 2},        {&E::ItemId, 3},
    {&E::Need_level, 4},    {&E::Item_Category, 5}, {&E::Shop_Category, 6}, {&E::Item_grade, 7},
    {&E::_3D_Randering, 8}, {&E::Item_Icon, 9},     {&E::Atk, 10},          {&E::Skill, 11},
    {&E::Ctrl, 12},         {&E::Hp, 13},           {&E::Luk, 14},          {&E::Cri_per, 15},
    {&E::Exp_per, 16},      {&E::Gold_per, 17},     {&E::Trade, 18},        {&E::money_type, 19},
    {&E::Price, 20},        {&E::Desc, 21},         {&E::prod_id, 22},
};

}  // namespace

void CFishingLoad::SetTabel() {
  SharedObject2* so = SharedObject2::GetInstance();
  // Columns 3 and 22 repeat the places of ItemId and prod_id in kColumns; change them together.
  itemtable::ReadRecords(reader, "Item_equip", so->equipList, kColumns,
                         {{&so->HashTableEquip, 3}, {&so->HashEquipShop, 22}});
}
