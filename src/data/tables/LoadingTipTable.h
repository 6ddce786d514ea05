#pragma once
// The loading-screen tips of "loading_tip"; loaded once, in the first language.
#include <memory>
#include <string>
#include <vector>

#include "core/util/FirstMatchIndex.h"
#include "data/csv/CSVReader.h"
#include "platform/GameObject.h"
#include "platform/OptString.h"

struct LoadingTipData {
  engine::OptString m_TipIndex;
  engine::OptString m_TipText;
};

class LoadingTipTable : public engine::Component {
 public:
  CSVReader reader;

  void Start() override;
  /// The text of the first tip whose index equals `index`; "" when none does.
  static std::string GetLoadingTip(const std::string& index);
  /// Number of rows read.
  static int GetLoadingTipSize() { return static_cast<int>(rows_.size()); }
  static std::shared_ptr<const std::vector<LoadingTipData>> LoadingTipList() { return rows_.rows(); }

  static void ResetForTests() { rows_.Clear(); }

 private:
  static inline KeyedRows<LoadingTipData, engine::OptString> rows_{&LoadingTipData::m_TipIndex};
};
