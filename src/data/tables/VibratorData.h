#pragma once
// The vibration patterns of "VibInfo" by id. Every row is a pattern, the first one too.
#include <memory>
#include <string>
#include <vector>

#include "core/util/FirstMatchIndex.h"
#include "data/csv/CSVReader.h"
#include "platform/GameObject.h"
#include "platform/OptString.h"

struct VibratorInfo {
  engine::OptString m_VibratorIndex;
  engine::OptString m_VibratorTime;      ///< milliseconds
  engine::OptString m_VibratorRestTime;  ///< milliseconds
  engine::OptString m_VibratorCnt;
};

class VibratorData : public engine::Component {
 public:
  CSVReader reader;

  void Start() override;
  /// The first pattern whose id equals `index`, or null.
  static std::shared_ptr<const VibratorInfo> GetVibratorInfo(const std::string& index) {
    return rows_.Find(index);
  }
  static std::shared_ptr<const std::vector<VibratorInfo>> GetVibratorList() { return rows_.rows(); }

  static void ResetForTests() { rows_.Clear(); }

 private:
  static inline KeyedRows<VibratorInfo, engine::OptString> rows_{&VibratorInfo::m_VibratorIndex};
};
