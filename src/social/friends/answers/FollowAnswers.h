#pragma once
// The friendship answers: "follow_friend_ok" removes the invited player's recommendation row or
// reloads the list, "unfollow_friend_ok" asks for the list at once, and the bare "unfollow_friend"
// reloads it after the friend scene's pause.
namespace followanswers {

/// Binds "RecvFollowFriendOK", "RecvUnFollowFriendOK" and "RecvUnFollowFriendOK()".
void Bind();

}  // namespace followanswers
