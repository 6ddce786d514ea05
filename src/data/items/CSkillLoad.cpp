/*
 * Fills the skill list from "Item_skill" through a field-to-column table and the shared record
 * reader.
 */
#include "data/items/CSkillLoad.h"

#include "data/items/ItemColumns.h"

namespace {

using S = SkillInfo;
constexpr itemtable::ColumnOf<S> kColumns[] = {
    {&S::Index, 0},        {&S::K_Name, 1},       {&S::E_Name, 2},   {&S::ItemID, 3},
    {&S::ItemCategory, 4}, {&S::ShopCategory, 5}, {&S::ItemIcon, 6}, {&S::Gesture, 7},
    {&S::MoneyType, 8},    {&S::Price, 9},        {&S::Desc, 10},
};

}  // namespace

void CSkillLoad::SetTabel() {
  SharedObject2* so = SharedObject2::GetInstance();
  // Column 3 is ItemID, as in kColumns; the columns read include no product id.
  itemtable::ReadRecords(reader, "Item_skill", so->skillList, kColumns, {{&so->HashTableSkill, 3}});
}
