#pragma once
// One player of a "friend_list" answer, as sent: every field is the answer's text.
#include <string>

struct MyFriendInfo {
  std::string m_CharID;           ///< "char_id": the nickname shown and the id every friend request names
  std::string m_CharLev;          ///< "lvl"
  std::string m_LastAcccess;      ///< "last_access": seconds since the player was last on line
  std::string m_FriendShipState;  ///< "friendship_status"; "F" and "K" are friends already
  std::string m_LastGiftDt;       ///< "last_gift_dt": seconds since the last gift, "" when never
  std::string m_AccountID;        ///< "account_id"
};
