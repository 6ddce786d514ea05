// The loaders and lookups of the fishing tables: each reads its document of the current
// language, skips the header row and fills its records by column position.
#include "data/GameTable.h"
#include "data/fishing/AutoBaitTable.h"
#include "data/fishing/BundleFishRotate.h"
#include "data/fishing/GlobalTable.h"
#include "data/fishing/LevBasicState.h"
#include "data/fishing/LoadBaitBuffScript.h"
#include "data/fishing/LuckyCasting.h"
#include "data/fishing/LuckyCasting2.h"
#include "data/fishing/ReelSpoolSoundTable.h"
#include "platform/NetNumber.h"

using engine::OptString;
using engine::TextOrEmpty;

namespace {

// Gives 0 when the item has no row, when its probability cell is absent and when the text does not
// parse as a 32-bit integer, so a caller cannot tell these from a real 0. A cell of "30" gives 30.
template <class Rows>
int ProbabilityOf(const Rows& rows, const std::string& itemID) {
  const auto row = rows.Find(itemID);
  return row ? engine::TryParseInt32(TextOrEmpty(row->m_Probability)).value_or(0) : 0;
}

// Fits any row type built from three cells in column order. Clearing first makes a second start
// replace the rows instead of adding to them.
template <class Rows>
void LoadLucky(CSVReader& reader, Rows& rows, const char* document) {
  rows.Clear();
  gametable::Read(reader, document);
  gametable::ForEachRow(reader, 1, [&rows](const CSVRow& c) { rows.Add({c[0], c[1], c[2]}); });
}

}  // namespace

void GlobalTable::Start() {
  // The old rows go at once but the new ones come a frame later, so a restart also leaves a gap in
  // which lookups find nothing.
  rows_.Clear();
  StartCoroutine(LoadTxt(), "LoadTxt");
}

engine::Routine GlobalTable::LoadTxt() {
  // Start has returned by the time this resumes. The next step uses the member `reader`, so the
  // component must still exist then.
  co_await engine::NextFrame();
  AppendRows(gametable::Read(reader, kDocument));
}

void GlobalTable::AppendRows(const CSVReader& table) {
  gametable::ForEachRow(table, 1, [](const CSVRow& c) { rows_.Add({c[0], c[1]}); });
}

OptString GlobalTable::GetFishStateValueByType(const std::string& type) {
  const auto row = rows_.Find(type);
  // An unknown name and a row without a value cell both come back as none.
  return row ? row->m_FishStateValue : std::nullopt;
}

void LevBasicState::Start() {
  rows_.Clear();
  gametable::Read(reader, "Lv_Basic_Status");
  gametable::ForEachRow(reader, 1, [](const CSVRow& c) { rows_.Add({c[0], c[1], c[2], c[3], c[4]}); });
}

// The member pointer picks the column, which lets the four getters share one lookup. Keys are
// text: level 7 is searched as "7", so a cell written "07" is not found.
OptString LevBasicState::Get(int lev, OptString LEVBASICSTATEINFO::*member) {
  const auto row = rows_.Find(std::to_string(lev));
  return row ? (*row).*member : std::nullopt;
}

OptString LevBasicState::GetTensionRecovery(int lev) {
  return Get(lev, &LEVBASICSTATEINFO::m_TensionRecovery);
}
OptString LevBasicState::GetTensionGrow(int lev) { return Get(lev, &LEVBASICSTATEINFO::m_TensionGrow); }
OptString LevBasicState::GetReelingSpeed(int lev) { return Get(lev, &LEVBASICSTATEINFO::m_ReelingSpeed); }
OptString LevBasicState::GetTensionMax(int lev) { return Get(lev, &LEVBASICSTATEINFO::m_TensionMax); }

void LuckyCasting::Start() { LoadLucky(reader, rows_, "Lucky_Casting"); }

int LuckyCasting::GetLuckyProbabilityByItemID(const std::string& itemID) {
  return ProbabilityOf(rows_, itemID);
}

void LuckyCasting2::Start() { LoadLucky(reader, rows_, "Lucky_Casting2"); }

int LuckyCasting2::GetLuckyProbabilityByItemID(const std::string& itemID) {
  return ProbabilityOf(rows_, itemID);
}

void AutoBaitTable::Start() {
  gametable::Read(reader, "Bait_AutoList");
  // Adds to the rows already there, unlike the loaders that clear first. The cell order must
  // follow the members of AutoBaitInfo.
  gametable::ForEachRow(reader, 1, [](const CSVRow& c) {
    rows_.Add({c[0], c[1], c[2], c[3], c[4], c[5], c[6]});
  });
}

std::string AutoBaitTable::GetReelSpeed(const std::string& idx) {
  const auto row = rows_.Find(idx);
  return row ? TextOrEmpty(row->Auto_Speed) : std::string();
}

void LoadBaitBuffScript::Start() {
  gametable::Read(reader, "bait_buff_script");
  // Captures `this` because m_BaitList belongs to the instance, not to the class; each component
  // therefore has to load its own copy.
  gametable::ForEachRow(reader, 1, [this](const CSVRow& c) { m_BaitList.push_back({c[0], c[1], c[2]}); });
}

bool LoadBaitBuffScript::IsStageBait(const std::string& regionID, const std::string& stageID,
                                     const std::string& baitID) const {
  for (const BaitBuffData& row : m_BaitList) {
    // All three ids must match within the same row; a match spread over two rows does not count.
    if (row.m_RegionID == regionID && row.m_StageID == stageID && row.m_BaitID == baitID) return true;
  }
  return false;
}

void ReelSpoolSoundTable::Start() {
  gametable::Read(reader, "Spool_sounds");
  // Row order matters here, since GetCurrentSpeedSound lets a later row override an earlier one.
  gametable::ForEachRow(reader, 1, [](const CSVRow& c) { rows_.push_back({c[0], c[1], c[2]}); });
}

// Walks every row instead of stopping at the first hit. The lower bound is included and the upper
// one is not, so with bands 0 to 5 and 5 to 10 a speed of 5 takes the second. Rows with an
// unreadable bound are passed over, and kDefaultSound stays when no band holds the speed. A
// matching row without a sound cell gives "", not the default.
std::string ReelSpoolSoundTable::GetCurrentSpeedSound(float speed) {
  std::string sound = kDefaultSound;
  for (const ReelSpoolSoundInfo& row : rows_) {
    const auto min = engine::TryParseFloat(TextOrEmpty(row.min_dis));
    const auto max = engine::TryParseFloat(TextOrEmpty(row.max_dis));
    // Overlapping bands: the later row wins.
    if (min && max && *min <= speed && speed < *max) sound = TextOrEmpty(row.soundidx);
  }
  return sound;
}

void BundleFishRotate::Start() {
  gametable::Read(reader, "Bundle_Fish_Rotate");
  gametable::ForEachRow(reader, 1, [](const CSVRow& c) {
    // The four cells fill Number, Name, Landing and Collection in that order.
    BundleFishlist.push_back({c[0], c[1], c[2], c[3]});
  });
}
