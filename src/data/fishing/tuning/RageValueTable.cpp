/*
 * Turns an event key and a fish distance into a signed gauge change. Loading fills the row texts,
 * their parsed values and a per-key index of row positions together. A lookup takes a position
 * from the index and reads both lists there.
 */
#include "data/fishing/tuning/RageValueTable.h"

#include "data/fishing/tuning/TuningDocument.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"

RageValueTable* RageValueTable::Find() {
  engine::GameObject* manager = engine::GameObject::Find("SceneManager");
  return manager ? manager->GetComponent<RageValueTable>() : nullptr;
}

void RageValueTable::ReadTable(const std::string& fileName) {
  // The result can be ignored: a refused name empties the reader, and LoadRows then clears
  // everything.
  tuning::ReadNamedDocument(m_RageValueTableScript, fileName, kTable);
  LoadRows(m_RageValueTableScript);
}

void RageValueTable::LoadRows(const CSVReader& table) {
  rows_.clear();
  values_.clear();
  byKey_.clear();
  tuning::ForEachDataRow(table, [this](const CSVRow& c, std::size_t line) {
    RageValueTableData row{c[0], c[1], c[2], c[3]};
    // A row without a key or a meter matches no lookup.
    if (row.m_RageValueType && row.m_FishMeter)
      byKey_[*row.m_RageValueType].Add(row.m_FishMeter, rows_.size());
    values_.emplace_back(row.m_RageValue, NumberCell::Kind::Real, line);
    rows_.push_back(std::move(row));
  });
}

float RageValueTable::GetRageValueByMeter(std::string_view valueType, float meter) const {
  if (valueType.empty()) return 0;
  const auto key = byKey_.find(valueType);
  if (key == byKey_.end()) return 0;
  const auto at = key->second.Find(engine::FormatNumber(meter, "0"));
  if (!at) return 0;
  const RageValueTableData& row = rows_[*at];
  const float value = static_cast<float>(values_[*at].Read(kTable, "m_RageValue"));
  // A value of 0.2 gives -0.2 with "0" here; an absent sign cell leaves it positive.
  if (row.m_PlusMinus != "0") return value;
  if (valueType == "Fish_Holding_Rage_Inc" && engine::Log::Enabled(engine::LogLevel::Debug))
    engine::Log::Debug("Fish_Holding_Rage_Inc = " + engine::NumberText(value));
  return -value;
}
