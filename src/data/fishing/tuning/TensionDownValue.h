#pragma once
// The line-tension decay factor by current tension, from "gage_down", on "SceneManager". The rows
// are class-wide and loaded when the component starts.
#include <string_view>
#include <vector>

#include "data/csv/CSVReader.h"
#include "data/fishing/tuning/NumberRange.h"
#include "platform/GameObject.h"
#include "platform/OptString.h"

struct DownValue {
  engine::OptString m_Min;    ///< whole number, lowest tension of the range
  engine::OptString m_Max;    ///< whole number, highest tension of the range
  engine::OptString m_Value;  ///< the decay factor
};

class TensionDownValue : public engine::Component {
 public:
  static constexpr const char* kDocument = "gage_down";
  CSVReader m_TensionDownScript;

  /// Empties the rows and reads the document.
  void Start() override;
  /// Replaces the rows with those of a parsed document (its header row skipped).
  static void LoadRows(const CSVReader& table);
  /// The factor of the first row whose range holds `currTension` (text, parsed and rounded to
  /// a whole number, "{0:0}"); absent when no row does.
  static engine::OptString GetTensionDownValueByCurrTension(std::string_view currTension);

  static const std::vector<DownValue>& m_TensionDownList() { return rows_; }
  static void ResetForTests();

 private:
  static inline std::vector<DownValue> rows_;
  static inline std::vector<NumberRange> ranges_;  // the bounds of each row, read at load
};
