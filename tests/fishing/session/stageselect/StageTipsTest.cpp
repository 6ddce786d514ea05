/*
 * Checks the tip line of a stage window, from the tip table through the lookups to the label.
 * Centring an item calls Tooltip, which asks ToolTipSpeech for the text of that map and stage and
 * writes it to NpcTip. The table is static and shared, so the set-up replaces it with a few known
 * rows, and cases that need the shipped text load it again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/language/LocalHelper.h"
#include "fishing/session/stageselect/StageSelectFixture.h"
#include "fishing/session/stageselect/ToolTipSpeech.h"
#include "fishing/session/stageselect/Tooltip.h"
#include "platform/Log.h"

namespace stageselecttest {
namespace {

class StageTips : public StageSelectTest {
 protected:
  void SetUp() override {
    StageSelectTest::SetUp();
    ASSERT_TRUE(Open("50"));
    // The columns are map, stage, level and text. Map 3 stage 2 appears twice to show that the
    // first row wins, and the row without a map can be reached by level only.
    ToolTipSpeech::ToolTiplist = {
        {"3", "1", "17", "map 3 stage 1"},
        {"3", "2", "19", "map 3 stage 2"},
        {"3", "2", "20", "a later row of map 3 stage 2"},
        {"", "", "21", "no map"},
        {"1", "2", "5", "map 1 stage 2"},
    };
    window = Obj("UI Root (2DStageSelect)/Camera/Anchor - Center/Window Root3");
    window->SetActive(true);
    tooltip = window->GetComponent<Tooltip>();
    ASSERT_NE(tooltip, nullptr);
  }
  GameObject* Item(int n) { return Obj(ItemPath(3, n)); }
  std::string Tip() { return Text("UI Root (2DStageSelect)/Camera/Anchor - Center/Window Root3/NpcTip"); }
  void SetTip(const std::string& text) {
    Obj("UI Root (2DStageSelect)/Camera/Anchor - Center/Window Root3/NpcTip")
        ->GetComponent<engine::UILabel>()
        ->text = text;
  }

  GameObject* window = nullptr;
  Tooltip* tooltip = nullptr;
};

TEST_F(StageTips, TheCentredItemShowsTheFirstTipOfItsMapAndStage) {
  // The list tells the window each newly centred item.
  ASSERT_NE(tooltip->uiCenterOnChild.get(), nullptr);
  // The callback must already be connected, since calling an empty one would throw instead of
  // failing the check.
  ASSERT_TRUE(tooltip->uiCenterOnChild->onCenter);
  tooltip->uiCenterOnChild->onCenter(Item(2));
  EXPECT_EQ(Tip(), "map 3 stage 2");
  tooltip->center(Item(1));
  EXPECT_EQ(Tip(), "map 3 stage 1");
  // No row for map 3 stage 4: the label empties.
  tooltip->center(Item(4));
  EXPECT_EQ(Tip(), "");
  // An object that is no stage item empties it too.
  tooltip->center(window);
  EXPECT_EQ(Tip(), "");
}

// A window that opens centres its first item, and the tip of that stage shows at once.
TEST_F(StageTips, AnOpeningWindowShowsTheTipOfTheItemItCentres) {
  // The rows from the set-up hold nothing for map 1 stage 1, so the shipped table is loaded before
  // the window opens.
  ToolTipSpeech::Find()->SetTabel();
  StageList().ShowStageInfo(1);
  const std::string tip = Text("UI Root (2DStageSelect)/Camera/Anchor - Center/Window Root1/NpcTip");
  EXPECT_NE(tip, "");
  EXPECT_EQ(tip, ToolTipSpeech::GetTooltipRegionStage(1, 1));
}

TEST_F(StageTips, CentringTheSameItemAgainChangesNothing) {
  tooltip->center(Item(2));
  // The marker would be overwritten by "map 3 stage 2" if centring the same item looked the tip up
  // again.
  SetTip("left as it was");
  tooltip->center(Item(2));
  EXPECT_EQ(Tip(), "left as it was");
  tooltip->center(Item(1));
  // With item 1 centred in between, item 2 counts as new and its tip is written again.
  tooltip->center(Item(2));
  EXPECT_EQ(Tip(), "map 3 stage 2");
}

TEST_F(StageTips, LookupsByLevelAndByMapAndStageTakeTheFirstRow) {
  EXPECT_EQ(ToolTipSpeech::GetTooltipRegionStage(3, 2), "map 3 stage 2");
  EXPECT_EQ(ToolTipSpeech::GetTooltipRegionStage(1, 2), "map 1 stage 2");
  EXPECT_EQ(ToolTipSpeech::GetTooltipRegionStage(9, 1), "");
  // Level 20 belongs to the later duplicate row, which the lookup by map and stage never returns.
  EXPECT_EQ(ToolTipSpeech::GetTooltip(20), "a later row of map 3 stage 2");
  EXPECT_EQ(ToolTipSpeech::GetTooltip(21), "no map");
  EXPECT_EQ(ToolTipSpeech::GetTooltip(99), "");
}

// The shipped table in each language: read whole, its line breaks made real.
TEST_F(StageTips, EachLanguagesTableLoadsWithItsLineBreaks) {
  ToolTipSpeech* table = ToolTipSpeech::Find();
  ASSERT_NE(table, nullptr);
  for (LOCAL_LANGUAGE language :
       {LOCAL_LANGUAGE::EN, LOCAL_LANGUAGE::KR, LOCAL_LANGUAGE::JP, LOCAL_LANGUAGE::CN}) {
    // The language has to be set before SetTabel, which loads the table for the current one.
    LocalHelper::Init(language);
    engine::LogCapture log;
    table->SetTabel();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    ASSERT_FALSE(ToolTipSpeech::ToolTiplist.empty());
    const std::string first = ToolTipSpeech::GetTooltipRegionStage(1, 1);
    EXPECT_NE(first.find('\n'), std::string::npos) << first;
    // The search text is a backslash followed by the letter n, the form a line break has before it
    // is converted.
    EXPECT_EQ(first.find("\\n"), std::string::npos) << first;
    // The row for level 5 and the row for map 1 stage 2 must be the same one in each language.
    EXPECT_EQ(ToolTipSpeech::GetTooltip(5), ToolTipSpeech::GetTooltipRegionStage(1, 2));
    for (const ToolTipInfo& tip : ToolTipSpeech::ToolTiplist)
      EXPECT_NE(tip.text, "") << tip.idx << "-" << tip.idx2;
  }
}

}  // namespace
}  // namespace stageselecttest
