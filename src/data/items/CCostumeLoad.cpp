/*
 * Fills the costume list from "Item_costume" by pairing each record field with its column and
 * handing the pairs to the shared record reader.
 */
#include "data/items/CCostumeLoad.h"

#include "data/items/ItemColumns.h"

namespace {

using C = CostumeInfo;
// Item id and English name sit in columns 2 and 3, the reverse of the equipment table.
constexpr itemtable::ColumnOf<C> kColumns[] = {
    {&C::Index, 0},      {&C::K_Name, 1},        {&C::ItemId, 2},       {&C::E_Name, 3},
    {&C::NeedLevel, 4},  {&C::ItemCategory, 5},  {&C::ShopCategory, 6}, {&C::ItemGrade, 7},
    {&C::Gender, 8},     {&C::_3D_Rendering, 9}, {&C::ItemIcon, 10},    {&C::Atk, 11},
    {&C::Skill, 12},     {&C::Ctrl, 13},         {&C::Hp, 14},          {&C::Luk, 15},
    {&C::Cri_per, 16},   {&C::Exp_per, 17},      {&C::Gold_per, 18},    {&C::Trade, 19},
    {&C::MoneyType, 20}, {&C::Price, 21},        {&C::Desc, 22},        {&C::prod_id, 23},
};

}  // namespace

void CCostumeLoad::SetTabel() {
  SharedObject2* so = SharedObject2::GetInstance();
  // The map columns 2 and 23 must stay equal to those of ItemId and prod_id above.
  itemtable::ReadRecords(reader, "Item_costume", so->costumeList, kColumns,
                         {{&so->HashTableCos, 2}, {&so->HashCosShop, 23}});
}
