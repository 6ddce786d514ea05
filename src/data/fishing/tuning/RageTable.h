#pragma once
// The hooked fish's rage table on "SceneManager": how far each rage gauge value shifts the
// fish's state weights. Reloaded for every hooked fish from the document its record names.
#include <string>
#include <vector>

#include "data/csv/CSVReader.h"
#include "platform/GameObject.h"

struct RageTableData {
  float m_RageValue = 0;  ///< the gauge value of the row (two decimals)
  float m_FishTypeNormalValue = 0;
  float m_FishTypeHideValue = 0;
  float m_FishTypeRageValue = 0;
  float m_FishTypeCrazyValue = 0;
};

class RageTable : public engine::Component {
 public:
  static constexpr const char* kTable = "RageTable";
  CSVReader m_RageTableScript;

  /// The table on "SceneManager", or null.
  static RageTable* Find();

  void Start() override { m_NoShift = {}; }
  /// Replaces the rows with those of the document `fileName` (the fish record's m_RageTable);
  /// a missing document or a name that is no plain file name leaves the table empty.
  void ReadTable(const std::string& fileName);
  /// The first row for the gauge value rounded to two decimals, compared as a number; the
  /// all-zero record (no shift) when no row has that value.
  RageTableData GetRageDataByRageGage(float rageValue) const;

  const std::vector<RageTableData>& m_RageTableList() const { return rows_; }

 private:
  RageTableData m_NoShift;
  std::vector<RageTableData> rows_;
};
