/*
 * Reads both loading-screen tables with one shared reader and one row layout, each into its own
 * static list.
 */
#include "data/tables/LoadingFishInfo.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "data/csv/GameTable.h"

namespace {

void ReadLoadingFish(CSVReader& reader, const std::string& name, std::vector<LoadingFish>& out) {
  gametable::Read(reader, name);
  // An exclusive bound: a table 8 columns wide gives items from columns 4 to 7, one 15 wide stops
  // after column 10.
  const int last = std::min(reader.column(), 11);
  gametable::ForEachRow(reader, 1, [&](const CSVRow& c) {
    LoadingFish fish{c[0], c[1], c[2], c[3], {}};
    for (int x = 4; x < last; ++x) fish.m_ItemList.push_back(c[x]);
    out.push_back(std::move(fish));
  });
}

}  // namespace

void LoadingFishInfo::LoadingFishInfoFileM() {
  ReadLoadingFish(reader, "Loading_FishList_M", m_LoadingFishListM);
}

void LoadingFishInfo::LoadingFishInfoFileF() {
  ReadLoadingFish(reader, "Loading_FishList_W", m_LoadingFishListF);
}
