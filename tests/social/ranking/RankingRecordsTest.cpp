// The record rankings: the type and duration buttons' requests, the rows an answer builds with
// their placeholders, units and medals, the own row, the boss fish list and the row clicks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Animation.h"
#include "social/ranking/RankingFixture.h"
#include "social/ranking/buttons/ClickRankList.h"

namespace rankingtest {
namespace {

class RankingRecords : public RankingTest {
 protected:
  void SetUp() override {
    RankingTest::SetUp();
    // Emptied before the scene opens, so no type left in the shared state reaches the first
    // requests and tests start with none chosen.
    so().SendRankType.clear();
    ASSERT_TRUE(Open());
    ASSERT_NE(RankingDataInfo::Find(), nullptr);
    // The own row takes its name and level from this first slot, not from CharacterInfoEx.
    // Clearing the slot leaves both labels blank, as a later test shows.
    auto& first = GameDataObject::GetInstance()->m_stCreateCharacterInfo[0];
    first.m_sCharacterID = "Tide";
    first.m_iLevel = 12;
  }
  // The four measures differ from one another, so a score label reveals which field it was read
  // from. No level is included, which is why the rows' level labels are expected to be blank.
  static json Row(const std::string& rank, const std::string& id) {
    return {{"rank", rank},    {"char_id", id}, {"height", "55"},
            {"weight", "3.5"}, {"cnt", "40"},   {"rarity", "900"}};
  }
  // By default my_rank is an empty object, so the key is present but holds neither a rank nor a
  // measure.
  void AnswerRecords(const std::vector<json>& rows, const json& mine = json::object()) {
    Answer("ranking_ok", {{"ranking", rows}, {"my_rank", mine}});
  }
  /// The "ranking" requests sent, as (type, fish_id, dur, page).
  static std::vector<std::vector<std::string>> RecordRequests() {
    // Requests with another id are left out, so an empty result means no record ranking was asked
    // for, not that the queue was empty.
    std::vector<std::vector<std::string>> asked;
    for (const auto& p : Sent()) {
      if (p["req_id"] == "ranking") asked.push_back({p["type"], p["fish_id"], p["dur"], p["page"]});
    }
    return asked;
  }
};

using Asked = std::vector<std::vector<std::string>>;

// A type button stores its type in SendRankType and starts again at "week". The Week and All
// buttons change the duration alone and reuse the stored type, which is blank until a type button
// has been clicked.
TEST_F(RankingRecords, TypeButtonsChooseTheRankingAndTheSwitchesRepeatIt) {
  Click(kRecord + "Button_Week", "ClickRankWeek");
  EXPECT_EQ(RecordRequests(), (Asked{{"", "", "week", "1"}})) << "no type chosen yet";
  Click(kRecord + "Button_All", "ClickRankAll");
  EXPECT_EQ(RecordRequests(), (Asked{{"", "", "all", "1"}}));
  Click(kRecord + "Button_Cnt", "RankingCnt");
  EXPECT_EQ(RecordRequests(), (Asked{{"cnt", "", "week", "1"}}));
  EXPECT_EQ(so().SendRankType, "cnt");
  EXPECT_EQ(so().SendScene, eScene::SCENE_RANKING_INFO);
  // Called on the spot, while the queue still holds the count request; the next click empties it.
  const auto keys = [] {
    std::vector<std::string> k;
    const auto sent = Sent();
    for (const auto& [key, value] : sent[0].items()) k.push_back(key);
    return k;
  }();
  EXPECT_EQ(keys,
            (std::vector<std::string>{"category", "req_id", "char_id", "type", "fish_id", "dur", "page"}));
  Click(kRecord + "Button_Rarity", "RankingRarity");
  EXPECT_EQ(RecordRequests(), (Asked{{"rarity", "", "week", "1"}}));
  Click(kRecord + "Button_All", "ClickRankAll");
  EXPECT_EQ(RecordRequests(), (Asked{{"rarity", "", "all", "1"}}));
  // The height ranking needs a fish first, so this button asks for the boss list and sends no
  // ranking request.
  Click(kRecord + "Button_Height", "RankingHightFish");
  EXPECT_EQ(SentIds(), (std::vector<std::string>{"stage_boss_fish"}));
  const auto boss = Sent()[0];
  EXPECT_EQ(boss.size(), 2u) << "the envelope only";
  // Still the previous type: "height" is stored when a fish is clicked, not by this button.
  EXPECT_EQ(so().SendRankType, "rarity");
}

TEST_F(RankingRecords, TheBossListLeavesOneFishOutAndAFishAsksForItsSizeRanking) {
  Answer("stage_boss_fish_ok", {{"boss_fish_list",
                                 {{{"stage_nm", "stage_001"}, {"target_fish", "1004"}},
                                  {{"stage_nm", "stage_002"}, {"target_fish", "164"}},
                                  {{"stage_nm", "stage_002"}, {"target_fish", "1007"}},
                                  {{"stage_nm", "stage_002"}, {"target_fish", "99999"}}}}});
  // The list is sent with four fish and 164 is left out. Rows are named after the fish id, which
  // is what the paths below depend on.
  EXPECT_EQ(Rows(kFishGrid), (std::vector<std::string>{"1004", "1007", "99999"}));
  EXPECT_TRUE(ShownSelf(kStage + "/fishList"));
  EXPECT_FALSE(ShownSelf(kStage + "/Rank"));
  EXPECT_EQ(Text(kFishGrid + "/1004/LabelUserName"), "Quiet Lake");
  EXPECT_EQ(Text(kFishGrid + "/1004/LabelUserScore"), "Deep Cod");
  // With at(0) a missing model ends the test with an exception instead of reading past the end of
  // the list.
  engine::GameObject* model = At(kFishGrid + "/1004/FishPosition")->children().at(0);
  auto* animation = model->GetComponent<engine::Animation>();
  ASSERT_NE(animation, nullptr);
  EXPECT_EQ(animation->cullingType, engine::AnimationCulling::AlwaysAnimate);
  EXPECT_TRUE(At(kFishGrid + "/99999/FishPosition")->children().empty())
      << "a fish without a record has no model";
  // The id 99999 is not in the content, yet its row is built, with a blank name and no model.
  EXPECT_EQ(Text(kFishGrid + "/99999/LabelUserScore"), "");

  // The click supplies both the type and the fish id, and both are remembered for the duration
  // switch that follows.
  Click(kFishGrid + "/1007", "ClickFishList");
  EXPECT_EQ(RecordRequests(), (Asked{{"height", "1007", "week", "1"}}));
  EXPECT_EQ(so().SendRankType, "height");
  Click(kRecord + "Button_All", "ClickRankAll");
  EXPECT_EQ(RecordRequests(), (Asked{{"height", "1007", "all", "1"}})) << "the switch keeps the chosen fish";
}

TEST_F(RankingRecords, ShortListsAreFilledToThreeRowsAndLongOnesShownWhole) {
  so().SendRankType = "cnt";
  // The counts 0, 2 and 4 must give 3, 3 and 4 rows. They also show that an answer replaces the
  // rows before it, since adding them up would give more.
  for (std::size_t n : {0u, 2u, 4u}) {
    SCOPED_TRACE(n);
    std::vector<json> rows;
    for (std::size_t i = 1; i <= n; ++i) rows.push_back(Row(std::to_string(i), "p" + std::to_string(i)));
    AnswerRecords(rows);
    const std::vector<std::string> names = Rows(kRecordGrid);
    ASSERT_EQ(names.size(), std::max<std::size_t>(n, 3));
    for (std::size_t i = 0; i < names.size(); ++i) {
      // Fetched by position, because placeholder rows share one name and a path could not tell
      // them apart.
      engine::GameObject* row = RowAt(kRecordGrid, i);
      const std::string path = kRecordGrid + "/" + names[i];
      if (i < n) {
        EXPECT_EQ(names[i], "p" + std::to_string(i + 1));
        EXPECT_EQ(row->Child("LabelUserScore")->GetComponent<engine::UILabel>()->text, "40");
      } else {
        // A placeholder shows "--" as its score and hides the medal, so it cannot be mistaken for
        // a player with a blank value.
        EXPECT_EQ(names[i], RankingDataInfo::kNoRank);
        EXPECT_EQ(row->Child("LabelUserScore")->GetComponent<engine::UILabel>()->text, "--");
        EXPECT_EQ(row->Child("LabelLVFix")->GetComponent<engine::UILabel>()->text, "");
        EXPECT_EQ(row->Child("LabelRank")->GetComponent<engine::UILabel>()->text, "");
        EXPECT_FALSE(row->Child("Sprite (txt_mine)")->activeSelf());
      }
      // The unit is set on placeholders as well, so it is checked outside the branch.
      EXPECT_EQ(row->Child("LabelUserScore2")->GetComponent<engine::UILabel>()->text, "마리");
      EXPECT_EQ(row->Child("LabelLV")->GetComponent<engine::UILabel>()->text, "")
          << "the answer has no level";
    }
  }
  EXPECT_TRUE(ShownSelf(kStage + "/Rank"));
  EXPECT_FALSE(ShownSelf(kStage + "/fishList"));
}

TEST_F(RankingRecords, TheScoreAndUnitFollowTheTypeAndTheTopThreeShowMedals) {
  struct Case {
    const char* type;
    const char* score;
    const char* unit;
  };
  const Case cases[] = {{"height", "3.5", "Cm"}, {"cnt", "40", "마리"}, {"rarity", "900", "점"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    so().SendRankType = c.type;
    // Five ranks cover the three outcomes: 1 to 3 get a medal and no text, 4 gets its number, and
    // a blank rank gets "-". The own record leaves cnt blank to reach the "--" fallback.
    AnswerRecords({Row("1", "a"), Row("2", "b"), Row("3", "c"), Row("4", "d"), Row("", "e")},
                  {{"rank", "2"}, {"height", "50"}, {"weight", "2.5"}, {"cnt", ""}, {"rarity", "10"}});
    // Rows are named after the character id, so these ids serve as path parts.
    for (const char* id : {"a", "b", "c", "d", "e"}) {
      const std::string row = kRecordGrid + "/" + id;
      EXPECT_EQ(Text(row + "/LabelUserScore"), c.score);
      EXPECT_EQ(Text(row + "/LabelUserScore2"), c.unit);
    }
    for (int i = 1; i <= 3; ++i) {
      // Turns the rank into the row's letter: 1 gives "a", 2 gives "b" and 3 gives "c".
      const std::string row = kRecordGrid + "/" + std::string(1, static_cast<char>('a' + i - 1));
      EXPECT_EQ(Text(row + "/LabelRank"), "");
      EXPECT_TRUE(ShownSelf(row + "/Sprite (txt_mine)"));
      EXPECT_EQ(Sprite(row + "/Sprite (txt_mine)"), "Rank_medal_" + std::to_string(i));
    }
    EXPECT_EQ(Text(kRecordGrid + "/d/LabelRank"), "4");
    EXPECT_FALSE(ShownSelf(kRecordGrid + "/d/Sprite (txt_mine)"));
    EXPECT_EQ(Text(kRecordGrid + "/e/LabelRank"), "-");
    // The own row: a medal for rank 2, the type's own value or "--".
    EXPECT_EQ(Text(kMyRow + "/LabelMyRank"), "");
    EXPECT_EQ(Sprite(kMyRow + "/Sprite (txt_mine)"), "Rank_medal_2");
    const std::string mine = std::string(c.type) == "height" ? "2.5"
                             : std::string(c.type) == "cnt"  ? "--"
                                                             : "10";
    EXPECT_EQ(Text(kMyRow + "/LabelUserScore"), mine);
    EXPECT_EQ(Text(kMyRow + "/LabelUserScore2"), c.unit);
    EXPECT_EQ(Text(kMyRow + "/LabelUserName"), "Tide");
    EXPECT_EQ(Text(kMyRow + "/LabelLV"), "12");
  }
  // Rank 9 is past the medals and is shown as a plain number, where the previous-week list would
  // write "9th".
  AnswerRecords({}, {{"rank", "9"}});
  EXPECT_EQ(Text(kMyRow + "/LabelMyRank"), "9") << "the own record rank has no suffix";
  AnswerRecords({}, {{"rank", ""}});
  EXPECT_EQ(Text(kMyRow + "/LabelMyRank"), "-");
  // Earlier answers showed a medal for rank 2 in this same row, so the sprite has to be hidden
  // again and not just left alone.
  EXPECT_FALSE(ShownSelf(kMyRow + "/Sprite (txt_mine)"));
}

TEST_F(RankingRecords, WithoutACreatedCharacterTheOwnRowKeepsNoName) {
  // Clears what SetUp filled in. The answer must still be taken, with the score shown and the name
  // and level left blank.
  GameDataObject::GetInstance()->m_stCreateCharacterInfo[0] = {};
  so().SendRankType = "cnt";
  AnswerRecords({Row("1", "a")}, {{"rank", "4"}, {"cnt", "3"}});
  EXPECT_EQ(Text(kMyRow + "/LabelUserName"), "");
  EXPECT_EQ(Text(kMyRow + "/LabelLV"), "");
  EXPECT_EQ(Text(kMyRow + "/LabelUserScore"), "3");
}

TEST_F(RankingRecords, AnAnswerForAnotherScreenBuildsNothing) {
  so().SendRankType = "cnt";
  // The id and the body are valid and the screen alone is wrong. The stored list is checked too,
  // so the answer must be refused before it is kept, not just before it is drawn.
  Answer("ranking_ok", {{"ranking", {Row("1", "a")}}}, eScene::SCENE_FRIEND_INFO);
  EXPECT_TRUE(Rows(kRecordGrid).empty());
  EXPECT_TRUE(Records().m_RankingList.empty());
}

TEST_F(RankingRecords, TheLevelBadgeFollowsTheLevel) {
  so().SendRankType = "height";
  const std::string panel = "Background_btn/Camera/Panel_userdata";
  // 9 and 10 lie on both sides of the change from one digit to two: one sprite serves the first,
  // two sprites the second.
  for (const char* level : {"9", "10"}) {
    SCOPED_TRACE(level);
    // The badge reads this level, while the own row's slot stays at 12; were the slot used, the
    // case for 9 would fail. The answer sent next is what redraws the badge.
    CharacterInfoEx::Find()->lvl = level;
    AnswerRecords({});
    const bool single = std::string(level) == "9";
    EXPECT_EQ(ShownSelf(panel + "/Sprite (Lv.1)"), single);
    EXPECT_EQ(ShownSelf(panel + "/Sprite (Lv.10_1)"), !single);
    EXPECT_EQ(ShownSelf(panel + "/Sprite (Lv.10_2)"), !single);
    EXPECT_TRUE(ShownSelf(panel + "/Sprite (main_bg_levelspace)"));
  }
}

TEST_F(RankingRecords, TwoClicksOnARowShowThePlayerThenOpenTheProfile) {
  so().SendRankType = "cnt";
  AnswerRecords({Row("1", "Mika"), Row("2", "Ren")});
  // Gives the player asked about and the screen the request is tagged with. A packet without a
  // screen reads as SCENE_DEFAULT, so a comparison fails cleanly instead of throwing.
  const auto targets = [] {
    std::vector<std::pair<std::string, eScene>> asked;
    for (const PacketData& p : so().m_SendPacketList) {
      if (p.m_ReqID == "target_info")
        asked.emplace_back(nlohmann::json::parse(p.m_PackData)["target_id"],
                           p.m_Scene.value_or(eScene::SCENE_DEFAULT));
    }
    return asked;
  };
  using Targets = std::vector<std::pair<std::string, eScene>>;
  Click(kRecordGrid + "/Mika", "ClickRankList");
  EXPECT_EQ(targets(), (Targets{{"Mika", eScene::SCENE_RANKING_INFO}}));
  EXPECT_EQ(so().SelectFriend, "Mika");
  // Clicking Ren in between neither counts as Mika's second click nor resets Mika's first.
  Click(kRecordGrid + "/Ren", "ClickRankList");
  EXPECT_EQ(targets(), (Targets{{"Ren", eScene::SCENE_RANKING_INFO}})) << "each row counts its own clicks";
  // Emptied so that the scene name checked below must come from Mika's second click.
  so().NextScene.clear();
  Click(kRecordGrid + "/Mika", "ClickRankList");
  // Both clicks ask for the same player; the screen tag tells the profile request from the first
  // one. The second click also records whom to visit and the scene to come back to.
  EXPECT_EQ(targets(), (Targets{{"Mika", eScene::SCENE_RANKING_CHAR}}));
  EXPECT_EQ(so().g_VisiteFriendCharID, "Mika");
  EXPECT_EQ(so().m_BeforScene, "Scene_Ranking");
  EXPECT_EQ(so().NextScene, "Scene_Frdinfo");
  // After two clicks the count reads 1, so it is not a running total of clicks.
  EXPECT_EQ(At(kRecordGrid + "/Mika")->GetComponent<ClickRankList>()->m_ClickCnt, 1);
}

TEST_F(RankingRecords, PlaceholderRowsIgnoreClicks) {
  so().SendRankType = "cnt";
  // With no rows in the answer the grid holds three placeholders, and the first of them is
  // clicked.
  AnswerRecords({});
  // Clicked twice because on a real row the second click is the one that opens the profile.
  for (int i = 0; i < 2; ++i) {
    Click(RowAt(kRecordGrid, 0), "ClickRankList");
    EXPECT_TRUE(so().m_SendPacketList.empty());
  }
  EXPECT_TRUE(so().NextScene.empty() || so().NextScene != "Scene_Frdinfo");
}

}  // namespace
}  // namespace rankingtest
