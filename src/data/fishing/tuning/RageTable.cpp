/*
 * Holds the current fish's rage rows as floats and finds one by the rounded gauge value.
 */
#include "data/fishing/tuning/RageTable.h"

#include "data/fishing/tuning/NumberCell.h"
#include "data/fishing/tuning/TuningDocument.h"
#include "platform/NetNumber.h"

RageTable* RageTable::Find() {
  engine::GameObject* manager = engine::GameObject::Find("SceneManager");
  return manager ? manager->GetComponent<RageTable>() : nullptr;
}

void RageTable::ReadTable(const std::string& fileName) {
  // Cleared before the name is checked, so a refused name leaves no rows of the previous fish.
  rows_.clear();
  if (!tuning::ReadNamedDocument(m_RageTableScript, fileName, kTable)) return;
  tuning::ForEachDataRow(m_RageTableScript, [this](const CSVRow& c, std::size_t row) {
    const auto number = [&](int column, const char* name) {
      // The cell is a temporary read at once, so bad text is logged at load.
      return static_cast<float>(NumberCell(c[column], NumberCell::Kind::Real, row).Read(kTable, name));
    };
    rows_.push_back({number(0, "m_RageValue"), number(1, "m_FishTypeNormalValue"),
                     number(2, "m_FishTypeHideValue"), number(3, "m_FishTypeRageValue"),
                     number(4, "m_FishTypeCrazyValue")});
  });
}

RageTableData RageTable::GetRageDataByRageGage(float rageValue) const {
  // A gauge of 0.3512 becomes "0.35" and is parsed back as the cell was, which lets the exact
  // float comparison below match.
  const float key = engine::TryParseFloat(engine::FormatNumber(rageValue, "0.00")).value_or(0.0f);
  for (const RageTableData& row : rows_)
    if (row.m_RageValue == key) return row;
  return m_NoShift;
}
