#pragma once
// The sprite of a size record's grade, shared by the collection book's records and the raid
// windows.
#include <string>
#include <string_view>

namespace records {

/// "1" to "5" give "grade_c", "grade_b", "grade_a", "grade_s" and "grade_ss"; anything else,
/// an empty grade included, gives the empty string.
std::string GetRecordGrade(std::string_view grade);

}  // namespace records
