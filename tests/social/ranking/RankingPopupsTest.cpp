// The two ranking popups: the previous week's final standings in the ranking scene, and the event
// aquarium's ranking with its prizes and the previous event term's reward.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/globalfunc/GlobalFunc.h"
#include "platform/Log.h"
#include "platform/Threads.h"
#include "social/ranking/RankingFixture.h"
#include "social/ranking/event/AquaEventRanking.h"
#include "social/ranking/prev/ClickBeforRanking.h"
#include "support/SceneSteps.h"

namespace rankingtest {
namespace {

// All values are strings, numbers included. The level is fixed at 7, which the row checks rely on.
json Row(const std::string& rank, const std::string& id, const std::string& points) {
  return {{"rank", rank}, {"char_id", id}, {"char_lvl", "7"}, {"rank_point", points}, {"friend_flag", "F"}};
}
// Builds the body shared by the previous-week and event answers. An empty myRank stands for a
// player without a rank, and empty rows become an empty array, not a missing key.
json Standings(const std::vector<json>& rows, const std::string& myRank, const std::string& myPoints) {
  return {{"ranking", rows}, {"my_rank", {{"rank", myRank}, {"rank_point", myPoints}}}};
}
// The grade picks the frame of the prize row, while the type and the id together settle its icon
// and text.
json Prize(const std::string& type, const std::string& id, const std::string& qty, const std::string& grade) {
  return {{"reward_type", type}, {"reward_id", id}, {"reward_qty", qty}, {"reward_grade", grade}};
}

// The text of the label `child` of `row`.
std::string TextOf(engine::GameObject* row, const char* child) {
  // The marker text keeps a missing label apart from a blank one, which matters because several
  // tests expect "".
  engine::GameObject* obj = row ? row->Child(child) : nullptr;
  auto* label = obj ? obj->GetComponent<engine::UILabel>() : nullptr;
  return label ? label->text : "<no label>";
}
engine::UISprite* SpriteOf(engine::GameObject* row, const char* child) {
  engine::GameObject* obj = row ? row->Child(child) : nullptr;
  return obj ? obj->GetComponent<engine::UISprite>() : nullptr;
}
bool ShownChild(engine::GameObject* row, const char* child) {
  // Reads the child's own active flag, not that of its parents, so it works while the popup around
  // it is closed. A missing child counts as hidden.
  engine::GameObject* obj = row ? row->Child(child) : nullptr;
  return obj && obj->activeSelf();
}

class PrevTerm : public RankingTest {
 protected:
  void SetUp() override {
    RankingTest::SetUp();
    ASSERT_TRUE(Open());
  }
};

TEST_F(PrevTerm, TheButtonAsksForTheFirstPageOfTheWeekAndLeavesTheAskingScreen) {
  // Set to an unrelated screen first, so the check after the click can show that this request
  // leaves SendScene untouched.
  so().SendScene = eScene::SCENE_MAIL_BOX;
  Click(kBeforButton, "ClickBeforRanking");
  const auto sent = Sent();
  ASSERT_EQ(SentIds(), (std::vector<std::string>{"ranking_prev"}));
  // The order of the keys is part of the check, so the names are collected as they stand in the
  // packet.
  std::vector<std::string> keys;
  for (const auto& [key, value] : sent[0].items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"category", "req_id", "char_id", "term", "page"}));
  EXPECT_EQ(sent[0]["char_id"], "c1");
  EXPECT_EQ(sent[0]["term"], "week");
  EXPECT_EQ(sent[0]["page"], "1");
  EXPECT_EQ(so().SendScene, eScene::SCENE_MAIL_BOX);
  EXPECT_FALSE(ShownSelf(kBeforPopup)) << "the popup waits for the answer";
}

TEST_F(PrevTerm, TheAnswerBuildsTheRowsAndOpensThePopupWithTheOwnRow) {
  // Whatever screen asked last.
  Answer("ranking_prev_ok",
         Standings({Row("2", "Mika", "12345"), Row("4", "Ren", "1000"), Row("1", "Kai", "")}, "4", "12345"),
         eScene::SCENE_FRIEND_INFO);
  ASSERT_TRUE(ShownSelf(kBeforPopup));
  // The rows keep the order of the answer, here ranks 2, 4 and 1; nothing sorts them by rank.
  ASSERT_EQ(Rows(kBeforGrid).size(), 3u);
  struct Case {
    const char* rank;
    const char* name;
    const char* points;
    const char* medal;  // nullptr: hidden, its sprite cleared
  };
  // Rank 2 becomes "2th" and rank 1 "1th", since the suffix is the same for all ranks. Ranks 1 and
  // 2 get the medal of their number, rank 4 gets none, and Kai's blank points stay blank.
  const Case cases[] = {{"2th", "Mika", "12345", "Rank_medal_2"},
                        {"4th", "Ren", "1000", nullptr},
                        {"1th", "Kai", "", "Rank_medal_1"}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const Case& c = cases[i];
    engine::GameObject* row = RowAt(kBeforGrid, i);
    EXPECT_EQ(TextOf(row, "LabelRank"), c.rank);
    EXPECT_EQ(TextOf(row, "LabelUserName"), c.name);
    EXPECT_EQ(TextOf(row, "LabelUserScore"), c.points) << "points as received";
    EXPECT_EQ(TextOf(row, "LabelLV"), "7");
    EXPECT_EQ(ShownChild(row, "Sprite (txt_mine)"), c.medal != nullptr);
    ASSERT_NE(SpriteOf(row, "Sprite (txt_mine)"), nullptr);
    // A row without a medal must have its sprite name emptied as well as being hidden, so the name
    // is compared in both cases.
    EXPECT_EQ(SpriteOf(row, "Sprite (txt_mine)")->spriteName, c.medal ? c.medal : "");
  }
  EXPECT_EQ(Text(kBeforMine + "/LabelMyRank"), "4") << "the own rank carries no suffix";
  EXPECT_FALSE(ShownSelf(kBeforMine + "/Sprite (txt_mine)"));
  EXPECT_EQ(Text(kBeforMine + "/LabelUserScore"), "12345");
  EXPECT_EQ(Text(kBeforMine + "/LabelUserName"), "Tide");
  EXPECT_EQ(Text(kBeforMine + "/LabelLV"), "12");
}

TEST_F(PrevTerm, AnEmptyListStillOpensThePopupWithTheOwnRow) {
  struct Case {
    const char* rank;
    const char* points;
    const char* shownRank;
    const char* shownPoints;
    bool medal;
  };
  // Without a rank the own row falls back to "-" and "0" and hides the medal. With rank 3 it shows
  // "3", "900" and the medal, even though the list itself is empty.
  const Case cases[] = {{"", "", "-", "0", false}, {"3", "900", "3", "900", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    // The scene is loaded again for each case, so the popup starts closed and its opening is due
    // to this answer.
    ASSERT_TRUE(Open());
    Answer("ranking_prev_ok", Standings({}, c.rank, c.points));
    EXPECT_TRUE(ShownSelf(kBeforPopup));
    EXPECT_TRUE(Rows(kBeforGrid).empty());
    EXPECT_EQ(Text(kBeforMine + "/LabelMyRank"), c.shownRank);
    EXPECT_EQ(Text(kBeforMine + "/LabelUserScore"), c.shownPoints);
    EXPECT_EQ(ShownSelf(kBeforMine + "/Sprite (txt_mine)"), c.medal);
    EXPECT_EQ(Text(kBeforMine + "/LabelUserName"), "Tide");
  }
}

TEST_F(PrevTerm, ANewAnswerReplacesTheRowsAndOneAfterTheSceneIsLeftIsDropped) {
  // Two rows followed by one: if the second answer added to the first, three would be left. The
  // test expects just "c", both in the grid and in the stored list.
  Answer("ranking_prev_ok", Standings({Row("1", "a", "1"), Row("2", "b", "2")}, "", ""));
  Answer("ranking_prev_ok", Standings({Row("5", "c", "3")}, "", ""));
  Step();
  ASSERT_EQ(Rows(kBeforGrid).size(), 1u);
  EXPECT_EQ(TextOf(RowAt(kBeforGrid, 0), "LabelUserName"), "c");
  ASSERT_EQ(ClickBeforRanking::Find()->m_BeforRankList.size(), 1u);

  ASSERT_TRUE(testenv::LoadSceneAndStart("Scene_Mailbox"));
  engine::ThreadPool::Shared().WaitIdle();  // the scene's own requests fail to connect first
  // Capturing starts once the background requests are done, so their connection errors are not
  // counted. What remains would come from the late answer.
  engine::LogCapture log;
  Answer("ranking_prev_ok", Standings({Row("1", "a", "1")}, "1", "1"));
  // Being dropped also means being silent: the handler must cope with the popup's scene being gone
  // without logging a warning or an error.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
}

class EventRanking : public RankingTest {
 protected:
  void SetUp() override {
    RankingTest::SetUp();
    ASSERT_TRUE(OpenEventAquarium());
    ASSERT_NE(AquaEventRanking::Find(), nullptr);
  }
  // Tags the answer with the event ranking's screen. The ranking scene handles answers too, and
  // the tag is what tells the two apart.
  void AnswerEvent(const std::string& resId, const json& body) {
    Answer(resId, body, eScene::SCENE_EVENT_AQUA_RANKING);
  }
  void AnswerPrizes(const json& bands) { AnswerEvent("ranking_curr_prize_ok", {{"prize_list", bands}}); }
  // Answers under whatever screen asked last, because the reward request keeps SendScene as it
  // was. The handler therefore relies on the g_EventAquaRanking flag, not on a screen of its own.
  void AnswerPrevReward(const std::string& currYn) {
    Answer("ranking_prev_reward_ok", {{"curr_yn", currYn}}, so().SendScene);
  }
  // The button and the "no reward" mark are two separate objects, so tests check both to see that
  // one replaces the other.
  static bool RewardShown() { return ShownSelf(kEventWindow + "/Button_Reward"); }
  static bool NoRewardShown() { return ShownSelf(kEventWindow + "/Reward_False"); }
};

TEST_F(EventRanking, TheButtonOpensThePopupAndAsksForTheEventTermThenMarksThatItWaits) {
  // ClickAsPlayer is used here in place of the fixture's Click, so the debounce wait and the
  // emptying of the queue are done by hand.
  engine::Runtime::Get().StepSeconds(1);
  so().m_SendPacketList.clear();
  testenv::ClickAsPlayer(kEventButton);
  EXPECT_TRUE(ShownSelf(kEventPopup));
  EXPECT_TRUE(so().g_EventAquaRanking);
  std::vector<nlohmann::ordered_json> sent;
  std::vector<std::optional<eScene>> scenes;
  for (const PacketData& p : so().m_SendPacketList) {
    // Searching from position 0 makes this a prefix test. It keeps the three ranking requests and
    // skips others that may be queued beside them.
    if (p.m_ReqID.rfind("ranking", 0) != 0) continue;
    sent.push_back(nlohmann::ordered_json::parse(p.m_PackData));
    // Kept in step with sent, so the same index gives a request's body and its screen.
    scenes.push_back(p.m_Scene);
  }
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0]["req_id"], "ranking_curr");
  EXPECT_EQ(sent[0]["page"], "1");
  EXPECT_EQ(sent[1]["req_id"], "ranking_curr_prize");
  EXPECT_EQ(sent[2]["req_id"], "ranking_prev_reward");
  for (const auto& p : sent) EXPECT_EQ(p["term"], "event_aqua");
  EXPECT_EQ(scenes[0], eScene::SCENE_EVENT_AQUA_RANKING);
  EXPECT_EQ(scenes[1], eScene::SCENE_EVENT_AQUA_RANKING);
  EXPECT_EQ(so().SendScene, eScene::SCENE_EVENT_AQUA_RANKING) << "the reward request keeps the asking screen";
}

TEST_F(EventRanking, RowsCarryTheSuffixAndThePointsAsReceived) {
  AnswerEvent(
      "ranking_curr_ok",
      Standings({Row("1", "Mika", "1000"), Row("2", "Ren", ""), Row("3", "Kai", "1234567")}, "2", "1000"));
  ASSERT_EQ(Rows(kEventGrid).size(), 3u);
  // Ren's blank points must come out as "", not as "0". The "0" fallback belongs to the own row
  // when it has no rank.
  const char* points[] = {"1000", "", "1234567"};
  const char* names[] = {"Mika", "Ren", "Kai"};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    engine::GameObject* row = RowAt(kEventGrid, i);
    EXPECT_EQ(TextOf(row, "LabelRank"), std::to_string(i + 1) + "th");
    EXPECT_EQ(TextOf(row, "LabelUserScore"), points[i]);
    EXPECT_EQ(TextOf(row, "LabelUserName"), names[i]);
    EXPECT_EQ(TextOf(row, "LabelLV"), "7");
  }
  EXPECT_EQ(Text(kEventMine + "/LabelMyRank"), "2");
  EXPECT_EQ(Text(kEventMine + "/LabelUserScore"), "1000");
  EXPECT_EQ(Text(kEventMine + "/LabelUserName"), "Tide");
  EXPECT_EQ(Text(kEventMine + "/LabelLV"), "12");

  // The own points are sent as 700 with a blank rank on purpose: the missing rank decides, so the
  // row shows "-" and "0".
  AnswerEvent("ranking_curr_ok", Standings({Row("9", "Sora", "5")}, "", "700"));
  EXPECT_EQ(Rows(kEventGrid).size(), 1u) << "an answer replaces the rows";
  EXPECT_EQ(Text(kEventMine + "/LabelMyRank"), "-");
  EXPECT_EQ(Text(kEventMine + "/LabelUserScore"), "0") << "no rank: no points, whatever the answer carries";
}

TEST_F(EventRanking, EachPrizeIsARowWithItsBandTextIconAndFrame) {
  // The bands are flattened into one row per prize: two for rank 1, none for rank 2 and four for
  // the last band, which makes six.
  AnswerPrizes(json::array(
      {{{"rank", "1"}, {"reward", {Prize("gold", "", "1000", "0"), Prize("cash", "", "50", "1")}}},
       {{"rank", "2"}, {"reward", json::array()}},
       {{"rank", "4\\n10"},
        {"reward",
         {Prize("item", "A0999_0_rod_1", "1", "2"), Prize("supply", "B1000_1_Fishinggut_1", "30", "3"),
          Prize("coupon", "coupon_gold", "2", "0"), Prize("", "x", "1", "9")}}}}));
  const auto& list = AquaEventRanking::Find()->m_CurrRewardItemList;
  ASSERT_EQ(list.size(), 6u) << "a band without rewards adds nothing";
  // In this literal the band holds a backslash and the letter n, not a line break. The stored
  // entry keeps those two characters; the label turns them into a real break and adds the suffix,
  // giving "4", a new line and "10th".
  EXPECT_EQ(list[2].m_Rank, "4\\n10") << "the band is kept as received";
  ASSERT_EQ(Rows(kEventPrizes).size(), 6u);
  struct Case {
    const char* band;
    std::string label;
    const char* icon;  // the one icon child shown, nullptr: none
    const char* iconSprite;
    const char* frame;
  };
  // Gold and cash show the amount before the word, a rod shows its name alone and a line adds "X
  // 30". Grades 0, 1, 2 and 3 give the normal, legend, rare and unique frames, and 9 gives the
  // empty one. The last two labels are looked up at run time, so the test does not fix their
  // wording.
  const Case cases[] = {
      {"1th", "1000  Gold", "ItemCoupon", "itemicon_gold", "itembox_normal"},
      {"1th", "50  Cash", "ItemCoupon", "itemicon_cash", "itembox_legend"},
      {"4\n10th", "Carbon Rod", "ItemRod", nullptr, "itembox_rare"},
      {"4\n10th", "Cotton Line X 30", "ItemFishinggut", nullptr, "itembox_unique"},
      {"4\n10th", GlobalFunc::GetItemNameByItemID("coupon_gold"), nullptr, nullptr, "itembox_normal"},
      {"4\n10th", GlobalFunc::GetItemNameByItemID("x"), nullptr, nullptr, "itembox_empty"},
  };
  // ItemBait belongs to none of the cases, so it must stay hidden in all six rows.
  const char* icons[] = {"ItemCoupon", "ItemRod", "ItemFishinggut", "ItemBait"};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const Case& c = cases[i];
    engine::GameObject* row = RowAt(kEventPrizes, i);
    EXPECT_EQ(TextOf(row, "Label_Ranking"), c.band);
    EXPECT_EQ(TextOf(row, "Label"), c.label);
    // Goes through all four icons, so a leftover icon shown beside the right one fails too.
    for (const char* icon : icons)
      EXPECT_EQ(ShownChild(row, icon), c.icon && std::string(icon) == c.icon) << icon;
    // For the rod and the line it is enough that the right icon child is shown; the sprite name is
    // compared for gold and cash.
    if (c.iconSprite) {
      EXPECT_EQ(SpriteOf(row, c.icon)->spriteName, c.iconSprite);
    }
    EXPECT_TRUE(ShownChild(row, "Sprite (itembox_normal)"));
    EXPECT_EQ(SpriteOf(row, "Sprite (itembox_normal)")->spriteName, c.frame);
  }
}

TEST_F(EventRanking, ThePreviousRewardShowsItsButtonOrItsMarkAndEndsTheWait) {
  struct Case {
    const char* currYn;
    bool reward;
  };
  // Just "Y" brings up the button. A blank value is treated like "N".
  for (const Case& c : {Case{"Y", true}, Case{"N", false}, Case{"", false}}) {
    SCOPED_TRACE(c.currYn);
    // Raised again for each case because the answer lowers it, and an answer that finds it lowered
    // is ignored.
    so().g_EventAquaRanking = true;
    AnswerPrevReward(c.currYn);
    EXPECT_EQ(RewardShown(), c.reward);
    EXPECT_EQ(NoRewardShown(), !c.reward);
    EXPECT_FALSE(so().g_EventAquaRanking);
  }
  // Not waiting (the ranking scene's own answer): nothing changes.
  AnswerPrevReward("Y");
  // The loop ended with the blank case, so the mark was showing. A "Y" that was wrongly accepted
  // would have swapped it for the button.
  EXPECT_FALSE(RewardShown());
  EXPECT_TRUE(NoRewardShown());
}

TEST_F(EventRanking, AnswersAfterTheAquariumIsLeftAreDropped) {
  ASSERT_TRUE(Open());                      // the ranking scene: no event popup in it
  engine::ThreadPool::Shared().WaitIdle();  // the scene's own requests fail to connect first
  engine::LogCapture log;
  // Carries the same kind of body the ranking scene could show, but with the event's screen, so
  // its term and reward grids must stay empty.
  AnswerEvent("ranking_curr_ok", Standings({Row("1", "a", "1")}, "1", "1"));
  AnswerPrizes(json::array({{{"rank", "1"}, {"reward", {Prize("gold", "", "1", "0")}}}}));
  EXPECT_TRUE(Rows(kTermGrid).empty()) << "the event answer is not the ranking scene's";
  EXPECT_TRUE(Rows(kRewardGrid).empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace rankingtest
