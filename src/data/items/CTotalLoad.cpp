/*
 * Reduces the equipment, supply, bait and costume tables to one common summary type and loads the
 * product icons. Each parsing step reads its document into the shared reader, so the steps run one
 * after another. Equipment and costume loads also build an index from item id to list position,
 * which the static model lookups use and refresh when the list no longer fits it.
 */
#include "data/items/CTotalLoad.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "data/csv/GameTable.h"
#include "data/items/ItemColumns.h"

namespace {

using T = TotalInfo;
using itemtable::ColumnOf;

constexpr ColumnOf<T> kEquipColumns[] = {
    {&T::KName, 1},    {&T::EName, 2},   {&T::ItemId, 3},  {&T::ItemCategory, 5}, {&T::m3DRandering, 8},
    {&T::ItemIcon, 9}, {&T::Atk, 10},    {&T::Skill, 11},  {&T::Ctrl, 12},        {&T::Hp, 13},
    {&T::Luk, 14},     {&T::CriPer, 15}, {&T::ExpPer, 16}, {&T::GoldPer, 17},
};
// Column 8, the model name in the equipment table, is not read here; UseParsing sets an empty text
// instead.
constexpr ColumnOf<T> kSupplyColumns[] = {
    {&T::KName, 1},   {&T::EName, 2},   {&T::ItemId, 3},   {&T::ItemCategory, 5}, {&T::ItemIcon, 9},
    {&T::Atk, 10},    {&T::Skill, 11},  {&T::Ctrl, 12},    {&T::Hp, 13},          {&T::Luk, 14},
    {&T::CriPer, 15}, {&T::ExpPer, 16}, {&T::GoldPer, 17},
};
// Luck, experience and gold stand in columns 10 to 12, where the supply table has attack, skill
// and control.
constexpr ColumnOf<T> kBaitColumns[] = {
    {&T::KName, 1},    {&T::EName, 2}, {&T::ItemId, 3},  {&T::ItemCategory, 5},
    {&T::ItemIcon, 9}, {&T::Luk, 10},  {&T::ExpPer, 11}, {&T::GoldPer, 12},
};
// The costume table keeps its item id in column 2 and its English name in column 3.
constexpr ColumnOf<T> kCostumeColumns[] = {
    {&T::KName, 1},        {&T::EName, 3},     {&T::ItemId, 2},  {&T::ItemCategory, 5}, {&T::Gender, 8},
    {&T::m3DRandering, 9}, {&T::ItemIcon, 10}, {&T::Atk, 11},    {&T::Skill, 12},       {&T::Ctrl, 13},
    {&T::Hp, 14},          {&T::Luk, 15},      {&T::CriPer, 16}, {&T::ExpPer, 17},      {&T::GoldPer, 18},
};

// The first place of each item id in a summary list. The lists are written by their loads,
// which build it; a list replaced or resized since is indexed again before a lookup.
class IdIndex {
 public:
  void Build(const std::vector<TotalInfo>& list) {
    first_.clear();
    for (std::size_t i = 0; i < list.size(); ++i) {
      // emplace keeps the entry already there, so the first of two equal ids wins; summaries
      // without an id are left out.
      if (list[i].ItemId) first_.emplace(*list[i].ItemId, i);
    }
    // The address is kept for comparison and is not read through.
    data_ = list.data();
    size_ = list.size();
  }
  const TotalInfo* Find(const std::vector<TotalInfo>& list, const std::string& itemID) {
    if (list.data() != data_ || list.size() != size_) Build(list);
    auto it = first_.find(itemID);
    // Same address and size do not prove the same contents, so the id at the found place is
    // checked before it is trusted.
    if (it != first_.end() && list[it->second].ItemId != itemID) {  // changed in place
      Build(list);
      it = first_.find(itemID);
    }
    // The pointer leads into the list and is good until the list changes.
    return it == first_.end() ? nullptr : &list[it->second];
  }

 private:
  std::unordered_map<std::string, std::size_t> first_;
  const TotalInfo* data_ = nullptr;
  std::size_t size_ = 0;
};

// One index serves both the load that builds it and Get3DEquip.
IdIndex& EquipIndex() {
  static IdIndex index;
  return index;
}

IdIndex& CostumeIndex() {
  static IdIndex index;
  return index;
}

std::string ModelOf(IdIndex& index, const std::vector<TotalInfo>& list, const std::string& itemID) {
  const TotalInfo* t = index.Find(list, itemID);
  return t ? engine::TextOrEmpty(t->m3DRandering) : std::string();
}

}  // namespace

// Supplies come before baits because UseParsing clears the list and counter that BaitParsing
// continues.
void CTotalLoad::SetTabel() {
  EquipParsing();
  UseParsing();
  BaitParsing();
  CosParsing();
  HashProdIDIconParsing();
}

void CTotalLoad::EquipParsing() {
  SharedObject2* so = SharedObject2::GetInstance();
  so->equipListEx.clear();
  index = 0;
  AppendSummaries("Item_equip", kEquipColumns, so->equipListEx, so->HashEquipEx, 3, index,
                  [](TotalInfo& t) { t.Gender = std::string(); });
  // A reload may leave the list at the same address and size, which Find would take for unchanged,
  // so the index is rebuilt here.
  EquipIndex().Build(so->equipListEx);
}

void CTotalLoad::UseParsing() {
  SharedObject2* so = SharedObject2::GetInstance();
  so->supplyListEx.clear();
  index2 = 0;
  AppendSummaries("Item_supply", kSupplyColumns, so->supplyListEx, so->HashSupplyEx, 3, index2,
                  [](TotalInfo& t) {
                    t.Gender = std::string();
                    t.m3DRandering = std::string();
                  });
}

void CTotalLoad::BaitParsing() {
  SharedObject2* so = SharedObject2::GetInstance();
  // Neither supplyListEx nor index2 is reset, so the baits continue the numbering of the supplies.
  AppendSummaries("Item_Bait", kBaitColumns, so->supplyListEx, so->HashSupplyEx, 3, index2, [](TotalInfo& t) {
    t.Gender = std::string();
    t.m3DRandering = std::string();
    const engine::OptString zero = std::string("0");
    // The bait table gives no columns for these bonuses, so they read "0" instead of staying
    // unset.
    t.Atk = t.Skill = t.Ctrl = t.Hp = t.CriPer = zero;
  });
}

void CTotalLoad::CosParsing() {
  SharedObject2* so = SharedObject2::GetInstance();
  so->costumeListEx.clear();
  // A local counter is enough, as no later step continues the costume numbering.
  int counter = 0;
  // Id column 2 matches ItemId in kCostumeColumns; the other summaries use 3. Nothing needs
  // completing, since gender and model have columns here.
  AppendSummaries("Item_costume", kCostumeColumns, so->costumeListEx, so->HashCostumeEx, 2, counter,
                  [](TotalInfo&) {});
  CostumeIndex().Build(so->costumeListEx);
}

void CTotalLoad::HashProdIDIconParsing() {
  SharedObject2* so = SharedObject2::GetInstance();
  index2 = 0;
  // Emptied so that the positions written to HashProdIDIcon after a reload index this load's
  // entries, not those of the first language.
  so->LIconCate.clear();
  int counter = 0;
  gametable::Read(reader, "Item_prod");
  gametable::ForEachRow(reader, 1, [&](const CSVRow& c) {
    // Skipped before the map and the list are touched, so a blank line moves neither.
    if (c.blank()) return;
    itemtable::FeedIdMap(so->HashProdIDIcon, c[0], counter);
    so->LIconCate.push_back(IconAndCate{c[1], c[2], c[3], c[4]});
  });
}

std::string CTotalLoad::Get3DEquip(const std::string& itemID) {
  return ModelOf(EquipIndex(), SharedObject2::GetInstance()->equipListEx, itemID);
}

std::string CTotalLoad::Get3DCostume(const std::string& itemID) {
  return ModelOf(CostumeIndex(), SharedObject2::GetInstance()->costumeListEx, itemID);
}
