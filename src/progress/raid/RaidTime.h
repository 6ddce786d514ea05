#pragma once
// The countdown text of the raid list's entries and of the raid record window: "M : SS", the
// minutes within the hour (whole hours are not shown).
#include <string>
#include <string_view>

namespace raidtime {

/// 125 gives "2 : 05", 59 "0 : 59", 3725 "2 : 05"; a negative count "0 : 00".
std::string TimeText(int seconds);
/// The same for a count kept as text; a count that is no number reads as 0, a decimal one is
/// cut to its whole part.
std::string TimeText(std::string_view seconds);
/// A count kept as text as a decimal number; one that is no number reads as 0.
float Seconds(std::string_view seconds);

}  // namespace raidtime
