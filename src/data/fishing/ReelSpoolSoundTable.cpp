/*
 * Keeps the rows of "Spool_sounds" as text in a class-wide list and picks a sound id by parsing
 * and testing the bounds at lookup.
 */
#include "data/fishing/ReelSpoolSoundTable.h"

#include "data/csv/GameTable.h"
#include "platform/NetNumber.h"

using engine::TextOrEmpty;

void ReelSpoolSoundTable::Start() {
  gametable::Read(reader, "Spool_sounds");
  gametable::ForEachRow(reader, 1, [](const CSVRow& c) { rows_.push_back({c[0], c[1], c[2]}); });
}

std::string ReelSpoolSoundTable::GetCurrentSpeedSound(float speed) {
  std::string sound = kDefaultSound;
  // No early exit: with bands 0 to 5 and 3 to 8, speed 4 must end on the second.
  for (const ReelSpoolSoundInfo& row : rows_) {
    const auto min = engine::TryParseFloat(TextOrEmpty(row.min_dis));
    const auto max = engine::TryParseFloat(TextOrEmpty(row.max_dis));
    // Overlapping bands: the later row wins.
    if (min && max && *min <= speed && speed < *max) sound = TextOrEmpty(row.soundidx);
  }
  return sound;
}
