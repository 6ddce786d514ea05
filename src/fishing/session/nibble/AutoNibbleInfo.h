#pragma once
// The waiting nibble as the main-menu answer names it in "auto_nibble_info". The answer is read
// member by member into the session's nibble state; this record only names the members.
#include <string>

struct AutoNibbleInfo {
  static constexpr const char* kNone = "-1";  ///< either member: no nibble waits

  std::string region_id;
  std::string stage_id;
};
