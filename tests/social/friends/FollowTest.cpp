// Following and unfollowing from the friend rows: what each button sends, how each answer changes
// the friend scene, and the mode a button leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/language/LocalHelper.h"
#include "platform/Runtime.h"
#include "social/friends/FriendsFixture.h"
#include "social/friends/rows/BlockFriendBtn.h"
#include "social/friends/rows/FriendSelect.h"

namespace friendstest {
namespace {

using Asked = std::vector<std::pair<std::string, std::string>>;

class Follow : public FriendsTest {
 protected:
  void SetUp() override {
    FriendsTest::SetUp();
    ASSERT_TRUE(Open());
  }
  /// The answer `body` with id `resId`, through the whole dispatcher (pending records, rows, popups).
  void Answer(const std::string& resId, json body = json::object()) {
    // The body is taken by value, so adding the id here leaves the caller's object alone.
    body["res_id"] = resId;
    analyzer->Dispatch(body.dump());
  }
  /// The recommendations Kai, Mika and Nami built, as the find tab leaves them.
  void ShowRecommendations() {
    Mode() = "C";
    AnswerList({Player("Kai", "9", "30", "X"), Player("Mika"), Player("Nami", "3", "30", "X")});
    BuildAll();
  }
  /// The requests received, Sora and Ren, as the find tab leaves them.
  void ShowRequests() {
    Mode() = "R";
    AnswerList({Player("Sora", "5", "30", "R"), Player("Ren", "7", "30", "R")});
    AnswerList({});
    BuildAll();
  }
  // Collects the target ids of one kind of request in the order sent; requests of other kinds are
  // skipped.
  static std::vector<std::string> Targets(const char* reqId) {
    std::vector<std::string> targets;
    for (const json& p : Sent()) {
      if (p["req_id"] == reqId) targets.push_back(p["target_id"]);
    }
    return targets;
  }
  static bool PopupShown() { return ShownSelf("Popup_Basic/Camera"); }
};

TEST_F(Follow, InvitingARecommendedPlayerRemovesThatRowWithoutAskingAgain) {
  ShowRecommendations();
  // A value unrelated to friends, so the check after the click can show that the request left it
  // alone.
  so().SendScene = eScene::SCENE_MAIL_BOX;
  Click(kRecommendGrid + "/Kai/Button_friend_invite", "FollowFriend");
  EXPECT_EQ(Targets("follow_friend"), (std::vector<std::string>{"Kai"}));
  const json sent = Sent()[0];
  EXPECT_EQ(sent["char_id"], "c1");
  EXPECT_EQ(so().SendScene, eScene::SCENE_MAIL_BOX) << "the request names no screen";
  // The click raises this flag and the successful answer lowers it again once the row has been
  // dealt with.
  EXPECT_TRUE(so().g_FollowFrinedFlage);
  Answer("follow_friend_ok", {{"message", "friend_follow_ok"}});
  Step();
  EXPECT_EQ(Rows(kRecommendGrid), (std::vector<std::string>{"Mika", "Nami"}));
  EXPECT_FALSE(so().g_FollowFrinedFlage);
  EXPECT_TRUE(so().m_SendPacketList.empty()) << "settled, and nothing asked again";
  // One second outlasts the half-second pause after which an accepted request reloads its list, so
  // an empty result means that no reload was planned, not that it is still to come.
  engine::Runtime::Get().StepSeconds(1);
  EXPECT_TRUE(ListRequests().empty());
  EXPECT_TRUE(PopupShown());
  EXPECT_EQ(Text("Popup_Basic/Camera/Anchor/popup_a-1/text"),
            LocalHelper::GetLangServer("friend_follow_ok").txt);
}

TEST_F(Follow, AcceptingARequestReloadsTheRequestsHalfASecondLater) {
  ShowRequests();
  Click(kFriendGrid + "/Sora/Button_Accept", "FriendAccept");
  EXPECT_EQ(Mode(), "R");
  EXPECT_EQ(Targets("follow_friend"), (std::vector<std::string>{"Sora"}));
  EXPECT_EQ(so().g_FollowFriendID, "Sora");
  Answer("follow_friend_ok", {{"message", "friend_follow_ok"}});
  EXPECT_TRUE(PopupShown());
  // The two steps of 0.3 seconds stand on either side of the pause: nothing is asked at 0.3, and
  // one request for list "R" has gone out by 0.6.
  engine::Runtime::Get().StepSeconds(0.3);
  EXPECT_TRUE(ListRequests().empty()) << "not before the pause";
  engine::Runtime::Get().StepSeconds(0.3);
  EXPECT_EQ(ListRequests(), (Asked{{"R", "1"}}));
}

TEST_F(Follow, AcceptingOnTheProfileSendsThePlayerShown) {
  ShowRequests();
  // An object of this name is enough to make the accept button take its target from
  // g_VisiteFriendCharID. Sora's row is clicked, yet Mika is sent.
  engine::GameObject::Create("FriendInfoManager");
  so().g_VisiteFriendCharID = "Mika";
  Click(kFriendGrid + "/Sora/Button_Accept", "FriendAccept");
  EXPECT_EQ(Targets("follow_friend"), (std::vector<std::string>{"Mika"}));
}

TEST_F(Follow, AFollowAnswerOutsideTheFriendSceneOnlyShowsTheMessage) {
  ASSERT_TRUE(Open("Scene_Mailbox"));
  // Drops whatever opening the scene asked for, so that the last check sees only what the answer
  // caused.
  so().m_SendPacketList.clear();
  // Set by hand, as no follow button is clicked in this scene.
  so().g_FollowFrinedFlage = true;
  Answer("follow_friend_ok", {{"message", "friend_follow_ok"}});
  EXPECT_TRUE(PopupShown());
  EXPECT_TRUE(so().g_FollowFrinedFlage) << "kept for the friend scene";
  engine::Runtime::Get().StepSeconds(1);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(Follow, ARefusedFollowKeepsTheFlagAndShowsTheServerText) {
  ShowRecommendations();
  Click(kRecommendGrid + "/Kai/Button_friend_invite", "FollowFriend");
  Answer("follow_friend_fail", {{"code", "not_enough_gold"}});
  // Unlike a success, a refusal leaves the flag raised and all three rows in place, Kai's
  // included.
  EXPECT_TRUE(so().g_FollowFrinedFlage);
  EXPECT_EQ(Rows(kRecommendGrid).size(), 3u);
  EXPECT_TRUE(PopupShown());
}

// One way to unfollow. The row name is also the id expected in the request, and the mode is both
// what the click must leave behind and the list that must be asked for again.
struct UnfollowCase {
  const char* row;
  const char* button;
  const char* handler;
  const char* mode;
};

TEST_F(Follow, DenyingOrDeletingAsksForThatListAtOnceOnTheAnswer) {
  const UnfollowCase cases[] = {
      {"Sora", "Button_Deny", "FriendNoAccept", "R"},
      {"Mika", "Button_Delete", "FriendDelete", "F"},
  };
  for (const UnfollowCase& c : cases) {
    SCOPED_TRACE(c.handler);
    // The deny button belongs to a received request and the delete button to a friend, so each
    // case first builds the list that has its row.
    if (std::string(c.mode) == "R") {
      ShowRequests();
    } else {
      ShowFriends({Player("Mika"), Player("Ren")});
    }
    Click(kFriendGrid + "/" + c.row + "/" + c.button, c.handler);
    EXPECT_EQ(Mode(), c.mode);
    EXPECT_EQ(Targets("unfollow_friend"), (std::vector<std::string>{c.row}));
    Answer("unfollow_friend_ok");
    // No time is stepped between the answer and this check, so the reload has to be sent while the
    // answer is handled, unlike the delayed reload after a follow.
    EXPECT_EQ(ListRequests(), (Asked{{c.mode, "1"}}));
    EXPECT_EQ(SentIds(), (std::vector<std::string>{"friend_list"})) << "the unfollow is settled";
    EXPECT_EQ(so().SendScene, eScene::SCENE_FRIEND_INFO);
  }
}

TEST_F(Follow, TheBareUnfollowAnswerReloadsAndSettlesItsRequest) {
  ShowFriends({Player("Mika"), Player("Ren")});
  Click(kFriendGrid + "/Ren/Button_Delete", "FriendDelete");
  // This id has no "_ok" ending. It must still settle the pending unfollow, but its list request
  // is looked for only after 0.6 seconds.
  Answer("unfollow_friend");
  EXPECT_TRUE(so().m_SendPacketList.empty()) << "the bare answer settles the unfollow";
  engine::Runtime::Get().StepSeconds(0.6);
  EXPECT_EQ(ListRequests(), (Asked{{"F", "1"}}));
  Answer("friend_list_ok", {{"friend_list", json::array({Player("Mika")})}});
  // The reload is complete only when the feed list has been answered as well as the friend list;
  // the pending list is checked after both.
  Answer("feed_list_for_all_ok", {{"feed_list", json::array()}});
  EXPECT_TRUE(so().m_SendPacketList.empty());
  // A long wait, so that a request wrongly left pending would have time to bring up the network
  // error popup.
  engine::Runtime::Get().StepSeconds(21);
  EXPECT_FALSE(ShownSelf("Popup_NetError/Camera")) << "no request is left to time out";
  // Ren's row is gone because the list in the answer holds only Mika.
  EXPECT_EQ(Rows(kFriendGrid), (std::vector<std::string>{"Mika"}));
}

TEST_F(Follow, ARefusedUnfollowShowsNothingAndReloadsNothing) {
  ShowFriends({Player("Mika")});
  Click(kFriendGrid + "/Mika/Button_Delete", "FriendDelete");
  Answer("unfollow_friend_fail", {{"code", "db_error"}});
  engine::Runtime::Get().StepSeconds(1);
  // Empty means two things here: no list was asked for, and the refused unfollow is no longer
  // pending either.
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(PopupShown());
}

TEST_F(Follow, TheSelectButtonActsByTheMode) {
  struct Case {
    const char* mode;
    std::vector<std::string> follows;
  };
  // Only modes "R" and "S" send a follow; the other named modes and the empty mode send nothing.
  const Case cases[] = {{"F", {}}, {"W", {}}, {"R", {"Nami"}}, {"S", {"Nami"}}, {"C", {}}, {"", {}}};
  engine::GameObject* row = engine::GameObject::Create("Nami");
  engine::GameObject* button = engine::GameObject::Create("Button_Select");
  button->SetParent(row);
  auto* select = button->AddComponent<FriendSelect>();
  // The player followed is named by this row object, which is why "Nami" is the expected target.
  select->parent = row;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Mode() = c.mode;
    // Leaves a pause between clicks, so that one case does not run straight into the next.
    engine::Runtime::Get().StepSeconds(1);
    so().m_SendPacketList.clear();
    select->OnClick();
    EXPECT_EQ(Targets("follow_friend"), c.follows);
    // Counts requests of every kind, so a click that sent something other than a follow would fail
    // here.
    EXPECT_EQ(Sent().size(), c.follows.size());
  }
}

TEST_F(Follow, TheBlockButtonClearsTheOffsetTableOnEveryClick) {
  // Created under the name the button class itself declares, so that the button can find it.
  engine::GameObject* table = engine::GameObject::Create(BlockFriendBtn::kTable);
  auto* block = engine::GameObject::Create("Button_Block")->AddComponent<BlockFriendBtn>();
  so().m_SendPacketList.clear();
  for (int click = 0; click < 2; ++click) {
    SCOPED_TRACE(click);
    // The table is filled again in each round; otherwise the second click would find it empty
    // already and prove nothing.
    for (const char* name : {"a", "b"}) engine::GameObject::Create(name)->SetParent(table);
    block->OnClick();  // no pause between the two: the delay is never checked
    // The children are counted only after a frame has been stepped.
    Step();
    EXPECT_TRUE(table->children().empty());
  }
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace friendstest
