// The friend scene's lists: the requests each tab sends, what each mode's answer builds, the
// news beside the friends, the paging, and the mailbox's picker fed by the same answer.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/UIControls.h"
#include "platform/UIScrollView.h"
#include "social/friends/FriendsFixture.h"
#include "social/friends/requests/FriendPackets.h"

namespace friendstest {
namespace {

using Asked = std::vector<std::pair<std::string, std::string>>;

// Drives the friend lists by queuing server answers through the packet analyzer and reading back
// the shared packet queue, the mode flag and the rows in the scene. A test sets the mode by a tab
// click or directly, feeds an answer, then steps the clock until the builder has turned the queued
// records into rows. The mode must be set before the answer, because it decides what that answer
// builds and which request follows. AnswerList empties the packet queue first, so requests seen
// afterwards are the ones that answer caused.
class FriendList : public FriendsTest {
 protected:
  void SetUp() override {
    FriendsTest::SetUp();
    ASSERT_TRUE(Open());
    ASSERT_NE(CreateScrool::Find(), nullptr);
  }
  /// The sentence of the `index`-th live news row.
  static std::string NewsText(int index) {
    // Destroyed rows can still be among the grid's children, so they are skipped and do not count
    // towards the index.
    engine::GameObject* grid = At(kFeedGrid);
    int live = 0;
    for (engine::GameObject* row : grid->children()) {
      if (row->destroyed()) continue;
      if (live++ == index) return row->Child("Label_daynum")->GetComponent<engine::UILabel>()->text;
    }
    // A missing row gives a text no sentence equals, so the comparison fails with a readable
    // message.
    return "<no row>";
  }
};

TEST_F(FriendList, TheSceneOpensOnTheFriendTab) {
  ASSERT_TRUE(Open());
  EXPECT_EQ(Mode(), "F");
  EXPECT_EQ(SentIds(), (std::vector<std::string>{"basic_info", "friend_list"}));
  EXPECT_EQ(ListRequests(), (Asked{{"F", "1"}}));
  EXPECT_EQ(so().SendScene, eScene::SCENE_FRIEND_INFO);
}

// A keyword and page "3" are passed for each flag, so the test shows that the keyword is dropped
// for all of them but "S", the empty flag included.
TEST_F(FriendList, OnlyASearchNamesAKeyword) {
  for (const char* flag : {"F", "R", "C", "S", "W", ""}) {
    SCOPED_TRACE(flag);
    so().m_SendPacketList.clear();
    FriendPackets::SendFriendList(eScene::SCENE_MAIL_BOX, flag, "Nami", "3");
    // The ordered parser keeps the members as they were sent. The plain json type would sort them
    // by name and the key order below could not be checked.
    const nlohmann::ordered_json sent =
        nlohmann::ordered_json::parse(so().m_SendPacketList.back().m_PackData);
    std::vector<std::string> keys;
    for (const auto& [key, value] : sent.items()) keys.push_back(key);
    std::vector<std::string> want{"category", "req_id", "char_id", "flag", "page"};
    if (std::string(flag) == "S") want.push_back("keyword");
    EXPECT_EQ(keys, want);
    EXPECT_EQ(sent["flag"], flag);
    EXPECT_EQ(sent["page"], "3");
    EXPECT_EQ(so().SendScene, eScene::SCENE_MAIL_BOX);
  }
}

// Two answers are chained: the list for "R" fills the friend grid and by itself asks for "C",
// whose list fills the recommendation grid. The mode goes from "R" to "C" to empty once both are
// built.
TEST_F(FriendList, TheFindTabShowsTheRequestsReceivedThenTheRecommendations) {
  Click(kTabs + "tap_find", "FindFriend");
  EXPECT_EQ(Mode(), "R");
  EXPECT_EQ(ListRequests(), (Asked{{"R", "1"}}));
  AnswerList({Player("Sora"), Player("Ren")});
  EXPECT_EQ(Text(kInviteCount), "2");
  EXPECT_EQ(Mode(), "C");
  // AnswerList emptied the queue before handling the answer, so this request was caused by the
  // answer and not by the click.
  EXPECT_EQ(ListRequests(), (Asked{{"C", "1"}}));
  EXPECT_TRUE(ShownSelf(kLoading));
  AnswerList({Player("Kai", "9", "30", "X"), Player("Mika", "12", "30", "F"), Player("Nami")});
  EXPECT_EQ(Text(kInviteCount), "2") << "the count is of the requests, not the recommendations";
  BuildAll();
  // Rows are compared only after BuildAll, since the answers just queue records and the builder
  // makes the rows over later steps.
  EXPECT_EQ(Rows(kFriendGrid), (std::vector<std::string>{"Sora", "Ren"}));
  EXPECT_NE(At(kFriendGrid + "/Sora/Button_Accept")->GetComponentByName("FriendAccept"), nullptr);
  EXPECT_NE(At(kFriendGrid + "/Sora/Button_Deny")->GetComponentByName("FriendNoAccept"), nullptr);
  EXPECT_EQ(Rows(kRecommendGrid), (std::vector<std::string>{"Kai", "Mika", "Nami"}));
  EXPECT_EQ(Mode(), "");
  EXPECT_FALSE(ShownSelf(kLoading));
  EXPECT_FALSE(ShownSelf(kLoadingLeft));
  // The recommendations end the chain: neither their answer nor the building sends anything more.
  EXPECT_TRUE(so().m_SendPacketList.empty());
}

TEST_F(FriendList, ASearchReplacesTheRecommendationsWithThePlayersFound) {
  // Mode() returns a reference to the shared flag, so this sets the list kind without a tab click
  // and without the request a click would send.
  Mode() = "C";
  AnswerList({Player("Kai"), Player("Mika")});
  BuildAll();
  At(kSearch + "Input_Nick")->GetComponent<engine::UIInput>()->SetValue("Nam");
  Click(kSearch + "Button_Search", "SearchFriend");
  EXPECT_TRUE(ShownSelf(kLoadingLeft));
  // The queue was emptied by the AnswerList above and a recommendation list asks for nothing, so
  // the search is the single packet here.
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0]["flag"], "S");
  EXPECT_EQ(Sent()[0]["keyword"], "Nam");
  EXPECT_EQ(Sent()[0]["page"], "1");
  AnswerList({Player("Nami", "3", "700000", "X")});
  BuildAll();
  // Kai and Mika must be gone: the search result shares their grid and takes their place instead
  // of being added to it.
  EXPECT_EQ(Rows(kRecommendGrid), (std::vector<std::string>{"Nami"}));
  EXPECT_EQ(Mode(), "");
  EXPECT_FALSE(ShownSelf(kLoadingLeft));
}

// An empty result must still clear the mode and hide both loading signs, though no row is ever
// built, and it opens no popup.
TEST_F(FriendList, ASearchThatFindsNobodyEndsQuietly) {
  Mode() = "S";
  AnswerList({});
  BuildAll();
  EXPECT_TRUE(Rows(kRecommendGrid).empty());
  EXPECT_EQ(Mode(), "");
  EXPECT_FALSE(ShownSelf(kLoading));
  EXPECT_FALSE(ShownSelf(kLoadingLeft));
  EXPECT_FALSE(ShownSelf("Popup_Basic/Camera"));
}

TEST_F(FriendList, TheSentRequestsAreCountedAndEndTheLoadingWithoutRows) {
  Click(kTabs + "tap_sent", "SendFriendListBtn");
  EXPECT_EQ(ListRequests(), (Asked{{"W", "1"}}));
  AnswerList({Player("Sora"), Player("Ren")});
  EXPECT_EQ(Text(kFriendCount), "2");
  EXPECT_TRUE(so().m_SendPacketList.empty()) << "nothing follows a sent-request list";
  EXPECT_FALSE(ShownSelf(kLoading));
  EXPECT_FALSE(ShownSelf(kLoadingLeft));
  // A fixed number of steps is used because the "W" records stay queued. BuildAll waits for an
  // empty queue and would run to its limit of 2000 steps.
  for (int i = 0; i < 120; ++i) Step();
  EXPECT_EQ(Controller().m_FriendList.size(), 2u) << "the records are kept";
  EXPECT_TRUE(Rows(kFriendGrid).empty());
}

TEST_F(FriendList, ARefusedListEndsTheLoading) {
  Mode() = "F";
  Controller().CreateFriendList();
  // The sign must be up before the refusal arrives, or the checks that it is hidden would prove
  // nothing.
  ASSERT_TRUE(ShownSelf(kLoading));
  ASSERT_TRUE(testenv::CallRowHandler(*analyzer, "friend_list_fail", {{"code", "db_error"}}));
  EXPECT_FALSE(ShownSelf(kLoading));
  EXPECT_FALSE(ShownSelf(kLoadingLeft));
  EXPECT_FALSE(ShownSelf("Popup_Basic/Camera"));
}

// The friend tab needs two answers: the list sets the count and asks for the news, and only the
// news answer lets the rows be built.
TEST_F(FriendList, TheFriendTabAsksForTheNewsAndBuildsOneNewsRowPerFriend) {
  Mode() = "F";
  AnswerList({Player("Mika"), Player("Ren"), Player("Sora")});
  EXPECT_EQ(Text(kFriendCount), "3");
  EXPECT_EQ(SentIds(), (std::vector<std::string>{"feed_list_for_all"}));
  EXPECT_EQ(Sent()[0]["flag"], "F");
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_TRUE(Rows(kFriendGrid).empty()) << "the news answer starts the rows";
  AnswerNews({News("Mika", "lvl_up", "12"), News("Ren", "lvl_up", "8"), News("Sora", "lvl_up", "5"),
              News("Kai", "lvl_up", "4"), News("Nami", "lvl_up", "3")});
  EXPECT_FALSE(ShownSelf(kNoNews));
  BuildAll();
  EXPECT_EQ(Rows(kFriendGrid), (std::vector<std::string>{"Mika", "Ren", "Sora"}));
  // Five news items meet three friends, so three news rows are made from the first three items,
  // and Kai's and Nami's are left out.
  ASSERT_EQ(Rows(kFeedGrid).size(), 3u);
  EXPECT_EQ(NewsText(0), "[FFA500]Mika[-]: [FFA500]12[-] level reached!");
  EXPECT_EQ(NewsText(1), "[FFA500]Ren[-]: [FFA500]8[-] level reached!");
  EXPECT_EQ(NewsText(2), "[FFA500]Sora[-]: [FFA500]5[-] level reached!");
  EXPECT_FALSE(ShownSelf(kLoading));
}

TEST_F(FriendList, WithoutNewsTheFriendsAreStillBuilt) {
  ShowFriends({Player("Mika"), Player("Ren")});
  // An empty news answer still starts the building, and it shows the notice in place of news rows.
  EXPECT_TRUE(ShownSelf(kNoNews));
  EXPECT_EQ(Rows(kFriendGrid), (std::vector<std::string>{"Mika", "Ren"}));
  EXPECT_TRUE(Rows(kFeedGrid).empty());
}

// Four friends are listed because news rows are built one per friend; with fewer, the last kinds
// would get no row. For "boss" the first condition is the fish and the second the stage, while for
// "get_item" the first is the stage and the second the item.
TEST_F(FriendList, EachKindOfNewsHasItsSentence) {
  ShowFriends({Player("a"), Player("b"), Player("c"), Player("d")},
              {News("Mika", "lvl_up", "fish_1001"), News("Ren", "boss", "fish_1001", "stage_001"),
               News("Sora", "get_item", "stage_001", "item_rod_001"), News("Kai", "party", "12", "13")});
  ASSERT_EQ(Rows(kFeedGrid).size(), 4u);
  // The level is given as "fish_1001", a key that the "boss" sentence turns into a name, to show
  // that "lvl_up" does no such lookup.
  EXPECT_EQ(NewsText(0), "[FFA500]Mika[-]: [FFA500]fish_1001[-] level reached!")
      << "a level is shown as sent";
  const std::string stage = LocalHelper::GetLangServer("stage_001").txt;
  EXPECT_EQ(NewsText(1), "[FFA500]Ren[-]: [FFA500]Silver Herring[-] - [FFA500]" + stage + "[-] caught!");
  EXPECT_EQ(NewsText(2), "[FFA500]Sora[-]: [FFA500]" + stage + "[-] - [FFA500]" +
                             LocalHelper::GetLangServer("item_rod_001").txt + "[-] obtained!");
  EXPECT_EQ(NewsText(3), "") << "an unknown kind keeps the template's text";
}

TEST_F(FriendList, AReloadAsksForTheFirstPageOfTheCurrentListHalfASecondLater) {
  Mode() = "R";
  so().m_SendPacketList.clear();
  Controller().ResetFriendList();
  // The two steps lie on either side of the half second: nothing is sent at 0.4, and the request
  // is out by 0.6.
  engine::Runtime::Get().StepSeconds(0.4);
  EXPECT_TRUE(ListRequests().empty());
  engine::Runtime::Get().StepSeconds(0.2);
  EXPECT_EQ(ListRequests(), (Asked{{"R", "1"}}));
}

TEST_F(FriendList, AnEmptySearchListSaysSoOnlyInSearchMode) {
  for (const char* mode : {"S", "F"}) {
    SCOPED_TRACE(mode);
    ASSERT_TRUE(Open());
    // Set after Open, because opening the scene puts the mode back to "F".
    Mode() = mode;
    At("Popup_Basic/Camera")->SetActive(false);  // the persistent popup keeps the last case's state
    Controller().SetFriendSearchFlage();
    engine::GameObject::Find("FriendScene")->SendMessage("NoFriendList");
    // The constant ends in a slash for joining child names, so its last character is cut to name
    // the panel itself. The panel is hidden in both modes.
    EXPECT_FALSE(ShownSelf(kSearch.substr(0, kSearch.size() - 1)));
    EXPECT_EQ(ShownSelf("Popup_Basic/Camera"), std::string(mode) == "S");
    if (std::string(mode) == "S") {
      EXPECT_EQ(Text("Popup_Basic/Camera/Anchor/popup_a-1/text"), "No player was found.");
    }
  }
}

// The two lists put the queue on either side of the limit. With 12 players it is caught at ten
// waiting records and the pull asks for page 2; with 11 it is run down to nine and the same pull
// asks for nothing.
TEST_F(FriendList, APullPastTheEndAsksForTheNextPageWhileTenRecordsWait) {
  for (const std::size_t players : {std::size_t{12}, std::size_t{11}}) {
    SCOPED_TRACE(players);
    ASSERT_TRUE(Open());
    std::vector<json> list;
    for (std::size_t i = 0; i < players; ++i) list.push_back(Player("p" + std::to_string(i)));
    Mode() = "F";
    AnswerList(list);
    // The empty news answer is needed to start the builder, without which the queue would never
    // shrink.
    AnswerNews({});
    // The step limit keeps a stalled builder from hanging the test; the assertion after the loop
    // then reports it.
    for (int i = 0; i < 200 && Controller().m_FriendList.size() > 10; ++i) Step();
    ASSERT_EQ(Controller().m_FriendList.size(), 10u);
    // The next pass takes one more record for the 11-player list.
    if (players == 11) {
      for (int i = 0; i < 200 && Controller().m_FriendList.size() > 9; ++i) Step();
    }
    engine::UIScrollView* view = Controller().m_DragPanel.get();
    ASSERT_NE(view, nullptr);
    // Moves the content far beyond its end, so that only the number of waiting records decides
    // between the two cases.
    view->MoveRelative({0, 2000, 0});
    so().m_SendPacketList.clear();
    ASSERT_TRUE(view->onDragFinished);
    view->onDragFinished();
    if (players == 12) {
      EXPECT_EQ(ListRequests(), (Asked{{"F", "2"}}));
      EXPECT_EQ(Controller().m_PageCnt, 2);
    } else {
      EXPECT_TRUE(ListRequests().empty());
      EXPECT_EQ(Controller().m_PageCnt, 1);
    }
  }
}

TEST_F(FriendList, APullThatStaysInsideAsksForNoPage) {
  std::vector<json> list;
  for (int i = 0; i < 30; ++i) list.push_back(Player("p" + std::to_string(i)));
  Mode() = "F";
  AnswerList(list);
  AnswerNews({});
  for (int i = 0; i < 5; ++i) Step();
  so().m_SendPacketList.clear();
  // The handler is called with no move before it, so the view is still within its bounds and the
  // length of the list alone must not cause a request.
  Controller().FinishedPanel();
  EXPECT_TRUE(ListRequests().empty());
}

TEST_F(FriendList, TheMailboxPickerTakesTheListAndLeavesTheFriendSceneAlone) {
  Mode() = "F";
  // The friend scene has no grid of this name, so one is made for the picker to fill while the
  // friend scene's own state can still be watched.
  engine::GameObject* grid = engine::GameObject::Create("MailFriendUIGrid");
  AnswerList({Player("Mika", "12"), Player("Ren", "7")}, eScene::SCENE_MAIL_BOX);
  Step();
  EXPECT_EQ(Rows("MailFriendUIGrid"), (std::vector<std::string>{"Mika", "Ren"}));
  EXPECT_EQ(grid->Child("Ren/Label_name")->GetComponent<engine::UILabel>()->text, "Ren");
  EXPECT_EQ(grid->Child("Ren/LabelNowLv")->GetComponent<engine::UILabel>()->text, "7");
  EXPECT_TRUE(Controller().m_FriendList.empty());
  EXPECT_TRUE(Controller().m_FriendTypeC.empty());
  // In mode "F" a list for the friend scene would have asked for the news, so an empty queue shows
  // that the answer took the mailbox's path.
  EXPECT_TRUE(so().m_SendPacketList.empty());
  EXPECT_EQ(Mode(), "F");
  AnswerList({Player("Sora")}, eScene::SCENE_MAIL_BOX);
  Step();
  EXPECT_EQ(Rows("MailFriendUIGrid"), (std::vector<std::string>{"Sora"})) << "a new list replaces the rows";
}

// The scene given with the answer decides who takes it. Mode "F" is set, yet a list for the
// ranking screen queues no record and asks for no news.
TEST_F(FriendList, AListForAnotherScreenBuildsNothing) {
  Mode() = "F";
  AnswerList({Player("Mika")}, eScene::SCENE_RANKING_INFO);
  EXPECT_TRUE(Controller().m_FriendList.empty());
  EXPECT_TRUE(so().m_SendPacketList.empty());
}

}  // namespace
}  // namespace friendstest
