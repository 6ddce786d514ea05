/*
 * Flattens the language table into one process-wide map from running number to text. SetTabel()
 * must run before lookups, and running it again replaces the texts of every user.
 */
#include "data/CConvertKorean.h"

#include "data/csv/GameTable.h"
#include "platform/Log.h"

void CConvertKorean::SetTabel() {
  KoreaHashTable.clear();
  gametable::Read(KorScript, "Language");
  int number = 0;
  for (int y = 1; y < KorScript.row(); ++y) {
    const CSVRow cells = KorScript.get_row_array(y);
    for (int x = 0; x < cells.size(); ++x) {
      const engine::OptString& cell = cells[x];
      if (!cell || cell->empty()) continue;
      // The number advances only for cells that are stored: "A", empty, "B" become 0 and 1.
      KoreaHashTable[std::to_string(number++)] = gametable::WithLineBreaks(std::string_view(*cell));
    }
  }
}

std::string CConvertKorean::GetText(const std::string& number) { return Text(number); }

// The reference points into the shared map, so a later SetTabel() invalidates it.
const std::string& CConvertKorean::Text(const std::string& number) {
  static const std::string kNone;
  auto it = KoreaHashTable.find(number);
  if (it != KoreaHashTable.end()) return it->second;
  engine::Log::Warning("Not found text number : " + number);
  return kNone;
}
