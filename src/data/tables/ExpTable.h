#pragma once
// The experience each player level needs, from "experience_table"; loaded once.
#include <memory>
#include <string>
#include <vector>

#include "core/util/FirstMatchIndex.h"
#include "data/csv/CSVReader.h"
#include "platform/GameObject.h"
#include "platform/OptString.h"

struct ExpInfo {
  engine::OptString idx;  ///< player level
  engine::OptString NeedExp;
  engine::OptString NumericExp;
};

class ExpTable : public engine::Component {
 public:
  CSVReader reader;

  void Start() override;
  /// NeedExp of the row for level `lvl` + 1 (what the next level needs); "" when there is none.
  static std::string GetMaxExp(int lvl);
  static std::shared_ptr<const std::vector<ExpInfo>> Explist() { return rows_.rows(); }

  static void ResetForTests() { rows_.Clear(); }

 private:
  static inline KeyedRows<ExpInfo, engine::OptString> rows_{&ExpInfo::idx};
};
