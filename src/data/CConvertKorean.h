#pragma once
// The numbered UI texts: every non-empty cell of the "Language" table after its header row, in
// reading order, numbered "0", "1", ... without gaps.
#include <string>
#include <unordered_map>

#include "core/language/LocalTableSetter.h"
#include "data/csv/CSVReader.h"

class CConvertKorean : public LocalTableSetter {
 public:
  CSVReader KorScript;

  /// Number (decimal, no leading zeros) to text; shared by the whole process.
  static inline std::unordered_map<std::string, std::string> KoreaHashTable;
  /// Empties the text table (tests).
  static void ResetForTests() { KoreaHashTable.clear(); }

  /// Empties the table and fills it from "Language" of the current language; the two
  /// characters backslash-n in a cell become a line break.
  void SetTabel() override;

  /// The text of `number`; "" and a warning when the table has no such number.
  static std::string GetText(const std::string& number);
  /// GetText without the copy, for texts set again on every frame.
  static const std::string& Text(const std::string& number);
};
