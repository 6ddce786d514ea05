#pragma once
// The hooked fish's rage value table on "SceneManager": how much each fight event moves the rage
// gauge, by event key and fish distance. Reloaded for every hooked fish from the document its
// record names.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/util/FirstMatchIndex.h"
#include "data/csv/CSVReader.h"
#include "data/fishing/tuning/NumberCell.h"
#include "platform/GameObject.h"
#include "platform/OptString.h"
#include "platform/TextHash.h"

struct RageValueTableData {
  engine::OptString m_RageValueType;  ///< the event key
  engine::OptString m_FishMeter;      ///< whole metres as plain decimal text
  engine::OptString m_RageValue;      ///< the size of the change, 0 to 1
  engine::OptString m_PlusMinus;      ///< exactly "0" makes the change negative
};

class RageValueTable : public engine::Component {
 public:
  static constexpr const char* kTable = "RageValueTable";
  CSVReader m_RageValueTableScript;

  /// The table on "SceneManager", or null.
  static RageValueTable* Find();

  /// Replaces the rows with those of the document `fileName` (the fish record's
  /// m_RageValueTable); a missing document or a name that is no plain file name leaves the
  /// table empty.
  void ReadTable(const std::string& fileName);
  /// Replaces the rows with those of a parsed document (its header row skipped).
  void LoadRows(const CSVReader& table);
  /// The signed change of the first row for `valueType` whose meter text is `meter` rounded to
  /// whole metres ("{0:0}", compared as text); 0 when no row matches (an empty key never does).
  float GetRageValueByMeter(std::string_view valueType, float meter) const;

  const std::vector<RageValueTableData>& m_RageValueTableList() const { return rows_; }

 private:
  std::vector<RageValueTableData> rows_;
  std::vector<NumberCell> values_;  // m_RageValue of each row, read at load
  // Event key -> the first row of each meter text under that key.
  std::unordered_map<std::string, FirstMatchIndex, engine::TextHash, std::equal_to<>> byKey_;
};
