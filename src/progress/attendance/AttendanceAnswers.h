#pragma once
// The answers of the attendance panel and the hot-time ticker.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace attendanceanswers {

/// Binds "curr_attend_ok" (RecvAttendanceInfoOK) and "curr_hottime_ok" (RecvHottimeInfo).
void Bind();

/// Every entry's "title" of a "hottime_list", in list order; an entry that is not an object
/// gives an empty title.
std::vector<std::string> HottimeTitles(const nlohmann::json& list);

}  // namespace attendanceanswers
