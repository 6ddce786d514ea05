// The term rankings: the requests of the scene start and the tabs, the rows and the own row an
// answer builds, the prize rows, and the paging of the term list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "social/ranking/RankingFixture.h"
#include "social/ranking/RankingText.h"

namespace rankingtest {
namespace {

// Each case starts with the ranking scene open and its manager present. Opening already sends
// requests, so cases that look at later ones empty m_SendPacketList first. A failed ASSERT in
// SetUp makes gtest skip the case's body.
class RankingTerm : public RankingTest {
 protected:
  void SetUp() override {
    RankingTest::SetUp();
    ASSERT_TRUE(Open());
    ASSERT_NE(RankingManager::Find(), nullptr);
  }
  // One entry of the "ranking" list. Numbers travel as text, the level is fixed at 7 (the LabelLV
  // checks rely on it), and the default flag "X" gives the normal background.
  static json Row(const std::string& rank, const std::string& id, const std::string& points = "10",
                  const std::string& flag = "X") {
    return {
        {"rank", rank}, {"char_id", id}, {"char_lvl", "7"}, {"rank_point", points}, {"friend_flag", flag}};
  }
  // Delivers the list and the player's own rank in one answer. The defaults let a case that cares
  // about the list ignore the own row, and an empty vector still sends a "ranking" array, just
  // without entries.
  void AnswerTerm(const std::vector<json>& rows, const std::string& myRank = "5",
                  const std::string& myPoints = "70") {
    Answer("ranking_curr_ok", {{"ranking", rows}, {"my_rank", {{"rank", myRank}, {"rank_point", myPoints}}}});
  }
  // One reward inside a band. The default grade "0" goes with the "itembox_normal" frame in the
  // prize case below.
  static json Prize(const std::string& type, const std::string& id, const std::string& qty,
                    const std::string& grade = "0") {
    return {{"reward_type", type}, {"reward_id", id}, {"reward_qty", qty}, {"reward_grade", grade}};
  }
  void AnswerPrizes(const json& bands) { Answer("ranking_curr_prize_ok", {{"prize_list", bands}}); }
  /// The "ranking_curr" requests sent, as (term, page) pairs.
  static std::vector<std::pair<std::string, std::string>> TermRequests() {
    std::vector<std::pair<std::string, std::string>> asked;
    for (const auto& p : Sent()) {
      // Prize and previous-reward requests go out beside a term request. Passing over them here
      // leaves one pair per page asked for.
      if (p["req_id"] == "ranking_curr") asked.emplace_back(p["term"], p["page"]);
    }
    return asked;
  }
};

TEST_F(RankingTerm, TheStartAndEachTabAskForTheTermItsPrizesAndThePreviousReward) {
  ASSERT_TRUE(Open());
  struct Case {
    const char* tab;
    const char* term;
  };
  // A null tab stands for the scene's own start, with no click. The friend tab comes last so that
  // the term has to change back from "month" to "week".
  const Case cases[] = {{nullptr, "week"}, {"Button_All", "month"}, {"Button_Friend", "week"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term);
    // The tab's object name and the click component's name differ, so the component is picked from
    // the tab. One side is made a std::string because comparing two char pointers would compare
    // addresses, not text.
    if (c.tab)
      Click(kTabs + c.tab, c.tab == std::string("Button_All") ? "ClickAllUserRanking" : "ClickFriendRanking");
    const auto sent = Sent();
    ASSERT_EQ(SentIds(),
              (std::vector<std::string>{"ranking_curr", "ranking_curr_prize", "ranking_prev_reward"}));
    // Collects the keys of each request in the order they were written. This needs a json type
    // that keeps insertion order: a key-sorted one would list the first request as category,
    // char_id, page, req_id, term.
    std::vector<std::vector<std::string>> keys;
    for (const auto& p : sent) {
      keys.emplace_back();
      for (const auto& [key, value] : p.items()) keys.back().push_back(key);
      EXPECT_EQ(p["term"], c.term);
      EXPECT_EQ(p["char_id"], "c1");
    }
    EXPECT_EQ(keys[0], (std::vector<std::string>{"category", "term", "page", "char_id", "req_id"}));
    EXPECT_EQ(sent[0]["page"], "1");
    EXPECT_EQ(keys[1], (std::vector<std::string>{"category", "req_id", "term", "char_id"}));
    EXPECT_EQ(keys[2], (std::vector<std::string>{"category", "req_id", "term", "char_id"}));
    EXPECT_EQ(so().m_SendPacketList[0].m_Scene, eScene::SCENE_RANKING_INFO);
    // Checked after the start and after both tabs: the page counter is 1 whichever term is asked
    // for.
    EXPECT_EQ(Manager().m_PageCnt, 1);
  }
}

TEST_F(RankingTerm, RowsAreNamedByPlaceAndShowFlagPointsAndMedals) {
  std::vector<json> rows;
  const char* flags[] = {"X", "K", "F", "", "Q"};
  const char* points[] = {"", "5", "1000", "1234567", "abc"};
  // Ten rows draw on five flags and five point values, so (i - 1) % 5 wraps: row 6 repeats the
  // values of row 1. Ten are needed for the two-digit name; the detailed checks below read the
  // first five.
  for (int i = 1; i <= 10; ++i)
    rows.push_back(Row(std::to_string(i), "p" + std::to_string(i), points[(i - 1) % 5], flags[(i - 1) % 5]));
  AnswerTerm(rows);
  const std::vector<std::string> names = Rows(kTermGrid);
  ASSERT_EQ(names.size(), 10u);
  EXPECT_EQ(names[0], "Rank_01");
  EXPECT_EQ(names[8], "Rank_09");
  // The name is "Rank_0" followed by the place, not a number padded to two digits, so place 10
  // becomes "Rank_010". Code that finds rows by name has to build it the same way.
  EXPECT_EQ(names[9], "Rank_010");

  struct Shown {
    bool normal, kakao, friendly;
  };
  // "" and "Q" keep the template's background: the normal one.
  const Shown backgrounds[] = {{true, false, false},
                               {false, true, false},
                               {false, false, true},
                               {true, false, false},
                               {true, false, false}};
  // Points get thousands separators and at least two digits: "5" shows as "05" and "1234567" as
  // "1,234,567". Text that is not a number, such as "abc", is shown unchanged.
  const char* shownPoints[] = {"0", "05", "1,000", "1,234,567", "abc"};
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    const std::string row = kTermGrid + "/Rank_0" + std::to_string(i);
    EXPECT_EQ(ShownSelf(row + "/Panel_Nomal"), backgrounds[i - 1].normal);
    EXPECT_EQ(ShownSelf(row + "/Panel_Kakao"), backgrounds[i - 1].kakao);
    EXPECT_EQ(ShownSelf(row + "/Panel_Friend"), backgrounds[i - 1].friendly);
    EXPECT_EQ(Text(row + "/LabelUserScore"), shownPoints[i - 1]);
    EXPECT_EQ(Text(row + "/LabelUserName"), "p" + std::to_string(i));
    EXPECT_EQ(Text(row + "/LabelLV"), "7");
    EXPECT_EQ(Text(row + "/LabelRank"), std::to_string(i) + "th") << "every rank carries the suffix";
    EXPECT_TRUE(ShownSelf(row + "/LabelRank"));
    // Places 1 to 3 show a medal whose sprite name ends in the place, as in "Rank_medal_2". The
    // rank label stays visible beside it, as the check above requires.
    EXPECT_EQ(ShownSelf(row + "/Sprite (txt_mine)"), i <= 3);
    if (i <= 3) {
      EXPECT_EQ(Sprite(row + "/Sprite (txt_mine)"), "Rank_medal_" + std::to_string(i));
    }
  }
  AnswerTerm({Row("1", "solo")});
  EXPECT_EQ(Rows(kTermGrid), (std::vector<std::string>{"Rank_01"})) << "an answer replaces the rows";
}

TEST_F(RankingTerm, TheOwnRowShowsARankWithItsSuffixOrADash) {
  struct Case {
    const char* rank;
    const char* shown;
    bool medal;
  };
  // Rank 2 earns a medal and rank 7 does not; both show their number with the suffix. The ranked
  // values share one session, so the medal shown for 2 has to be hidden again when 7 arrives.
  const Case cases[] = {{"", "-", false}, {"2", "2th", true}, {"7", "7th", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    // The list is empty on purpose: the own row is filled from "my_rank" alone and must not depend
    // on the player appearing among the rows.
    AnswerTerm({}, c.rank, "1234");
    EXPECT_TRUE(Rows(kTermGrid).empty());
    EXPECT_EQ(Text(kMyRow + "/LabelMyRank"), c.shown);
    EXPECT_TRUE(ShownSelf(kMyRow + "/LabelMyRank"));
    EXPECT_EQ(ShownSelf(kMyRow + "/Sprite (txt_mine)"), c.medal);
    if (c.medal) {
      EXPECT_EQ(Sprite(kMyRow + "/Sprite (txt_mine)"), "Rank_medal_2");
    }
    EXPECT_EQ(Text(kMyRow + "/LabelUserScore"), "1,234");
    // The answer's "my_rank" holds just a rank and points, so the name and level have to come from
    // what the client already knows of the player.
    EXPECT_EQ(Text(kMyRow + "/LabelUserName"), "Tide");
    EXPECT_EQ(Text(kMyRow + "/LabelLV"), "12");
  }
}

TEST_F(RankingTerm, AnAnswerForAnotherScreenOrAfterTheSceneIsLeftChangesNothing) {
  AnswerTerm({Row("1", "a")});
  // Two rows against the one already shown, so an answer taken by mistake would raise the counts
  // from 1 to 2.
  Answer("ranking_curr_ok", {{"ranking", {Row("1", "b"), Row("2", "c")}}}, eScene::SCENE_FRIEND_INFO);
  EXPECT_EQ(Rows(kTermGrid), (std::vector<std::string>{"Rank_01"}));
  EXPECT_EQ(Manager().m_NewRankingDataList.size(), 1u);
  // An empty list, so accepting this answer would drop the count from 1 to 0. The row check before
  // it could not tell a rejected answer from one with a single row.
  Answer("ranking_curr_ok", {{"ranking", json::array()}}, eScene::SCENE_EVENT_AQUA_RANKING);
  EXPECT_EQ(Manager().m_NewRankingDataList.size(), 1u) << "the event popup's answer is not the scene's";
  ASSERT_TRUE(testenv::LoadSceneAndStart("Scene_Mailbox"));
  // No expectation follows, because the ranking objects went with their scene. The case passes if
  // both handlers return without needing a manager.
  Answer("ranking_curr_ok", {{"ranking", {Row("1", "b")}}});
  Answer("ranking_curr_prize_ok", {{"prize_list", json::array()}});
}

// A failed event reward request leaves the wait open; the ranking scene's own answer ends it and
// shows nothing.
TEST_F(RankingTerm, ThePreviousRewardShowsNothingHereAndEndsAWaitLeftOpen) {
  AnswerTerm({Row("1", "a")});
  for (bool waiting : {false, true}) {
    SCOPED_TRACE(waiting);
    // Both starting values must end as false: a closed wait stays closed and an open one is ended
    // by the answer.
    so().g_EventAquaRanking = waiting;
    // Created inside the loop and before the answer, so it counts the log lines of this pass
    // alone.
    engine::LogCapture log;
    Answer("ranking_prev_reward_ok", {{"curr_yn", "Y"}});
    EXPECT_FALSE(so().g_EventAquaRanking);
    EXPECT_EQ(Rows(kTermGrid), (std::vector<std::string>{"Rank_01"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
  }
}

TEST_F(RankingTerm, EachPrizeIsARowCarryingItsBandsMarker) {
  // Two bands with three and four prizes. Row numbers start at 2 and run on across the bands, so
  // the first band fills 2 to 4 and the second 5 to 8.
  AnswerPrizes(json::array(
      {{{"rank", "1"},
        {"reward",
         {Prize("cash", "", "1000"), Prize("gold", "", "5"), Prize("item", "A0999_0_rod_1", "1", "2")}}},
       {{"rank", "4\\n10"},
        {"reward",
         {Prize("supply", "B1000_1_Fishinggut_1", "3", "1"), Prize("coupon", "coupon_gold", "2"),
          Prize("ticket", "x", "1", "3"), Prize("", "y", "1")}}}}));
  EXPECT_EQ(Rows(kRewardGrid), (std::vector<std::string>{
                                   "RankingReward_2", "RankingReward_3", "RankingReward_4", "RankingReward_5",
                                   "RankingReward_6", "RankingReward_7", "RankingReward_8"}));
  // Band "1" is marked by an icon, and the text label is hidden. All three of its rows carry the
  // marker, not just the first.
  for (int n = 2; n <= 4; ++n) {
    SCOPED_TRACE(n);
    const std::string row = kRewardGrid + "/RankingReward_" + std::to_string(n);
    EXPECT_TRUE(ShownSelf(row + "/Sprite (Ranking_icon_reward1st)"));
    EXPECT_EQ(Sprite(row + "/Sprite (Ranking_icon_reward1st)"), "Ranking_icon_reward1");
    EXPECT_FALSE(ShownSelf(row + "/Label_RankNum"));
  }
  for (int n = 5; n <= 8; ++n) {
    SCOPED_TRACE(n);
    const std::string row = kRewardGrid + "/RankingReward_" + std::to_string(n);
    EXPECT_FALSE(ShownSelf(row + "/Sprite (Ranking_icon_reward1st)"));
    EXPECT_TRUE(ShownSelf(row + "/Label_RankNum"));
    // The band arrives as "4\\n10", with a backslash and the letter n as two characters. The row
    // turns them into a real line break and puts the suffix at the very end, after the 10.
    EXPECT_EQ(Text(row + "/Label_RankNum"), "4\n10th");
  }
  struct Case {
    int n;
    const char* label;
    const char* frame;
    const char* icon;  // the shown icon child and its sprite
    const char* iconSprite;
  };
  // The frame follows the grade: "0" is normal, "2" is rare and "1" is legend. Currency amounts
  // use the same format as points, so 5 gold shows as "05  Gold". A coupon's id serves as both
  // label text and sprite name. A null iconSprite means that just the icon's visibility is
  // checked.
  const Case cases[] = {
      {2, "1,000  Cash", "itembox_normal", "ItemCoupon", "itemicon_cash"},
      {3, "05  Gold", "itembox_normal", "ItemCoupon", "itemicon_gold"},
      {4, "Carbon Rod", "itembox_rare", "ItemRod", nullptr},
      {5, "Fishing line", "itembox_legend", "ItemFishinggut", nullptr},
      {6, "coupon_gold X 2", "itembox_normal", "ItemCoupon", "coupon_gold"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    const std::string row = kRewardGrid + "/RankingReward_" + std::to_string(c.n);
    if (c.n != 5) {
      EXPECT_EQ(Text(row + "/Label"), c.label);
    }
    EXPECT_EQ(Sprite(row + "/Sprite (itembox_normal)"), c.frame);
    EXPECT_TRUE(ShownSelf(row + "/" + c.icon));
    if (c.iconSprite) {
      EXPECT_EQ(Sprite(row + "/" + c.icon), c.iconSprite);
    }
  }
  // Row 7 was sent with grade "3" and still has the normal frame: for an unknown type the grade is
  // not applied either.
  for (int n : {7, 8}) {
    SCOPED_TRACE(n);
    const std::string row = kRewardGrid + "/RankingReward_" + std::to_string(n);
    EXPECT_EQ(Text(row + "/Label"), "") << "an unknown type keeps the template";
    EXPECT_EQ(Sprite(row + "/Sprite (itembox_normal)"), "itembox_normal");
    EXPECT_FALSE(ShownSelf(row + "/ItemCoupon"));
  }
  // Both escaped breaks are replaced, not just the first. No suffix appears here, so "th" is added
  // by the row and not by BandLabel.
  EXPECT_EQ(rankingtext::BandLabel("1\\n2\\n3"), "1\n2\n3");
}

TEST_F(RankingTerm, PagingFollowsTheDragAndTheTabOnShow) {
  // Hides the fixture's Step() inside this case; frames cannot be stepped here by that bare name.
  struct Step {
    float y;
    const char* page;  // nullptr: nothing asked
    int counter;
  };
  // A negative drag goes forward, a positive one back, and zero asks for nothing. From page 1,
  // going back asks for page 1 again and the counter stays at 1. Then -5 and -5 lead to 2 and 3, 5
  // leads back to 2, and the last zero leaves it there. The steps build on each other, so their
  // order matters.
  const Step steps[] = {{0, nullptr, 1}, {5, "1", 1}, {-5, "2", 2},
                        {-5, "3", 3},    {5, "2", 2}, {0, nullptr, 2}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.y);
    // Emptied before each step so that one expected pair is the whole list.
    so().m_SendPacketList.clear();
    Manager().PageBy(s.y);
    if (s.page) {
      EXPECT_EQ(TermRequests(), (std::vector<std::pair<std::string, std::string>>{{"week", s.page}}));
    } else {
      EXPECT_TRUE(so().m_SendPacketList.empty());
    }
    EXPECT_EQ(Manager().m_PageCnt, s.counter);
  }
  AnswerTerm({Row("1", "a")});
  EXPECT_EQ(Manager().m_PageCnt, 2) << "an answer keeps the counter";
  Click(kTabs + "Button_All", "ClickAllUserRanking");
  EXPECT_EQ(Manager().m_PageCnt, 1);
  so().m_SendPacketList.clear();
  // The tab has put the counter back to 1, so this asks for page 2 of "month", not page 3. It
  // shows that paging uses the term on show as well as the counter.
  Manager().PageBy(-1);
  EXPECT_EQ(TermRequests(), (std::vector<std::pair<std::string, std::string>>{{"month", "2"}}));
}

TEST_F(RankingTerm, ADragPastTheEndOfTheListAsksForTheNextPage) {
  std::vector<json> rows;
  for (int i = 1; i <= 20; ++i) rows.push_back(Row(std::to_string(i), "p" + std::to_string(i)));
  AnswerTerm(rows);
  Step();
  engine::UIScrollView* view = Manager().m_DragPanel.get();
  ASSERT_NE(view, nullptr);
  // The handler is called directly below, and calling an empty std::function would throw.
  ASSERT_TRUE(view->onDragFinished);
  so().m_SendPacketList.clear();
  view->onDragFinished();
  EXPECT_TRUE(TermRequests().empty()) << "a list at rest asks for nothing";
  // The list is moved far beyond its 20 rows and the drag is then ended by hand. The counter was
  // 1, so the request is for page 2 of the week's ranking.
  view->MoveRelative({0, 4000, 0});
  view->onDragFinished();
  EXPECT_EQ(TermRequests(), (std::vector<std::pair<std::string, std::string>>{{"week", "2"}}));
}

}  // namespace
}  // namespace rankingtest
