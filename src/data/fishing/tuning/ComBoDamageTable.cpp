/*
 * Loads the combo damage rows into a class-wide keyed list and answers from it by step number.
 */
#include "data/fishing/tuning/ComBoDamageTable.h"

#include "data/csv/GameTable.h"
#include "data/fishing/tuning/TuningDocument.h"

void ComBoDamageTable::Start() {
  gametable::Read(_script_comboDamage, kDocument);
  tuning::ForEachDataRow(_script_comboDamage, [](const CSVRow& c, std::size_t) {
    rows_.Add({c[0], c[1], c[2]});
  });
}

std::string ComBoDamageTable::GetComboDamage(int _index) {
  // Keys are compared as text, so step 3 finds the cell "3" but not "03".
  return gametable::TextOf(rows_, std::to_string(_index), &Info_ComBoDamage::_damage);
}
