/*
 * Stores index and text from columns 0 and 1 in static rows, from which a tip is fetched by its
 * index text.
 */
#include "data/tables/LoadingTipTable.h"

#include <string>

#include "data/csv/GameTable.h"

void LoadingTipTable::Start() {
  gametable::Read(reader, "loading_tip");
  gametable::ForEachRow(reader, 1, [](const CSVRow& c) { rows_.Add({c[0], c[1]}); });
}

std::string LoadingTipTable::GetLoadingTip(const std::string& index) {
  return gametable::TextOf(rows_, index, &LoadingTipData::m_TipText);
}
