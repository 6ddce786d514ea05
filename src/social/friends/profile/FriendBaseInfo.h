#pragma once
// Who a profile shows: id (also the name shown), level, seconds since the last access, and the
// friendship ("X" none, "F" or "K" friends).
#include <string>

struct FriendBaseInfo {
  std::string m_Name;
  std::string m_Level;
  std::string m_LastAccess;
  std::string m_FriendshipInfo;
};
