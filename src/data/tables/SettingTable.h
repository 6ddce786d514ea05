#pragma once
// The game's tuning constants: the "setting" table's name-value rows, looked up by name.
// Loaded once, when the component starts, in the language current then.
#include <memory>
#include <set>
#include <string>

#include "core/util/FirstMatchIndex.h"
#include "data/csv/CSVReader.h"
#include "platform/GameObject.h"
#include "platform/OptString.h"

struct SettingData {
  engine::OptString m_SettingName;      ///< column 0, the key
  engine::OptString m_SettingValue;     ///< column 1
  engine::OptString m_LoadingSpeed;     ///< never filled
  engine::OptString m_SettingWaitTime;  ///< never filled
};

class SettingTable : public engine::Component {
 public:
  CSVReader settingTable;

  void Start() override { Load(); }
  /// Appends every row after the header of "setting", in file order.
  void Load();

  /// The value of the first row named exactly `settingName` as a decimal number; 0 when no row
  /// has that name or its value is no number.
  float GetValueBySettingName(const std::string& settingName) const;
  float GetCameraSpeed(const std::string& settingName) const { return GetValueBySettingName(settingName); }
  float GetLoadingTime(const std::string& settingName) const { return GetValueBySettingName(settingName); }
  /// The value of "CastingRange" + `i` as a whole number; 0 when absent or not whole.
  int GetCastingRange(int i) const;
  float GetCastingBarMoveSpeed() const { return GetValueBySettingName("CastingSpeed"); }
  float GetCastingWaitTime() const { return GetValueBySettingName("CastingWaitTime"); }
  /// Always 0: the wait-time member is never filled.
  float GetWaitTime(const std::string& settingName) const;
  /// Whether a row is named exactly `settingName`; a missing one is not reported.
  bool HasSetting(const std::string& settingName) const { return rows_.Find(settingName) != nullptr; }

  std::shared_ptr<const std::vector<SettingData>> m_SettingDataList() const { return rows_.rows(); }

 private:
  std::shared_ptr<const SettingData> Find(const std::string& name) const;
  KeyedRows<SettingData, engine::OptString> rows_{&SettingData::m_SettingName};
  mutable std::set<std::string, std::less<>> reportedMissing_;
};
