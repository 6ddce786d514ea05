#pragma once
// The damage factor of each perfect-hold combo step, from "perfectholdComboDamage", on
// "SceneManager". The rows are class-wide and appended when the component starts.
#include <memory>
#include <string>
#include <vector>

#include "core/util/FirstMatchIndex.h"
#include "data/csv/CSVReader.h"
#include "data/fish/Info_ComBoDamage.h"
#include "platform/GameObject.h"

class ComBoDamageTable : public engine::Component {
 public:
  static constexpr const char* kDocument = "perfectholdComboDamage";
  CSVReader _script_comboDamage;

  /// Reads the document and appends its rows.
  void Start() override;
  /// The damage text of the first row whose index cell is the decimal text of `_index`; ""
  /// when there is none.
  static std::string GetComboDamage(int _index);

  static std::shared_ptr<const std::vector<Info_ComBoDamage>> list_Damage() { return rows_.rows(); }
  static void ResetForTests() { rows_.Clear(); }

 private:
  static inline KeyedRows<Info_ComBoDamage, engine::OptString> rows_{&Info_ComBoDamage::_idx};
};
