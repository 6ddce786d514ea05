/*
 * Checks how the item tables turn CSV rows into records, id maps and summaries. The loaders put
 * records into lists in SharedObject2, with the products in a static list of their own, and fill
 * maps from an id to a row position written as decimal text. CTotalLoad builds the shorter summary
 * records and answers the model lookups. Documents are written before the components start, and
 * most cells are named after their column, so a field holding "c22" tells where it was read from.
 * The later tests cover short rows, repeated ids, missing documents and loading again.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/language/LocalTableSetter.h"
#include "data/items/CCostumeLoad.h"
#include "data/items/CFishingLoad.h"
#include "data/items/CSkillLoad.h"
#include "data/items/CTotalLoad.h"
#include "data/items/CUseLoad.h"
#include "data/items/ItemTableFixture.h"
#include "data/items/LoadProdItemData.h"
#include "platform/Log.h"
#include "platform/Resources.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::OptString;

namespace {

// Pairs a field with the column it must come from, counted from 0, so that one checking function
// serves every record type.
template <class Record>
using Column = std::pair<OptString Record::*, int>;

// Every listed field holds the text of its column ("c<column>"); every other field stays unset.
template <class Record>
void ExpectColumns(const Record& record, const std::vector<Column<Record>>& read,
                   const std::vector<OptString Record::*>& unset = {}) {
  for (const auto& [field, column] : read) {
    EXPECT_EQ(record.*field, "c" + std::to_string(column)) << "column " << column;
  }
  // Fields named in neither list are not looked at, so a new record field has to be added to one
  // of the two.
  for (auto field : unset) EXPECT_FALSE(record.*field);
}

class ItemTables : public testenv::ItemTableTest {
 protected:
  SharedObject2& so = *SharedObject2::GetInstance();
};

TEST_F(ItemTables, EachTableFillsItsFieldsFromItsOwnColumns) {
  // 60 cells reach past the highest column that is read, the bait's product id in column 57, so no
  // field is unset merely because its row is short.
  WriteDoc("en", "Item_equip.csv", Csv(60, {Numbered(60)}));
  WriteDoc("en", "Item_supply.csv", Csv(60, {Numbered(60)}));
  WriteDoc("en", "Item_Bait.csv", Csv(60, {Numbered(60)}));
  WriteDoc("en", "Item_costume.csv", Csv(60, {Numbered(60)}));
  WriteDoc("en", "Item_skill.csv", Csv(60, {Numbered(60)}));
  WriteDoc("en", "Item_prod.csv", Csv(60, {Numbered(60)}));
  Start<CFishingLoad>();
  Start<CUseLoad>();
  Start<CCostumeLoad>();
  Start<CSkillLoad>();
  Start<LoadProdItemData>();
  Start<CTotalLoad>();

  using E = EquipInfo;
  ASSERT_EQ(so.equipList.size(), 1u);
  ExpectColumns<E>(
      so.equipList[0],
      {{&E::Index, 0},         {&E::K_Name, 1},        {&E::E_Name, 2},        {&E::ItemId, 3},
       {&E::Need_level, 4},    {&E::Item_Category, 5}, {&E::Shop_Category, 6}, {&E::Item_grade, 7},
       {&E::_3D_Randering, 8}, {&E::Item_Icon, 9},     {&E::Atk, 10},          {&E::Skill, 11},
       {&E::Ctrl, 12},         {&E::Hp, 13},           {&E::Luk, 14},          {&E::Cri_per, 15},
       {&E::Exp_per, 16},      {&E::Gold_per, 17},     {&E::Trade, 18},        {&E::money_type, 19},
       {&E::Price, 20},        {&E::Desc, 21},         {&E::prod_id, 22}});
  using U = UseInfo;
  ASSERT_EQ(so.useList.size(), 1u);
  ExpectColumns<U>(so.useList[0],
                   {{&U::Index, 0},      {&U::K_Name, 1},        {&U::E_Name, 2},        {&U::ItemID, 3},
                    {&U::Need_level, 4}, {&U::Item_Category, 5}, {&U::Shop_Category, 6}, {&U::Item_grade, 7},
                    {&U::ItemValue, 8},  {&U::Item_Icon, 9},     {&U::Atk, 10},          {&U::Skill, 11},
                    {&U::Ctrl, 12},      {&U::Hp, 13},           {&U::Luk, 14},          {&U::Cri_per, 15},
                    {&U::Exp_per, 16},   {&U::Gold_per, 17},     {&U::Trade, 18},        {&U::money_type, 19},
                    {&U::Price, 20},     {&U::Desc, 21},         {&U::prod_id, 22}});
  using B = BaitInfo;
  ASSERT_EQ(so.baitList.size(), 1u);
  // Bait columns do not run on: after 13 the reading jumps to 34 and 35, then to 56 and 57. The
  // cells in between belong to no field.
  ExpectColumns<B>(so.baitList[0], {{&B::Index, 0},
                                    {&B::K_Name, 1},
                                    {&B::E_Name, 2},
                                    {&B::ItemID, 3},
                                    {&B::Need_level, 4},
                                    {&B::Item_Category, 5},
                                    {&B::Shop_Category, 6},
                                    {&B::Item_grade, 7},
                                    {&B::ItemValue, 8},
                                    {&B::Item_Icon, 9},
                                    {&B::Luk, 10},
                                    {&B::Exp_Per, 11},
                                    {&B::Gold_Per, 12},
                                    {&B::Trade, 13},
                                    {&B::MoneyType, 34},
                                    {&B::Price, 35},
                                    {&B::Desc, 56},
                                    {&B::prod_id, 57}});
  using C = CostumeInfo;
  ASSERT_EQ(so.costumeList.size(), 1u);
  // Costumes have the item id in column 2 and the English name in column 3, the reverse of the
  // other item tables. This order must survive into the costume summary and its id map.
  ExpectColumns<C>(so.costumeList[0],
                   {{&C::Index, 0},      {&C::K_Name, 1},        {&C::ItemId, 2},       {&C::E_Name, 3},
                    {&C::NeedLevel, 4},  {&C::ItemCategory, 5},  {&C::ShopCategory, 6}, {&C::ItemGrade, 7},
                    {&C::Gender, 8},     {&C::_3D_Rendering, 9}, {&C::ItemIcon, 10},    {&C::Atk, 11},
                    {&C::Skill, 12},     {&C::Ctrl, 13},         {&C::Hp, 14},          {&C::Luk, 15},
                    {&C::Cri_per, 16},   {&C::Exp_per, 17},      {&C::Gold_per, 18},    {&C::Trade, 19},
                    {&C::MoneyType, 20}, {&C::Price, 21},        {&C::Desc, 22},        {&C::prod_id, 23}});
  using S = SkillInfo;
  ASSERT_EQ(so.skillList.size(), 1u);
  // The skill document has no columns for the fields in the second list, so they must stay unset
  // even though the row has cells to spare.
  ExpectColumns<S>(so.skillList[0],
                   {{&S::Index, 0},
                    {&S::K_Name, 1},
                    {&S::E_Name, 2},
                    {&S::ItemID, 3},
                    {&S::ItemCategory, 4},
                    {&S::ShopCategory, 5},
                    {&S::ItemIcon, 6},
                    {&S::Gesture, 7},
                    {&S::MoneyType, 8},
                    {&S::Price, 9},
                    {&S::Desc, 10}},
                   {&S::NeedLevel, &S::Atk, &S::Cri_per, &S::Exp_per, &S::Gold_per});
  using P = ProdItemData;
  ASSERT_EQ(LoadProdItemData::m_ProdItemList.size(), 1u);
  ExpectColumns<P>(LoadProdItemData::m_ProdItemList[0], {{&P::m_ProdID, 0},
                                                         {&P::m_ItemIcon, 1},
                                                         {&P::m_ItemCtg, 2},
                                                         {&P::m_PackageNeedLev, 3},
                                                         {&P::m_ItemGrade, 4},
                                                         {&P::m_ItemBeforeCost, 5},
                                                         {&P::m_ItemSaleValue, 6},
                                                         {&P::m_IconSale, 7}});

  // The summaries.
  using T = TotalInfo;
  ASSERT_EQ(so.equipListEx.size(), 1u);
  // The summaries leave out columns such as level, grade and price, so the numbers skip 4, 6 and 7
  // and stop at 17.
  ExpectColumns<T>(so.equipListEx[0], {{&T::KName, 1},
                                       {&T::EName, 2},
                                       {&T::ItemId, 3},
                                       {&T::ItemCategory, 5},
                                       {&T::m3DRandering, 8},
                                       {&T::ItemIcon, 9},
                                       {&T::Atk, 10},
                                       {&T::Skill, 11},
                                       {&T::Ctrl, 12},
                                       {&T::Hp, 13},
                                       {&T::Luk, 14},
                                       {&T::CriPer, 15},
                                       {&T::ExpPer, 16},
                                       {&T::GoldPer, 17}});
  // The summary sets this to an empty text instead of leaving it unset, so it cannot go through
  // the unset list, which accepts only fields without a value.
  EXPECT_EQ(so.equipListEx[0].Gender, "");
  // One supply row and one bait row share this list, the supply first.
  ASSERT_EQ(so.supplyListEx.size(), 2u);
  const TotalInfo& supply = so.supplyListEx[0];
  ExpectColumns<T>(supply, {{&T::KName, 1},
                            {&T::EName, 2},
                            {&T::ItemId, 3},
                            {&T::ItemCategory, 5},
                            {&T::ItemIcon, 9},
                            {&T::Atk, 10},
                            {&T::Skill, 11},
                            {&T::Ctrl, 12},
                            {&T::Hp, 13},
                            {&T::Luk, 14},
                            {&T::CriPer, 15},
                            {&T::ExpPer, 16},
                            {&T::GoldPer, 17}});
  EXPECT_EQ(supply.Gender, "");
  EXPECT_EQ(supply.m3DRandering, "");
  const TotalInfo& bait = so.supplyListEx[1];
  // Column 10 is attack for a supply but luck for a bait, so baits need a mapping of their own;
  // reading them like supplies would turn luck into attack.
  ExpectColumns<T>(bait, {{&T::KName, 1},
                          {&T::EName, 2},
                          {&T::ItemId, 3},
                          {&T::ItemCategory, 5},
                          {&T::ItemIcon, 9},
                          {&T::Luk, 10},
                          {&T::ExpPer, 11},
                          {&T::GoldPer, 12}});
  // Baits have no columns for these stats, and the summary fills in the text "0", not an empty
  // text.
  for (auto zero : {&T::Atk, &T::Skill, &T::Ctrl, &T::Hp, &T::CriPer}) EXPECT_EQ(bait.*zero, "0");
  EXPECT_EQ(bait.Gender, "");
  EXPECT_EQ(bait.m3DRandering, "");
  ASSERT_EQ(so.costumeListEx.size(), 1u);
  ExpectColumns<T>(so.costumeListEx[0], {{&T::KName, 1},
                                         {&T::EName, 3},
                                         {&T::ItemId, 2},
                                         {&T::ItemCategory, 5},
                                         {&T::Gender, 8},
                                         {&T::m3DRandering, 9},
                                         {&T::ItemIcon, 10},
                                         {&T::Atk, 11},
                                         {&T::Skill, 12},
                                         {&T::Ctrl, 13},
                                         {&T::Hp, 14},
                                         {&T::Luk, 15},
                                         {&T::CriPer, 16},
                                         {&T::ExpPer, 17},
                                         {&T::GoldPer, 18}});
  ASSERT_EQ(so.LIconCate.size(), 1u);
  EXPECT_EQ(so.LIconCate[0].IconName, "c1");
  EXPECT_EQ(so.LIconCate[0].Category, "c2");
  EXPECT_EQ(so.LIconCate[0].NeedLv, "c3");
  EXPECT_EQ(so.LIconCate[0].m_ItemGrade, "c4");

  // Each id map is keyed by its own column.
  const std::vector<std::pair<const SharedObject2::TextTable*, const char*>> maps = {
      {&so.HashTableEquip, "c3"}, {&so.HashEquipShop, "c22"}, {&so.HashTableUse, "c3"},
      {&so.HashUseShop, "c22"},   {&so.HashTableBait, "c3"},  {&so.HashBaitShop, "c57"},
      {&so.HashTableCos, "c2"},   {&so.HashCosShop, "c23"},   {&so.HashTableSkill, "c3"},
      {&so.HashEquipEx, "c3"},    {&so.HashCostumeEx, "c2"},  {&so.HashProdIDIcon, "c0"}};
  for (const auto& [map, key] : maps) {
    // Each document has a single row, so each map must hold one entry, at position "0", and the
    // key alone shows which column it was built from.
    ASSERT_EQ(map->size(), 1u) << key;
    EXPECT_EQ(map->begin()->first, key);
    EXPECT_EQ(map->begin()->second, "0") << key;
  }
  // Skill records take no product id from the document, so the matching shop map stays empty.
  EXPECT_TRUE(so.HashSkillShop.empty());
  EXPECT_EQ(so.HashSupplyEx.size(), 1u);  // supply and bait rows share the id "c3"
}

TEST_F(ItemTables, ShortRowsLeaveTheFieldsTheyDoNotReachUnset) {
  // Bait rows of 40 cells: money and price are there, text and product id are not.
  WriteDoc("en", "Item_Bait.csv", Csv(40, {Numbered(40)}));
  // A skill table two columns wider than what is read.
  WriteDoc("en", "Item_skill.csv", Csv(13, {Numbered(13)}));
  Start<CUseLoad>();
  Start<CSkillLoad>();
  ASSERT_EQ(so.baitList.size(), 1u);
  EXPECT_EQ(so.baitList[0].MoneyType, "c34");
  EXPECT_EQ(so.baitList[0].Price, "c35");
  EXPECT_FALSE(so.baitList[0].Desc);
  EXPECT_FALSE(so.baitList[0].prod_id);
  // An absent product id cell adds no entry at all, not one under an empty key. The same row still
  // enters the item id map below, as column 3 is there.
  EXPECT_TRUE(so.HashBaitShop.empty());
  EXPECT_EQ(so.HashTableBait.at("c3"), "0");
  ASSERT_EQ(so.skillList.size(), 1u);
  // Column 10 is the last one read; the two extra cells change nothing.
  EXPECT_EQ(so.skillList[0].Desc, "c10");
}

TEST_F(ItemTables, IdMapsCountOnlyTheRowsThatHaveTheCell) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;  // cells 0..3 of equipment rows
    // Pairs of id and position text. A position counts only the rows that have an id cell: in the
    // last case "c" stands in the third row but gets "1", because the short row before it is not
    // counted. The map and the list can therefore disagree once a short row appears.
    std::vector<std::pair<std::string, std::string>> expected;
    // Short rows still become records, so this stays 3 where the map has fewer entries.
    std::size_t listSize;
  };
  const std::vector<Case> cases = {
      {"every row has an id", {"0,k,e,a", "1,k,e,b", "2,k,e,c"}, {{"a", "0"}, {"b", "1"}, {"c", "2"}}, 3},
      {"a repeated id takes the later position",
       {"0,k,e,a", "1,k,e,b", "2,k,e,a"},
       {{"a", "2"}, {"b", "1"}},
       3},
      {"an empty id is an id", {"0,k,e,a", "1,k,e,,x", "2,k,e,c"}, {{"a", "0"}, {"", "1"}, {"c", "2"}}, 3},
      {"a row too short for the id column does not count",
       {"0,k,e,a", "1,k", "2,k,e,c"},
       {{"a", "0"}, {"c", "1"}},
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearItemTables();
    WriteDoc("en", "Item_equip.csv", Csv(4, c.rows));
    // Each case writes the same document name again, so the cached text has to go or the second
    // case would load the rows of the first.
    engine::Resources::BuiltIn().ClearCache();
    // Every case gets its own holder, destroyed at the end, so that fresh components load the new
    // document.
    engine::GameObject* holder = engine::GameObject::Create("Tables");
    holder->AddComponent<CFishingLoad>();
    holder->AddComponent<CTotalLoad>();
    Step();
    EXPECT_EQ(so.equipList.size(), c.listSize);
    EXPECT_EQ(so.equipListEx.size(), c.listSize);
    // Sizes are compared as well as entries, since the loop below would not notice a surplus id.
    EXPECT_EQ(so.HashTableEquip.size(), c.expected.size());
    EXPECT_EQ(so.HashEquipEx.size(), c.expected.size());
    for (const auto& [id, position] : c.expected) {
      EXPECT_EQ(so.HashTableEquip[id], position) << id;
      EXPECT_EQ(so.HashEquipEx[id], position) << id;
    }
    engine::DestroyImmediate(holder);
  }
}

TEST_F(ItemTables, SupplySummariesRunOnThroughTheBaitsAndReloadAlike) {
  // With or without a final line break, which must add no empty summary before the baits.
  for (const std::string end : {"", "\n", "\r\n"}) {
    // Prints the line ending in escaped form, so a failure shows which one was in use.
    SCOPED_TRACE(testing::PrintToString(end));
    ClearItemTables();
    WriteDoc("en", "Item_supply.csv", Csv(4, {"0,k,e,s1", "1,k,e,s2"}) + end);
    WriteDoc("en", "Item_Bait.csv", Csv(4, {"0,k,e,b1", "1,k,e,b2"}) + end);
    WriteDoc("en", "Item_prod.csv", Csv(5, {"p1,icon1,0,1,2", "p2,icon2,2,5,3"}) + end);
    WriteDoc("en", "Item_equip.csv", Csv(4, {"0,k,e,r1"}) + end);
    engine::Resources::BuiltIn().ClearCache();
    engine::GameObject* holder = engine::GameObject::Create("Tables");
    // CTotalLoad is added ahead of CFishingLoad, though both work from the equipment document. The
    // counts of 1 in the check hold in this order, so neither adds rows to the other's list.
    auto* total = holder->AddComponent<CTotalLoad>();
    holder->AddComponent<CFishingLoad>();
    Step();
    const auto check = [&] {
      ASSERT_EQ(so.supplyListEx.size(), 4u);
      const char* ids[] = {"s1", "s2", "b1", "b2"};
      for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(so.supplyListEx[i].ItemId, ids[i]);
        // Positions run through both documents: with two supplies ahead of it, the first bait gets
        // "2" and not "0".
        EXPECT_EQ(so.HashSupplyEx[ids[i]], std::to_string(i));
      }
      EXPECT_EQ(so.equipListEx.size(), 1u);
      EXPECT_EQ(so.equipList.size(), 1u);
      EXPECT_EQ(so.HashProdIDIcon["p2"], "1");
      ASSERT_EQ(so.LIconCate.size(), 2u);
      EXPECT_EQ(so.LIconCate[1].IconName, "icon2");
      EXPECT_EQ(total->index2, 0);  // the product step sets the supply counter back
    };
    check();
    // Loading again must rebuild the lists and not extend them: a second pass that added rows
    // would leave eight summaries instead of four, and the baits would move to later positions.
    LocalTableList::Active().SetLocalTabel();
    check();
    engine::DestroyImmediate(holder);
  }
}

TEST_F(ItemTables, LookupsAnswerTheEmptyTextForWhatNoRowHas) {
  // The model name is cell 8 for equipment and cell 9 for costumes. The second row of each
  // document has that cell but leaves it empty, which must answer the same as an unknown id.
  WriteDoc("en", "Item_equip.csv", Csv(9, {"0,k,e,rod_a,1,0,0,0,Rod_A", "1,k,e,rod_b,1,0,0,0,"}));
  WriteDoc("en", "Item_costume.csv", Csv(10, {"0,k,hair_a,e,1,5,5,0,M,H_A_M", "1,k,hair_b,e,1,5,5,0,M,"}));
  WriteDoc("en", "Item_prod.csv", Csv(8, {"p1,icon,0,1,2,100,10,Y"}));
  // Neither CFishingLoad nor CCostumeLoad is started, so CTotalLoad has to read the equipment and
  // costume documents itself.
  Start<CTotalLoad>();
  Start<LoadProdItemData>();
  EXPECT_EQ(CTotalLoad::Get3DEquip("rod_a"), "Rod_A");
  EXPECT_EQ(CTotalLoad::Get3DEquip("rod_b"), "");
  EXPECT_EQ(CTotalLoad::Get3DEquip("rod_x"), "");
  EXPECT_EQ(CTotalLoad::Get3DCostume("hair_a"), "H_A_M");
  EXPECT_EQ(CTotalLoad::Get3DCostume("hair_b"), "");
  EXPECT_EQ(CTotalLoad::Get3DCostume("hair_x"), "");
  EXPECT_EQ(LoadProdItemData::GetProdItemDataByProdID("p1").m_IconSale, "Y");
  const ProdItemData none = LoadProdItemData::GetProdItemDataByProdID("p9");
  for (auto field :
       {&ProdItemData::m_ProdID, &ProdItemData::m_ItemIcon, &ProdItemData::m_ItemCtg,
        &ProdItemData::m_PackageNeedLev, &ProdItemData::m_ItemGrade, &ProdItemData::m_ItemBeforeCost,
        &ProdItemData::m_ItemSaleValue, &ProdItemData::m_IconSale}) {
    // An unknown product gives a record whose fields are all set to empty text; an unset field
    // would not compare equal here. This differs from FishMovePatten, which leaves its fields
    // unset.
    EXPECT_EQ(none.*field, "");
  }
}

TEST_F(ItemTables, AMissingDocumentEmptiesItsListAndLogs) {
  // Blank records are planted first, so an empty list afterwards proves that the failed load
  // clears it and does not merely skip it.
  so.equipList.push_back(EquipInfo{});
  so.skillList.push_back(SkillInfo{});
  LogCapture log;
  Start<CFishingLoad>();
  Start<CSkillLoad>();
  EXPECT_TRUE(so.equipList.empty());
  EXPECT_TRUE(so.skillList.empty());
  EXPECT_EQ(log.Count(LogLevel::Error, "Error : Not Found Bundle : Item_equip"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "Error : Not Found Bundle : Item_skill"), 1);
}

TEST_F(ItemTables, ALanguageChangeReloadsTheTablesOfTheNewLanguage) {
  WriteDoc("en", "Item_skill.csv", Csv(4, {"0,Cast,Cast,sk1"}));
  WriteDoc("kr", "Item_skill.csv", Csv(4, {"0,KCast,Cast,sk1", "1,KPull,Pull,sk2"}));
  Start<CSkillLoad>();
  ASSERT_EQ(so.skillList.size(), 1u);
  // The folder index changes first, then SetLocalTabel makes the tables that have started load
  // again. Two rows rather than three show that the English row was replaced.
  LocalHelper::langIDX = RESOURCE_IDX::DOC_KR;
  LocalTableList::Active().SetLocalTabel();
  ASSERT_EQ(so.skillList.size(), 2u);
  EXPECT_EQ(so.skillList[0].K_Name, "KCast");
  // The id map is rebuilt along with the list, so an id that only the Korean document has is found
  // at its position there.
  EXPECT_EQ(so.HashTableSkill["sk2"], "1");
}

}  // namespace
