/*
 * Moves friend lists and news from an answer into the queues of the friend scene, or passes a list
 * to the mailbox. RecvFriendListOK picks the taker by the scene that asked; ToFriendScene then
 * picks the queue by the current friend-list mode. Queues are emptied and refilled before the
 * controller is told to build rows from them, so the rows belong to the newest answer.
 */
#include "social/friends/answers/FriendListAnswers.h"

#include <nlohmann/json.hpp>
#include <string>

#include "core/language/LocalHelper.h"
#include "core/ui/SceneLookup.h"
#include "net/dispatch/DispatchTable.h"
#include "platform/Log.h"
#include "social/friends/FriendListMode.h"
#include "social/friends/answers/MailFriendPicker.h"
#include "social/friends/scene/CreateScrool.h"

using engine::GameObject;

namespace friendlistanswers {
namespace {

constexpr const char* kCountLabel =
    "Camera/Anchor - Center/Window Root/UIPanel (Window)/Panel_tip/Panel_InviteNum/Label_now";
constexpr const char* kNoNews = "Camera/Anchor - Center/Window Root/UIPanel (Window)/Label_noissue";

// Returns a reference in both cases, so the empty array is static and outlives the call. A missing
// key, a null and an object under the key all end as the empty list.
const nlohmann::json& ListOf(const PacketReply& r, const char* key) {
  static const nlohmann::json none = nlohmann::json::array();
  const nlohmann::json& answer = r.Json();
  const auto it = answer.find(key);
  if (it == answer.end() || !it->is_array()) {
    engine::Log::Warning(r.res_id + ": no list \"" + key + "\"; it counts as empty");
    return none;
  }
  return *it;
}

MyFriendInfo ReadFriend(const nlohmann::json& f) {
  return {.m_CharID = JsonText(f, "char_id"),
          .m_CharLev = JsonText(f, "lvl"),
          .m_LastAcccess = JsonText(f, "last_access"),
          .m_FriendShipState = JsonText(f, "friendship_status"),
          .m_LastGiftDt = JsonText(f, "last_gift_dt"),
          .m_AccountID = JsonText(f, "account_id")};
}

CreateScrool* Controller(const PacketReply& r) {
  CreateScrool* controller = CreateScrool::Find();
  if (!controller)
    engine::Log::Debug(r.res_id + ": the friend scene was left before its answer; it is dropped");
  return controller;
}

// The mode is read when the answer arrives, not when the request was sent. "C" and "S" fill
// m_FriendTypeC; the other values, "" included, fill m_FriendList.
void ToFriendScene(const PacketReply& r, const nlohmann::json& list) {
  CreateScrool* controller = Controller(r);
  if (!controller) return;
  const std::string& mode = friendmode::Get();
  if (mode == "C" || mode == "S") {
    controller->m_FriendTypeC.clear();
    // Only a search resets the recommendation area here, and it does so before the queue is
    // refilled.
    if (mode == "S") controller->InitRecommend();
    for (const nlohmann::json& f : list) controller->m_FriendTypeC.push_back(ReadFriend(f));
    controller->FriendRecommend();
    return;
  }
  controller->m_FriendList.clear();
  for (const nlohmann::json& f : list) controller->m_FriendList.push_back(ReadFriend(f));
  // "R" writes the count into the invitation panel, the other modes on this path into the friend
  // panel. The number is the length of the list as sent: 3 entries show "3".
  if (GameObject* count =
          scenelookup::Required(mode == "R" ? "leftList_Invite" : "leftList_Friend", kCountLabel))
    scenelookup::SetLabel(*count, std::to_string(list.size()));
  controller->CreateFriendList();
}

// The screens a friend list goes back to, by the scene value of its request; any other takes none.
struct Taker {
  eScene scene;
  void (*take)(const PacketReply&, const nlohmann::json&);
};
constexpr Taker kTakers[] = {
    {eScene::SCENE_FRIEND_INFO, ToFriendScene},
    {eScene::SCENE_MAIL_BOX, mailfriendpicker::Fill},
};

void RecvFriendListOK(const PacketReply& r) {
  const eScene asked = r.AskingScene();
  // The list is looked up only after a taker matched, so an answer for another scene gives no
  // warning about a missing list.
  for (const Taker& t : kTakers) {
    if (t.scene == asked) {
      t.take(r, ListOf(r, "friend_list"));
      return;
    }
  }
}

// The refused list would leave the indicators up for good: nothing else is shown.
void RecvFriendListFail(const PacketReply& r) {
  CreateScrool* controller = CreateScrool::Find();
  if (!controller) return;
  engine::Log::Debug(r.res_id + ": the friend list was refused; the loading ends");
  // The references are weak, so each indicator is tested before it is hidden.
  for (CreateScrool::Ref* indicator :
       {&controller->m_FriendLoadingObj, &controller->m_FriendLoadingLeftObj}) {
    if (GameObject* obj = indicator->get()) obj->SetActive(false);
  }
}

// An empty key comes back as it is, without a lookup in the server texts.
std::string ServerText(const nlohmann::json& f, const char* key) {
  const std::string text = JsonText(f, key);
  return text.empty() ? text : LocalHelper::GetLangServer(text).txt;
}

void RecvAllFriendFeedInfo(const PacketReply& r) {
  CreateScrool* controller = Controller(r);
  if (!controller) return;
  const nlohmann::json& list = ListOf(r, "feed_list");
  controller->m_FriendFeedList.clear();
  for (const nlohmann::json& f : list) {
    MyFriendFeedInfo news{.m_TargetID = JsonText(f, "target_id"),
                          .m_FeedDate = JsonText(f, "feed_date"),
                          .m_FeedType = JsonText(f, "feed_type")};
    // A level is sent as it is shown; the other details are keys of the server texts.
    news.m_FeedCond1 = news.m_FeedType == "lvl_up" ? JsonText(f, "feed_cond1") : ServerText(f, "feed_cond1");
    news.m_FeedCond2 = ServerText(f, "feed_cond2");
    controller->m_FriendFeedList.push_back(std::move(news));
  }
  // Set on each answer, in both directions: an empty list shows the notice, and a later list with
  // news hides it again.
  scenelookup::SetActive("leftList_Friend", kNoNews, list.empty());
  controller->CreateFriendInfo();
}

}  // namespace

void Bind() {
  DispatchTable::Bind("RecvFriendListOK", RecvFriendListOK);
  DispatchTable::Bind("RecvFriendListFail", RecvFriendListFail);
  DispatchTable::Bind("RecvAllFriendFeedInfo", RecvAllFriendFeedInfo);
}

}  // namespace friendlistanswers
