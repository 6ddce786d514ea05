// The raid fish's bait list in the record window.
#include <gtest/gtest.h>

#include "RaidFixture.h"
#include "core/globalfunc/GlobalFunc.h"

namespace raidtest {
namespace {

// Tests both directions of the bait panel: a click on the button shows it and queues one request,
// and a bait answer fed in through Baits refills its grid. SetUp opens the record window directly,
// with no record answer, so the click test has to put the fish id into the shared state itself.
const std::string kBaitButton = kRecordWindow + "/Panel_Raid_Info/Button_BiteView";
const std::string kBaitGrid = kRecordWindow + "/Window Root_Bite/UIPanel (Clipped View)/UIGrid";

class RaidBait : public RaidTest {
 protected:
  void SetUp() override {
    RaidTest::SetUp();
    At(kRecordWindow)->SetActive(true);
  }
  void Baits(const json& list) { Answer("super_raid_bait_list_ok", {{"bait_list", list}}); }
};

TEST_F(RaidBait, TheButtonShowsTheListAndAsksForTheRaidFishsBaits) {
  so().g_SuperRaidFishID = "1003";
  Click(kBaitButton, "ClickRaidBait");
  EXPECT_TRUE(ShownSelf(kRecordWindow + "/Window Root_Bite"));
  EXPECT_EQ(SentTexts(), std::vector<std::string>{
                             R"({"category":"Fnd","req_id":"super_raid_bait_list","fish_id":"1003"})"});
}

TEST_F(RaidBait, EachAnswerRebuildsTheListWithIconFrameAndName) {
  At(kRecordWindow + "/Window Root_Bite")->SetActive(true);
  // One id comes twice with different grades, so the rows must follow the answer's order and
  // repeats must not be merged. Grade "1" gives the legend frame, "0" the normal one, and "7"
  // falls back to the empty frame.
  Baits(json::array({{{"bait_id", "bait_004"}, {"item_grade", "1"}},
                     {{"bait_id", "B3010_2_Bait_1"}, {"item_grade", "0"}},
                     {{"bait_id", "bait_004"}, {"item_grade", "7"}}}));
  std::vector<engine::GameObject*> rows;
  // Destroyed rows can still hang under the grid, so only live ones are counted.
  for (engine::GameObject* row : At(kBaitGrid)->children())
    if (!row->destroyed()) rows.push_back(row);
  ASSERT_EQ(rows.size(), 3u);
  const auto frame = [](engine::GameObject* row) {
    return row->Child("Sprite (itembox_normal)")->GetComponent<engine::UISprite>()->spriteName;
  };
  const auto name = [](engine::GameObject* row) {
    return row->Child("LabelItemName")->GetComponent<engine::UILabel>()->text;
  };
  EXPECT_EQ(frame(rows[0]), "itembox_legend");
  EXPECT_EQ(frame(rows[1]), "itembox_normal");
  EXPECT_EQ(frame(rows[2]), "itembox_empty");
  EXPECT_EQ(name(rows[0]), GlobalFunc::GetItemNameByItemID("bait_004"));
  EXPECT_EQ(name(rows[1]), GlobalFunc::GetItemNameByItemID("B3010_2_Bait_1"));
  EXPECT_TRUE(rows[0]->Child("ItemBait")->activeSelf()) << "the bait's icon";

  // No frame is stepped here: the old rows must count as destroyed as soon as the answer is
  // handled.
  Baits(json::array());
  EXPECT_TRUE(Rows(kBaitGrid).empty());
}

}  // namespace
}  // namespace raidtest
