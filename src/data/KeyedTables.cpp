// The loaders and lookups of the small keyed tables: each reads its document of the current
// language, skips the header row (all but "VibInfo") and fills its records by column position.
#include <algorithm>
#include <utility>

#include "data/BanWordList.h"
#include "data/DailyQuests.h"
#include "data/ExpTable.h"
#include "data/GameTable.h"
#include "data/HidenCollectionTable.h"
#include "data/LoadingFishInfo.h"
#include "data/LoadingTipTable.h"
#include "data/LocalCashPrice.h"
#include "data/ReadPackageItemIcon.h"
#include "data/TutorialTextInfo.h"
#include "data/VibratorData.h"

using engine::OptString;
using engine::TextOrEmpty;

namespace {

// The named text member of the first row for `key`, or "".
template <class Row>
std::string TextOf(const KeyedRows<Row, OptString>& rows, const std::string& key, OptString Row::*member) {
  const auto row = rows.Find(key);
  // A missing key and an absent cell both come out as "", so callers cannot tell the two apart.
  return row ? TextOrEmpty((*row).*member) : std::string();
}

// Appends to `out` without clearing it, so reading the same document twice lists each fish twice.
void ReadLoadingFish(CSVReader& reader, const std::string& name, std::vector<LoadingFish>& out) {
  gametable::Read(reader, name);
  // Items sit in columns 4 to 10, seven at most; a table 8 columns wide gives `last` 8 and items
  // from columns 4 to 7.
  const int last = std::min(reader.column(), 11);
  gametable::ForEachRow(reader, 1, [&](const CSVRow& c) {
    LoadingFish fish{c[0], c[1], c[2], c[3], {}};
    // `last` follows the widest line, so a shorter row still gets one entry per item column, taken
    // from absent cells past its own end.
    for (int x = 4; x < last; ++x) fish.m_ItemList.push_back(c[x]);
    out.push_back(std::move(fish));
  });
}

}  // namespace

void DailyQuests::SetTabel() {
  // Clearing first lets the quests be loaded again without doubling them; the list is shared, so
  // this empties it for every instance.
  Questlist.Clear();
  gametable::Read(reader, "dailyquest");
  gametable::ForEachRow(reader, 1, [](const CSVRow& c) {
    QuestInfo q;
    q.idx = c[0];
    q.name = c[1];
    q.npcname = c[2];
    q.BC = gametable::WithLineBreaks(c[3]);
    q.condition = c[4];
    q.level = c[5];
    q.comp_type = c[6];
    q.comp_cond = c[7];
    q.comp_num = c[8];
    q.exp = c[9];
    q.gold = c[10];
    q.cash = c[11];
    q.skip_price = c[12];
    q.condition_icon = c[13];
    Questlist.Add(std::move(q));
  });
}

void TutorialTextInfo::SetTabel() {
  rows_.Clear();
  gametable::Read(reader, "Tutorial");
  gametable::ForEachRow(reader, 1, [this](const CSVRow& c) {
    rows_.Add({c[0], gametable::WithLineBreaks(c[1])});
  });
}

std::string TutorialTextInfo::GetTutorialText(const std::string& textIndex) const {
  return TextOf(rows_, textIndex, &TutorialData::m_Text);
}

void ExpTable::Start() {
  gametable::Read(reader, "experience_table");
  // Nothing is cleared before this, so a second Start adds the rows again; lookups still answer
  // from the first match.
  gametable::ForEachRow(reader, 1, [](const CSVRow& c) { rows_.Add({c[0], c[1], c[2]}); });
}

std::string ExpTable::GetMaxExp(int lvl) {
  // The row read is that of the next level: `lvl` 5 looks up "6". Widening before the addition
  // keeps the largest int from overflowing. Past the last level in the table the result is "", not
  // "0".
  return TextOf(rows_, std::to_string(static_cast<long long>(lvl) + 1), &ExpInfo::NeedExp);
}

void LoadingTipTable::Start() {
  gametable::Read(reader, "loading_tip");
  gametable::ForEachRow(reader, 1, [](const CSVRow& c) { rows_.Add({c[0], c[1]}); });
}

std::string LoadingTipTable::GetLoadingTip(const std::string& index) {
  return TextOf(rows_, index, &LoadingTipData::m_TipText);
}

void LocalCashPrice::Start() {
  gametable::Read(reader, "Price_Table");
  gametable::ForEachRow(reader, 1, [](const CSVRow& c) {
    // Cells fill LocalCashInfo's members in declaration order, so reordering those members would
    // change which column each price getter returns.
    rows_.Add({c[0], c[1], c[2], c[3], c[4], c[5], c[6]});
  });
}

// The three price getters share one row per `cash` key, matched as text, and differ only in the
// member they pick.
std::string LocalCashPrice::GetiOSPrice(const std::string& cash) {
  return TextOf(rows_, cash, &LocalCashInfo::iosprice);
}
std::string LocalCashPrice::GetGooglePrice(const std::string& cash) {
  return TextOf(rows_, cash, &LocalCashInfo::googleprice);
}
std::string LocalCashPrice::GetNstorePrice(const std::string& cash) {
  return TextOf(rows_, cash, &LocalCashInfo::nstoreprice);
}

void ReadPackageItemIcon::Start() {
  gametable::Read(reader, "Item_Package");
  gametable::ForEachRow(reader, 1, [](const CSVRow& c) { rows_.Add({c[0], c[1]}); });
}

std::string ReadPackageItemIcon::GetPackageIconByPackageProdID(const std::string& packageProdID) {
  return TextOf(rows_, packageProdID, &PackageIconInfo::m_PackageIconID);
}

void HidenCollectionTable::Start() {
  rows_.Clear();
  gametable::Read(reader, "Hiden_Collection");
  // Only column 1 is kept, as the first member of the record.
  gametable::ForEachRow(reader, 1, [](const CSVRow& c) { rows_.Add({c[1]}); });
}

void BanWordList::Start() {
  gametable::Read(reader, "BanWordList");
  gametable::ForEachRow(reader, 1, [](const CSVRow& c) { BanWordlist.push_back({c[0], c[1]}); });
}

void VibratorData::Start() {
  gametable::Read(reader, "VibInfo");
  // Starts at row 0 because this document's first line is already data; starting at 1 would lose a
  // record.
  gametable::ForEachRow(reader, 0, [](const CSVRow& c) { rows_.Add({c[0], c[1], c[2], c[3]}); });
}

void LoadingFishInfo::LoadingFishInfoFileM() {
  ReadLoadingFish(reader, "Loading_FishList_M", m_LoadingFishListM);
}
void LoadingFishInfo::LoadingFishInfoFileF() {
  ReadLoadingFish(reader, "Loading_FishList_W", m_LoadingFishListF);
}
