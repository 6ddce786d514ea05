// The record grade's sprite: the five grades, and every other text (padded, signed, empty) none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progress/records/RecordGrade.h"

TEST(RecordGrade, EachGradeHasItsSpriteAndAnyOtherTextNone) {
  struct Case {
    std::string grade, sprite;
  };
  const std::vector<Case> cases = {
      {"1", "grade_c"}, {"2", "grade_b"}, {"3", "grade_a"}, {"4", "grade_s"}, {"5", "grade_ss"}, {"", ""},
      {"0", ""},        {"6", ""},        {"01", ""},       {"5 ", ""},       {"+3", ""},        {"S", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(records::GetRecordGrade(c.grade), c.sprite) << "grade \"" << c.grade << "\"";
}
