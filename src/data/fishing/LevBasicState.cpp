/*
 * Rebuilds the rows per level on each start and serves the four getters through one private lookup
 * that takes the wanted column as a member pointer.
 */
#include "data/fishing/LevBasicState.h"

#include "data/csv/GameTable.h"
#include "platform/NetNumber.h"

using engine::OptString;

void LevBasicState::Start() {
  rows_.Clear();
  gametable::Read(reader, "Lv_Basic_Status");
  gametable::ForEachRow(reader, 1, [](const CSVRow& c) { rows_.Add({c[0], c[1], c[2], c[3], c[4]}); });
}

OptString LevBasicState::Get(int lev, OptString LEVBASICSTATEINFO::*member) {
  // The key is text, so level 12 is searched as "12" and a cell written "012" would not match.
  const auto row = rows_.Find(std::to_string(lev));
  // A missing level and an absent cell in a found row both give none.
  return row ? (*row).*member : std::nullopt;
}

OptString LevBasicState::GetTensionRecovery(int lev) {
  return Get(lev, &LEVBASICSTATEINFO::m_TensionRecovery);
}

OptString LevBasicState::GetTensionGrow(int lev) { return Get(lev, &LEVBASICSTATEINFO::m_TensionGrow); }

OptString LevBasicState::GetReelingSpeed(int lev) { return Get(lev, &LEVBASICSTATEINFO::m_ReelingSpeed); }

OptString LevBasicState::GetTensionMax(int lev) { return Get(lev, &LEVBASICSTATEINFO::m_TensionMax); }
