#pragma once
// The grades of a released perfect-hold gauge, from "perfecthold", on "SceneManager". The rows
// are class-wide and loaded when the component starts.
#include <string_view>
#include <vector>

#include "data/csv/CSVReader.h"
#include "data/fishing/tuning/NumberRange.h"
#include "platform/GameObject.h"
#include "platform/OptString.h"

struct PerfectHoldData {
  engine::OptString m_HoldType;   ///< "perfect", "great", "good" or "bad"
  engine::OptString m_Min;        ///< lowest hold-gauge value of the grade (0 to 1)
  engine::OptString m_Max;        ///< highest hold-gauge value of the grade
  engine::OptString m_CoolTime;   ///< seconds of cool time after the grade
  engine::OptString m_DownValue;  ///< tension-recovery factor of the grade
};

/// The answer of a perfect-hold judgement.
struct PerfectDownValueType {
  engine::OptString m_DownValue;
  engine::OptString m_HoldType;
  engine::OptString m_HoldingCoolTime;
};

class PerfectHold : public engine::Component {
 public:
  static constexpr const char* kDocument = "perfecthold";
  CSVReader m_PerfectHoldScript;

  /// Empties the rows and reads the document.
  void Start() override;
  /// The grade of the first row whose range holds `currHoldValue` (text, parsed as a number);
  /// "0" in all three fields when no row does.
  static PerfectDownValueType GetPerfectHoldValueByCurrHoldValue(std::string_view currHoldValue);

  static const std::vector<PerfectHoldData>& m_PerfectHoldList() { return rows_; }
  static void ResetForTests();

 private:
  static inline std::vector<PerfectHoldData> rows_;
  static inline std::vector<NumberRange> ranges_;  // the bounds of each row, read at load
};
