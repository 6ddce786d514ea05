// The stage screen's raid reward list.
#include <gtest/gtest.h>

#include "RaidFixture.h"
#include "core/globalfunc/GlobalFunc.h"
#include "data/CConvertKorean.h"
#include "platform/UILayout.h"
#include "platform/UIScrollView.h"
#include "progress/raid/RaidPackets.h"

namespace raidtest {
namespace {

const std::string kList = "UI Root (2DStageSelect)/Camera/Anchor_Raid/Raid_Item_List";
const std::string kStageGrid = kList + "/UIPanel (Clipped View)/UIGrid";

// Every reward has the same id and quantity, so the tests tell rows apart by their level. A null
// `parts` leaves the key out altogether, which is a different input from a part of "0".
json Reward(const std::string& type, const std::string& grade, const std::string& level, const json& parts) {
  json r = {{"reward_type", type},
            {"reward_id", "bait_004"},
            {"reward_qty", "1"},
            {"req_lvl", level},
            {"item_grade", grade}};
  if (!parts.is_null()) r["parts"] = parts;
  return r;
}

// The list is switched on by hand after the stage scene has started, and the queue is then cleared
// so that requests sent by the start do not count. Rewards() stands for the server's answer, and
// the rows it builds are read back by path.
class RaidRewardList : public RaidTest {
 protected:
  void SetUp() override {
    RaidTest::SetUp();
    ASSERT_TRUE(testenv::LoadSceneAndStart("Scene_stage"));
    At(kList)->SetActive(true);
    so().m_SendPacketList.clear();
  }
  void Rewards(const std::vector<json>& list) { Answer("raid_reward_list_ok", {{"reward_list", list}}); }
  // A row's name is its index, so Row(2, "SpriteGrade") ends in "/UIGrid/2/SpriteGrade".
  static std::string Row(size_t i, const char* child) {
    return kStageGrid + "/" + std::to_string(i) + "/" + child;
  }
};

TEST_F(RaidRewardList, TheRequestNamesTheRaidFish) {
  RaidPackets::SendRaidRewardList("1001");
  EXPECT_EQ(SentTexts(),
            std::vector<std::string>{
                R"({"category":"Fnd","req_id":"raid_reward_list","char_id":"c1","fish_id":"1001"})"});
}

// The order is items before supplies, then legend before normal grade, then the higher level
// first. The levels arrive as 10, 30, 5, 20 and come out as 20, 5, 30, 10: the supply goes last
// although its grade is legend, and level 30 stands behind level 5 because its grade is normal.
TEST_F(RaidRewardList, RowsAreNamedByTheirPlaceInRewardOrder) {
  Rewards({Reward("supply", "1", "10", "9"), Reward("item", "0", "30", "10"), Reward("item", "1", "5", "0"),
           Reward("item", "1", "20", nullptr)});
  EXPECT_EQ(Rows(kStageGrid), (std::vector<std::string>{"0", "1", "2", "3"}));
  EXPECT_EQ(Text(Row(0, "LabelNowLv")), "20");
  EXPECT_EQ(Text(Row(1, "LabelNowLv")), "5");
  EXPECT_EQ(Text(Row(2, "LabelNowLv")), "30");
  EXPECT_EQ(Text(Row(3, "LabelNowLv")), "10");
  EXPECT_EQ(Sprite(Row(1, "Sprite (itembox_normal)")), "itembox_legend");
  EXPECT_EQ(Sprite(Row(1, "SpriteGrade")), "grade_legend");
  EXPECT_EQ(Sprite(Row(2, "Sprite (itembox_normal)")), "itembox_normal");
  EXPECT_EQ(Sprite(Row(2, "SpriteGrade")), "grade_normal");
  EXPECT_EQ(Text(Row(1, "LabelItemName")), GlobalFunc::GetItemNameByItemID("bait_004"));
  EXPECT_EQ(Text(Row(1, "LabelParts")), CConvertKorean::GetText("48"));
  EXPECT_EQ(Text(Row(2, "LabelParts")), CConvertKorean::GetText("23")) << "part 10";
  EXPECT_EQ(Text(Row(3, "LabelParts")), CConvertKorean::GetText("58")) << "part 9";
  EXPECT_TRUE(ShownSelf(Row(0, "LabelParts"))) << "shown without a part too";
  EXPECT_EQ(Text(Row(0, "LabelParts")), "-");
}

// The grid lays its rows out in child order, so rows "10" and up stay after "9".
TEST_F(RaidRewardList, TwelveRowsAreLaidOutInTheSortedOrder) {
  std::vector<json> list;
  // Sent lowest level first, so the sorted order is the exact reverse: place i holds level 12 - i.
  for (int level = 1; level <= 12; ++level) list.push_back(Reward("item", "0", std::to_string(level), "0"));
  Rewards(list);
  std::vector<std::string> laidOut;
  // Reads the grid's own child list instead of looking rows up by name, since a lookup would find
  // row "10" wherever it was laid out. Sorted as text, "10" and "11" would come right after "1".
  for (engine::GameObject* row : At(kStageGrid)->GetComponent<engine::UIGrid>()->GetChildList())
    laidOut.push_back(row->name() + ":" + row->Child("LabelNowLv")->GetComponent<engine::UILabel>()->text);
  EXPECT_EQ(laidOut, (std::vector<std::string>{"0:12", "1:11", "2:10", "3:9", "4:8", "5:7", "6:6", "7:5",
                                               "8:4", "9:3", "10:2", "11:1"}));
}

// Grade "8" has no mark of its own and falls back to the normal one. Part "11" is the first value
// past the known parts.
TEST_F(RaidRewardList, GradeMarksAndPartNamesByValue) {
  const std::vector<std::pair<std::string, std::string>> grades = {{"0", "grade_normal"},
                                                                   {"1", "grade_legend"},
                                                                   {"2", "grade_rare"},
                                                                   {"3", "grade_unique"},
                                                                   {"8", "grade_normal"}};
  for (const auto& [grade, mark] : grades) {
    Rewards({Reward("item", grade, "1", "11")});
    EXPECT_EQ(Sprite(Row(0, "SpriteGrade")), mark) << grade;
    EXPECT_TRUE(ShownSelf(Row(0, "SpriteGrade"))) << grade;
    EXPECT_EQ(Text(Row(0, "LabelParts")), "-") << "a part outside 0 to 10 keeps the template's text";
  }
  // The index is the part number and the value its text id. The ids do not simply count up: part 8
  // is "56", part 9 skips to "58" and part 10 goes back to "23".
  const char* texts[] = {"48", "49", "50", "51", "52", "53", "54", "55", "56", "58", "23"};
  for (int part = 0; part <= 10; ++part) {
    Rewards({Reward("item", "0", "1", std::to_string(part))});
    EXPECT_EQ(Text(Row(0, "LabelParts")), CConvertKorean::GetText(texts[part])) << part;
  }
}

TEST_F(RaidRewardList, ASecondAnswerReplacesTheRowsAndTheListScrollsBack) {
  Rewards({Reward("item", "0", "1", "0"), Reward("item", "0", "2", "0"), Reward("item", "0", "3", "0")});
  auto* view = At(kList + "/UIPanel (Clipped View)")->GetComponent<engine::UIScrollView>();
  // Lets the first layout settle before the resting position is recorded; the view is then moved
  // 120 away from it.
  Step();
  const engine::Vector3 start = At(kList + "/UIPanel (Clipped View)")->transform.localPosition();
  view->MoveRelative({0, 120, 0});
  Rewards({Reward("item", "1", "9", "1")});
  EXPECT_EQ(Rows(kStageGrid), std::vector<std::string>{"0"});
  EXPECT_EQ(Text(Row(0, "LabelNowLv")), "9");
  // The return to the start is checked after two steps, not straight after the answer.
  Step();
  Step();
  EXPECT_FLOAT_EQ(At(kList + "/UIPanel (Clipped View)")->transform.localPosition().y, start.y);
  // An empty answer must clear the old rows too, not leave them standing.
  Rewards({});
  EXPECT_TRUE(Rows(kStageGrid).empty());
}

}  // namespace
}  // namespace raidtest
