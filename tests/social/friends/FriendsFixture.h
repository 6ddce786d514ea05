#pragma once
// The client wired up to the friend scene (subsystems 1 to 12), the persistent scene loaded from
// the shipped content, a selected character "c1", and the friend scene opened on a stepped clock.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/state/GameDataObject.h"
#include "core/state/SharedObject.h"
#include "core/state/SharedObject2.h"
#include "main/ClientRoot.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "social/friends/scene/CreateScrool.h"
#include "support/ClientTest.h"
#include "support/HandlerCall.h"
#include "support/PersistentScene.h"
#include "support/ScenePaths.h"
#include "support/SceneSteps.h"

namespace friendstest {

using nlohmann::json;

inline const std::string kFriendGrid =
    "friendList/Camera/Anchor - Center/Window Root/UIPanel(Clipped View)/FriendUIGrid";
inline const std::string kRecommendGrid =
    "leftList_Invite/Camera/Anchor - Center/Window Root/UIPanel(Clipped View)/UIGrid";
inline const std::string kFeedGrid =
    "leftList_Friend/Camera/Anchor - Center/Window Root/UIPanel (Clipped View)/FeedGrid";
inline const std::string kFriendCount =
    "leftList_Friend/Camera/Anchor - Center/Window Root/UIPanel (Window)/Panel_tip/Panel_InviteNum/Label_now";
inline const std::string kInviteCount =
    "leftList_Invite/Camera/Anchor - Center/Window Root/UIPanel (Window)/Panel_tip/Panel_InviteNum/Label_now";
inline const std::string kNoNews =
    "leftList_Friend/Camera/Anchor - Center/Window Root/UIPanel (Window)/Label_noissue";
inline const std::string kLoading = "UI Root (2D)/Camera/Anchor/Loading_Friend";
inline const std::string kLoadingLeft = "UI Root (2D)/Camera/Anchor/Loading_Left";
inline const std::string kTabs = "UI Root (2D)/Camera/Anchor/Panel_friendslist/";
inline const std::string kSearch = "leftList_Invite/Camera/Anchor - Center/Window Root/Panel_Search/";

class FriendsTest : public testenv::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    InstallClient(12);
    testenv::UseBuiltInContent();
    ASSERT_TRUE(testenv::LoadPersistentScene());
    GameDataObject::GetInstance()->m_sLastPlayID = "c1";
    analyzer =
        engine::GameObject::Find("SceneManager/PacketAnalyzer")->GetComponent<PacketAnalyzer_fishing>();
    ASSERT_NE(analyzer, nullptr);
  }
  static SharedObject2& so() { return *SharedObject2::GetInstance(); }
  static std::string& Mode() { return SharedObject::GetInstance()->FriendListFlag; }

  /// Loads the friend scene in place of the title, stepping until its first frame has run.
  bool Open(const char* scene = "Scene_Friends") {
    so().m_SendPacketList.clear();
    return testenv::LoadSceneAndStart(scene);
  }
  static CreateScrool& Controller() { return *CreateScrool::Find(); }
  static engine::GameObject* At(const std::string& path) { return testenv::At(path); }
  static bool ShownSelf(const std::string& path) { return testenv::ShownSelf(path); }
  static std::string Text(const std::string& path) { return testenv::LabelText(path); }

  static std::vector<json> Sent() {
    std::vector<json> sent;
    for (const PacketData& p : so().m_SendPacketList) sent.push_back(json::parse(p.m_PackData));
    return sent;
  }
  /// The "friend_list" requests sent, as (flag, page) pairs.
  static std::vector<std::pair<std::string, std::string>> ListRequests() {
    std::vector<std::pair<std::string, std::string>> asked;
    for (const json& p : Sent()) {
      if (p["req_id"] == "friend_list") asked.emplace_back(p["flag"], p["page"]);
    }
    return asked;
  }
  static std::vector<std::string> SentIds() {
    std::vector<std::string> ids;
    for (const PacketData& p : so().m_SendPacketList) ids.push_back(p.m_ReqID);
    return ids;
  }
  /// The names of the live rows under `grid`, in order.
  static std::vector<std::string> Rows(const std::string& grid) {
    std::vector<std::string> names;
    if (engine::GameObject* g = At(grid)) {
      for (engine::GameObject* row : g->children()) {
        if (!row->destroyed()) names.push_back(row->name());
      }
    }
    return names;
  }

  /// One player of a "friend_list_ok".
  static json Player(const std::string& id, const std::string& level = "10",
                     const std::string& lastAccess = "120", const std::string& status = "F",
                     const std::string& lastGift = "") {
    return {{"account_id", "acc-" + id},
            {"char_id", id},
            {"sex", "F"},
            {"lvl", level},
            {"friendship_status", status},
            {"last_access", lastAccess},
            {"last_gift_dt", lastGift}};
  }
  static json News(const std::string& target, const std::string& type, const std::string& cond1,
                   const std::string& cond2 = "") {
    return {{"target_id", target},
            {"feed_date", "2026-12-30 09:00:00"},
            {"feed_type", type},
            {"feed_cond1", cond1},
            {"feed_cond2", cond2}};
  }
  void AnswerList(const std::vector<json>& players, eScene scene = eScene::SCENE_FRIEND_INFO) {
    so().m_SendPacketList.clear();
    ASSERT_TRUE(testenv::CallRowHandler(*analyzer, "friend_list_ok", {{"friend_list", players}}, scene));
  }
  void AnswerNews(const std::vector<json>& news) {
    ASSERT_TRUE(testenv::CallRowHandler(*analyzer, "feed_list_for_all_ok", {{"feed_list", news}}));
  }
  /// Steps until the builder has emptied the queues (bounded), then past its closing pauses.
  void BuildAll() {
    for (int i = 0; i < 2000; ++i) {
      const CreateScrool& c = Controller();
      if (c.m_FriendList.empty() && c.m_FriendTypeC.empty() && !c.m_CreateFriendFlag) break;
      Step();
    }
    engine::Runtime::Get().StepSeconds(2.5);
  }
  /// The friend tab's list with `players` and `news`, built to the end.
  void ShowFriends(const std::vector<json>& players, const std::vector<json>& news = {}) {
    Mode() = "F";
    AnswerList(players);
    AnswerNews(news);
    BuildAll();
  }
  /// Clicks the handler `kind` on the object at `path`, past the click debounce.
  static void Click(const std::string& path, const char* kind) { testenv::ClickHandler(path, kind); }

  PacketAnalyzer_fishing* analyzer = nullptr;
};

}  // namespace friendstest
