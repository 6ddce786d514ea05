/*
 * Loads name and value pairs in two steps: Start empties the shared rows and starts a coroutine,
 * which reads the document a frame later and hands it to AppendRows. Lookups search whatever rows
 * are there at the time.
 */
#include "data/fishing/GlobalTable.h"

#include "data/csv/GameTable.h"
#include "platform/NetNumber.h"

using engine::OptString;

void GlobalTable::Start() {
  rows_.Clear();
  StartCoroutine(LoadTxt(), "LoadTxt");
}

engine::Routine GlobalTable::LoadTxt() {
  co_await engine::NextFrame();
  AppendRows(gametable::Read(reader, kDocument));
}

void GlobalTable::AppendRows(const CSVReader& table) {
  gametable::ForEachRow(table, 1, [](const CSVRow& c) { rows_.Add({c[0], c[1]}); });
}

OptString GlobalTable::GetFishStateValueByType(const std::string& type) {
  const auto row = rows_.Find(type);
  return row ? row->m_FishStateValue : std::nullopt;
}
