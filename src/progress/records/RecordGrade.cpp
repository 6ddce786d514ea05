/*
 * Maps a one-digit record grade to its sprite name.
 */
#include "progress/records/RecordGrade.h"

#include <array>

namespace records {

std::string GetRecordGrade(std::string_view grade) {
  static constexpr std::array<const char*, 5> kSprites = {"grade_c", "grade_b", "grade_a", "grade_s",
                                                          "grade_ss"};
  // Length is tested first, so an empty grade is never indexed; "3" gives index 2, "grade_a".
  if (grade.size() != 1 || grade[0] < '1' || grade[0] > '5') return {};
  return kSprites[static_cast<size_t>(grade[0] - '1')];
}

}  // namespace records
