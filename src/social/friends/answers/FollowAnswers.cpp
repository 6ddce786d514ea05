/*
 * Turns the friendship answers into either one removed row or a reloaded list. Handlers that touch
 * the friend scene look its controller up when the answer arrives, since the scene may be gone by
 * then.
 */
#include "social/friends/answers/FollowAnswers.h"

#include "core/state/SharedObject2.h"
#include "net/dispatch/DispatchTable.h"
#include "platform/Log.h"
#include "social/friends/FriendListMode.h"
#include "social/friends/requests/FriendPackets.h"
#include "social/friends/scene/CreateScrool.h"

namespace followanswers {
namespace {

void RecvFollowFriendOK(const PacketReply& r) {
  CreateScrool* controller = CreateScrool::Find();
  if (!controller) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  // Set together with g_FollowFriendID for an invited recommendation. It is cleared once used, so
  // the next answer reloads the list instead of removing the same row again.
  if (so.g_FollowFrinedFlage) {
    controller->DeleteFollowList(so.g_FollowFriendID);
    so.g_FollowFrinedFlage = false;
    return;
  }
  engine::Log::Debug(r.res_id + ": the list is asked for again");
  controller->ResetFriendList();
}

// Needs no controller: the current mode comes from friendmode, so the request goes out whether or
// not the friend scene is open.
void RecvUnFollowFriendOK() {
  FriendPackets::SendFriendList(eScene::SCENE_FRIEND_INFO, friendmode::Get(), "", "1");
}

void RecvUnFollowFriendOKWith(const PacketReply& r) {
  CreateScrool* controller = CreateScrool::Find();
  if (!controller) {
    engine::Log::Debug(r.res_id + ": the friend scene was left; nothing is reloaded");
    return;
  }
  controller->ResetFriendList();
}

}  // namespace

void Bind() {
  DispatchTable::Bind("RecvFollowFriendOK", RecvFollowFriendOK);
  DispatchTable::Bind("RecvUnFollowFriendOK", RecvUnFollowFriendOKWith);
  DispatchTable::Bind("RecvUnFollowFriendOK()", [](const PacketReply&) { RecvUnFollowFriendOK(); });
}

}  // namespace followanswers
