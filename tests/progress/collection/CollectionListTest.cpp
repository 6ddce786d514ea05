// The book's collection list: its rows, the chosen row over rebuilds and clicks, the detail panel
// with its reward controls, and the claim.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "progress/collection/CollectionBookFixture.h"
#include "progress/collection/book/SelectIndex.h"

namespace collectiontest {
namespace {

using Texts = std::vector<std::string>;

// Row("col_000", "LabelName") gives the grid's path followed by "/col_000/LabelName"; without a
// part it is the row itself.
std::string Row(const std::string& id, const std::string& part = "") {
  return kListGrid + "/" + id + (part.empty() ? "" : "/" + part);
}

// Can be built from kList because the header defines that string earlier in this translation unit,
// so it is constructed first.
const std::string kCount = kList + "/PanelInfo/PanelBot/Label_ItemCnt";

class CollectionList : public CollectionBookTest {
 protected:
  /// Which of the three reward controls show.
  static Texts RewardControls() {
    // Gathers the names in a fixed order, so comparing with a list of one also proves that the
    // other two controls are hidden.
    Texts shown;
    for (const char* name : {"Button_Reward", "Button_RewardComp", "Button_RewardDefault"})
      if (ShownSelf(kNext + "/" + name)) shown.push_back(name);
    return shown;
  }
  static Texts Highlighted() {
    Texts rows;
    // The grid's children are named by collection id, so their names serve both to find each row's
    // highlight and as the result.
    for (const std::string& id : Children(kListGrid))
      if (ShownSelf(Row(id, "UISlicedSpriteAct"))) rows.push_back(id);
    return rows;
  }
};

// Covers the three looks of a row. The reward mark takes the place of the complete mark: with 4 of
// 4, "Y" shows the reward and "N" shows complete. "Y" alone is not enough, as "10" of "010" keeps
// its counts.
TEST_F(CollectionList, RowsAreNamedByIdAndShowCountsOrTheirCompleteAndRewardMarks) {
  AnswerList({Collection("col_000", "1", "3"), Collection("col_001", "4", "4", "Y"),
              Collection("col_002", "4", "4", "N"), Collection("col_003", "10", "010", "Y")});
  EXPECT_EQ(Children(kListGrid), (Texts{"col_000", "col_001", "col_002", "col_003"}));
  EXPECT_EQ(Text(Row("col_000", "LabelName")), "Harbor Shallows");
  struct Case {
    const char* id;
    bool counts, complete, reward;
  };
  // "10" of "010" is not complete: the counts are compared as written.
  const Case cases[] = {{"col_000", true, false, false},
                        {"col_001", false, false, true},
                        {"col_002", false, true, false},
                        {"col_003", true, false, false}};
  for (const Case& c : cases) {
    for (const char* label : {"LabelNowFish", "LabelMaxfish", "LabelSlash"})
      EXPECT_EQ(ShownSelf(Row(c.id, label)), c.counts) << c.id << " " << label;
    EXPECT_EQ(ShownSelf(Row(c.id, "Sprite (txt_complete)")), c.complete) << c.id;
    EXPECT_EQ(ShownSelf(Row(c.id, "Sprite (icon_reward)")), c.reward) << c.id;
  }
  EXPECT_EQ(Text(Row("col_003", "LabelNowFish")), "10");
  EXPECT_EQ(Text(Row("col_003", "LabelMaxfish")), "010");
}

TEST_F(CollectionList, TheChosenRowFillsTheDetailAndItsRewardControl) {
  struct Case {
    const char* what;
    json row;
    Texts controls;
  };
  const std::vector<Case> cases = {
      {"claimable, even with counts that differ", Collection("col_000", "2", "3", "Y"), {"Button_Reward"}},
      {"complete and claimed", Collection("col_000", "3", "3", "N"), {"Button_RewardComp"}},
      {"not complete", Collection("col_000", "10", "010", "N"), {"Button_RewardDefault"}},
  };
  // Opening the book chose "col_000", so each rebuild fills the panel from that row without a
  // click. The second row is there to show that the panel follows the choice and not the last row
  // built.
  for (const Case& c : cases) {
    AnswerList({c.row, Collection("col_001", "0", "4")});
    EXPECT_EQ(RewardControls(), c.controls) << c.what;
  }
  // The values below come from the last case, whose counts are "10" and "010".
  const std::string panel = kList + "/PanelInfo/";
  EXPECT_EQ(Text(panel + "Label_Name"), "Harbor Shallows");
  EXPECT_EQ(Text(panel + "Label_Desc"), "The fish of the harbor's first waters.");
  EXPECT_EQ(Text(panel + "PanelCount/Label_Now"), "10");
  EXPECT_EQ(Text(panel + "PanelCount/Label_Max"), "010");
  EXPECT_EQ(Text(panel + "PanelBot/Label_Gold"), "300");
  EXPECT_EQ(Text(panel + "PanelBot/Label_Exp"), "50");
  EXPECT_EQ(Text(panel + "PanelBot/Label_Cash"), "5");
  EXPECT_EQ(Text(panel + "PanelBot/Label_Item"), "Golden Lure");
  EXPECT_EQ(Text(kCount), "10");
  // Grade "2" picks this frame, and the "supply" item "bait_004" turns on the bait icon below.
  EXPECT_EQ(SpriteOf(panel + "PanelBot/Icon/SlicedSprite (bg_itemspace)"), "itembox_rare");
  EXPECT_TRUE(ShownSelf(panel + "PanelBot/Icon/ItemBait"));
  EXPECT_EQ(so().m_IndexBookName, "Harbor Shallows");
  EXPECT_EQ(Highlighted(), Texts{"col_000"});
}

// An empty choice and a choice without a row are different: the first falls back to the first row,
// the second highlights nothing and leaves the panel as it was.
TEST_F(CollectionList, NothingChosenHighlightsTheFirstRowAndAChoiceNoRowHasHighlightsNone) {
  so().IndexBookSelectObj.clear();
  AnswerList({Collection("col_001", "0", "4"), Collection("col_002", "1", "4")});
  EXPECT_EQ(Highlighted(), Texts{"col_001"});
  EXPECT_EQ(Text(kList + "/PanelInfo/Label_Name"), "Pier Regulars");

  so().IndexBookSelectObj = "col_009";
  // A marker that any refill of the detail would overwrite. The list below also leaves out
  // "col_001", so a panel that still says "Pier Regulars" was not filled from it again.
  so().m_IndexBookName = "before";
  AnswerList({Collection("col_legend_01", "0", "2"), Collection("col_002", "1", "4")});
  EXPECT_TRUE(Highlighted().empty());
  EXPECT_EQ(Text(kList + "/PanelInfo/Label_Name"), "Pier Regulars");
  EXPECT_EQ(so().m_IndexBookName, "before");
}

// The two rules are that a rebuild writes the text but never touches visibility, while a click
// also hides the label for "0" and shows it for another quantity. The rows carry "0", "0" and "3"
// to go through both.
TEST_F(CollectionList, AClickChoosesTheRowAndTheQuantityLabelFollowsItsTwoRules) {
  AnswerList({Collection("col_000", "1", "3", "N", "0"), Collection("col_001", "4", "4", "Y", "0"),
              Collection("col_legend_01", "0", "2", "N", "3")});
  // After a rebuild the label shows the quantity, even "0", and stays as it was.
  EXPECT_EQ(Text(kCount), "0");
  EXPECT_TRUE(ShownSelf(kCount));
  Click(Row("col_001"), "SelectIndex");
  EXPECT_EQ(Highlighted(), Texts{"col_001"});
  EXPECT_EQ(so().IndexBookSelectObj, "col_001");
  EXPECT_EQ(so().m_IndexBookName, "Pier Regulars");
  EXPECT_EQ(Text(kList + "/PanelInfo/Label_Name"), "Pier Regulars");
  EXPECT_EQ(RewardControls(), Texts{"Button_Reward"});
  EXPECT_FALSE(ShownSelf(kCount));
  // A click fills the panel from the list already received, so nothing is sent.
  EXPECT_TRUE(TakeSentIds().empty());
  Click(Row("col_legend_01"), "SelectIndex");
  EXPECT_EQ(Highlighted(), Texts{"col_legend_01"});
  EXPECT_TRUE(ShownSelf(kCount));
  EXPECT_EQ(Text(kCount), "3");
  // A rebuild keeps the label hidden once a click hid it.
  Click(Row("col_000"), "SelectIndex");
  // The click on "col_000", whose quantity was "0", has just hidden the label. The new "7" is
  // written into it, but it stays hidden until a click shows it.
  AnswerList({Collection("col_000", "1", "3", "N", "7")});
  EXPECT_EQ(Text(kCount), "7");
  EXPECT_FALSE(ShownSelf(kCount));
}

TEST_F(CollectionList, AClaimShowsTheClaimedStateAndTheRebuiltListKeepsTheChoice) {
  AnswerList({Collection("col_000", "1", "3"), Collection("col_001", "4", "4", "Y"),
              Collection("col_002", "4", "4", "Y")});
  Click(Row("col_001"), "SelectIndex");
  Click(kNext + "/Button_Reward", "ClickRewardBtn");
  EXPECT_EQ(TakeSentIds(), Texts{"collection_reward"});
  Answer("collection_reward_ok", {{"lvl_up", "N"}, {"prod_lvl_up", "N"}});
  // The claimed state shows at once, before the new list arrives. The character's values and the
  // list are then asked for again, in that order.
  EXPECT_EQ(RewardControls(), Texts{"Button_RewardComp"});
  EXPECT_EQ(SpriteOf(kNext + "/Button_Reward/Background"), "btn_sub7");
  EXPECT_TRUE(Shown("Popup_Basic/Camera"));
  EXPECT_EQ(TakeSentIds(), (Texts{"basic_info", "collection_list"}));
  // The new list reports "N" for the claimed row. The choice is kept by id, so the row is
  // highlighted again although its object was rebuilt.
  AnswerList({Collection("col_000", "1", "3"), Collection("col_001", "4", "4", "N"),
              Collection("col_002", "4", "4", "Y")});
  EXPECT_EQ(Highlighted(), Texts{"col_001"});
  EXPECT_EQ(so().m_IndexBookName, "Pier Regulars");
  EXPECT_EQ(RewardControls(), Texts{"Button_RewardComp"});
  // Another collection's claimable reward shows the claimable look again.
  Click(Row("col_002"), "SelectIndex");
  // The claim left "btn_sub7" on the button's background, so choosing a claimable row has to put
  // "btn_sub6" back as well as show the button.
  EXPECT_EQ(RewardControls(), Texts{"Button_Reward"});
  EXPECT_EQ(SpriteOf(kNext + "/Button_Reward/Background"), "btn_sub6");
}

// The middle entry is a string where an object is expected. The error ends the loop, so "col_000"
// stays and "col_002" is not built.
TEST_F(CollectionList, AFaultWhileBuildingKeepsTheRowsMadeSoFar) {
  engine::LogCapture log;
  AnswerList({Collection("col_000", "1", "3"), json("not a row"), Collection("col_002", "1", "4")});
  EXPECT_EQ(Children(kListGrid), Texts{"col_000"});
  EXPECT_EQ(log.Count("RecvCollectionList() Error : "), 1);
  // Here the list itself is not an array. The old row is gone all the same, so the grid is emptied
  // before the rows are read. The log count runs on from the first error, hence 2.
  Answer("collection_list_ok", {{"collection_list", "none"}});
  EXPECT_TRUE(Children(kListGrid).empty());
  EXPECT_EQ(log.Count("RecvCollectionList() Error : "), 2);
}

}  // namespace
}  // namespace collectiontest
