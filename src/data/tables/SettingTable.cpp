/*
 * Loads name-value rows as text and turns a value into a number only when it is asked for. The
 * getters go through Find, which reports an unknown name, and fall back to 0.
 */
#include "data/tables/SettingTable.h"

#include "data/csv/GameTable.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"

void SettingTable::Load() {
  gametable::Read(settingTable, "setting");
  for (int y = 1; y < settingTable.row(); ++y) {
    const CSVRow cells = settingTable.get_row_array(y);
    SettingData row;
    row.m_SettingName = cells[0];
    row.m_SettingValue = cells[1];
    // A named row without a number is reported here once, at load, but still kept; rows without a
    // name pass silently.
    if (row.m_SettingName && !row.m_SettingName->empty() &&
        !engine::TryParseFloat(engine::TextOrEmpty(row.m_SettingValue))) {
      engine::Log::Warning("SettingTable: \"" + *row.m_SettingName + "\" has no number (\"" +
                           engine::TextOrEmpty(row.m_SettingValue) + "\"); it reads as 0");
    }
    rows_.Add(std::move(row));
  }
}

std::shared_ptr<const SettingData> SettingTable::Find(const std::string& name) const {
  if (auto row = rows_.Find(name)) return row;
  // Read every frame by some callers: say so once per name.
  if (reportedMissing_.insert(name).second) engine::Log::Warning("SettingTable: no setting \"" + name + "\"");
  // Null tells the getters to return 0; the set of reported names is mutable because this lookup
  // is const.
  return nullptr;
}

float SettingTable::GetValueBySettingName(const std::string& settingName) const {
  const auto row = Find(settingName);
  if (!row) return 0;
  return engine::TryParseFloat(engine::TextOrEmpty(row->m_SettingValue)).value_or(0.0f);
}

int SettingTable::GetCastingRange(int i) const {
  const auto row = Find("CastingRange" + std::to_string(i));
  if (!row) return 0;
  // Parsed as an integer, unlike the float getter: with i = 2 the key is "CastingRange2", and a
  // value of "3.5" gives 0.
  return engine::TryParseInt32(engine::TextOrEmpty(row->m_SettingValue)).value_or(0);
}

float SettingTable::GetWaitTime(const std::string& settingName) const {
  (void)settingName;
  return 0;
}
