#pragma once
// The mailbox's recipient picker as the friend-list answer fills it: one "Mail_friends" row
// per friend under "MailFriendUIGrid". What a row's click does is the mailbox's.
#include <nlohmann/json.hpp>

struct PacketReply;

namespace mailfriendpicker {

inline constexpr const char* kGrid = "MailFriendUIGrid";
inline constexpr const char* kRow = "2D/Prefebs/Mail_friends";

/// Rebuilds the picker's rows from `friendList`, each named by its "char_id".
void Fill(const PacketReply& r, const nlohmann::json& friendList);

}  // namespace mailfriendpicker
