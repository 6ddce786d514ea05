#pragma once
// The friend-list and news answers: "friend_list_ok" goes to the screen that asked (the friend
// scene's queues, or the mailbox's friend picker), "friend_list_fail" ends the friend scene's
// loading, and "feed_list_for_all_ok" fills the news queue and starts the rows.
namespace friendlistanswers {

/// Binds "RecvFriendListOK", "RecvFriendListFail" and "RecvAllFriendFeedInfo".
void Bind();

}  // namespace friendlistanswers
