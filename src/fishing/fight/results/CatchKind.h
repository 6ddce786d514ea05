#pragma once
// Kinds of catch as the screens after a fight test them. The server sends a raid catch as
// "raid" or "riad"; both mean the same everywhere.
#include <string_view>

namespace catchkind {

inline bool IsRaid(std::string_view type) { return type == "raid" || type == "riad"; }

}  // namespace catchkind
