#pragma once
// The fight's global tuning values from "Global_Table", by name. Read one frame after the
// component starts, so lookups in the first frame find nothing.
#include <memory>
#include <string>
#include <vector>

#include "core/util/FirstMatchIndex.h"
#include "data/csv/CSVReader.h"
#include "platform/GameObject.h"
#include "platform/OptString.h"
#include "platform/Routine.h"

struct GlobalTableData {
  engine::OptString m_FishStateName;  ///< the key
  engine::OptString m_FishStateValue;
};

class GlobalTable : public engine::Component {
 public:
  static constexpr const char* kDocument = "Global_Table";
  CSVReader reader;

  /// Empties the list and reads the document on the next frame.
  void Start() override;
  /// The routine of that read: waits one frame, then appends the document's rows.
  engine::Routine LoadTxt();

  /// Appends every row after the header of `table` (column 0 the name, column 1 the value); the
  /// list is not emptied. The asset loader's text routine shares this step.
  static void AppendRows(const CSVReader& table);
  /// The value of the first row named exactly `type`, or none.
  static engine::OptString GetFishStateValueByType(const std::string& type);
  static std::shared_ptr<const std::vector<GlobalTableData>> m_GlobalTableList() { return rows_.rows(); }

  static void ResetForTests() { rows_.Clear(); }

 private:
  static inline KeyedRows<GlobalTableData, engine::OptString> rows_{&GlobalTableData::m_FishStateName};
};
