/*
 * Appends the auto-fishing bait rows to a static keyed list without emptying it, and answers reel
 * speed lookups from there.
 */
#include "data/fishing/AutoBaitTable.h"

#include "data/csv/GameTable.h"
#include "platform/NetNumber.h"

using engine::TextOrEmpty;

void AutoBaitTable::Start() {
  gametable::Read(reader, "Bait_AutoList");
  gametable::ForEachRow(reader, 1, [](const CSVRow& c) {
    rows_.Add({c[0], c[1], c[2], c[3], c[4], c[5], c[6]});
  });
}

std::string AutoBaitTable::GetReelSpeed(const std::string& idx) {
  const auto row = rows_.Find(idx);
  // A listed bait whose speed cell is absent gives "" as well.
  return row ? TextOrEmpty(row->Auto_Speed) : std::string();
}
