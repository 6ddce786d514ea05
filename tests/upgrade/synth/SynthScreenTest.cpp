/*
 * Plays the synthesis screen from opening to leaving: pressing the detail popup's button, sorting
 * and choosing a material, starting, waiting for the outcome and going back to the item list. The
 * shared so().synthState links the steps: clicks are accepted or ignored by it, item detail
 * answers are routed by it, and the progress bar moves it on. A start lowers the gold and sends
 * synth_exec; the bar and the result together lead to a second synth_info, whose answer opens the
 * result popup. Table tests reuse one scene, so their passes reset screens, state and labels
 * first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/legacy/MyInfoRecvItemList.h"
#include "core/language/LocalHelper.h"
#include "net/dispatch/DispatchTable.h"
#include "platform/UIScrollView.h"
#include "upgrade/SynthFixture.h"
#include "upgrade/synth/CTransPenal.h"
#include "upgrade/synth/SynthNumbers.h"
#include "upgrade/synth/SynthScreenButton.h"

namespace synthtest {
namespace {

using Strings = std::vector<std::string>;

TEST_F(SynthTest, OpeningFollowsTheButtonSpriteAndRefusesOnlyAWornItemsTranscendence) {
  struct Case {
    const char* sprite;
    const char* shownSeq;
    bool screen;       // the synthesis screen opens
    bool trans;        // the transcendence screen opens
    bool refused;      // text 176
    bool popupHidden;  // the detail popup goes
  };
  // The button's sprite picks the screen. A worn rod or float opens synthesis just as "m1" does,
  // but transcendence turns it away with text 176, sends nothing and leaves the detail popup open.
  // The Exec and Max sprites do nothing at all.
  const Case cases[] = {
      {"Btn_Synth_Active", "m1", true, false, false, true},
      {"Btn_Synth_Active", "w_rod", true, false, false, true},
      {"Btn_Synth_Active", "w_float", true, false, false, true},
      {"Btn_Trans_Active", "w_rod", false, false, true, false},
      {"Btn_Trans_Active", "w_float", false, false, true, false},
      {"Btn_Trans_Active", "m1", false, true, false, true},
      {"Btn_Synth_Exec", "m1", false, false, false, false},
      {"Btn_Synth_Max", "m1", false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sprite) + " " + c.shownSeq);
    // A screen left by the previous row would still be found after the press. It is destroyed at
    // once, since no frame runs before the next check.
    if (CSynthPenal* open = CSynthPenal::Find()) engine::DestroyImmediate(open->gameObject());
    if (CTransPenal* open = CTransPenal::Find()) engine::DestroyImmediate(open->gameObject());
    At("UI/Camera/PanelpopupEq")->SetActive(true);
    At(kBasicText)->GetComponent<engine::UILabel>()->text.clear();
    // 7 is a value neither screen sets here, so a 0 or STATE_NONE afterwards proves that opening
    // reset the state. It is written after the old screens are destroyed, because their going can
    // change the state too.
    so().synthState = 7;
    CMyItemDetailInfo::mSeq = c.shownSeq;
    so().SelectItemSeq = c.shownSeq;
    // Reading the sent requests also empties them, so the ones read after the press belong to this
    // row.
    Sent();
    PressOpen(c.sprite);
    EXPECT_EQ(CSynthPenal::Find() != nullptr, c.screen);
    EXPECT_EQ(CTransPenal::Find() != nullptr, c.trans);
    EXPECT_EQ(Text(kBasicText) == "text176", c.refused);
    EXPECT_EQ(!ShownSelf("UI/Camera/PanelpopupEq"), c.popupHidden);
    const std::vector<json> sent = Requests();
    if (c.screen) {
      // A fatal check, because the lines below index the first request.
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0]["req_id"], "synth_info");
      EXPECT_EQ(sent[0]["issue_seq"], c.shownSeq);
      EXPECT_EQ(so().synthState, 0);
      EXPECT_EQ(Screen().mainItemSeq, c.shownSeq);
      engine::GameObject* screen = Screen().gameObject();
      EXPECT_EQ(screen->name(), "Panel_Synth");
      EXPECT_EQ(screen->parent(), At("UI/Camera/Anchor"));
      const engine::Vector3 p = screen->transform.localPosition();
      EXPECT_FLOAT_EQ(p.x, 0);
      EXPECT_FLOAT_EQ(p.y, 0);
      EXPECT_FLOAT_EQ(p.z, -600);
    } else if (c.trans) {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0]["req_id"], "trans_info");
      EXPECT_EQ(sent[0]["issue_seq"], c.shownSeq);
      EXPECT_EQ(so().synthState, CTransPenal::STATE_NONE);
      engine::GameObject* screen = CTransPenal::Find()->gameObject();
      EXPECT_EQ(screen->parent(), At("UI/Camera/Anchor"));
      EXPECT_FLOAT_EQ(screen->transform.localPosition().z, -600);
    } else {
      EXPECT_TRUE(sent.empty());
    }
  }
}

// The name is cut at the first infix, so "12_Synth_itemBlock_a_Synth_itemBlock_b" gives
// "a_Synth_itemBlock_b" and a seq that contains the infix stays whole. A missing infix and an
// empty seq both give an empty string.
TEST(SynthBlockNames, TheSeqFollowsTheFirstInfix) {
  EXPECT_EQ(synthbuttons::SeqOfBlock("0_Synth_itemBlock_s12"), "s12");
  EXPECT_EQ(synthbuttons::SeqOfBlock("12_Synth_itemBlock_a_Synth_itemBlock_b"), "a_Synth_itemBlock_b");
  EXPECT_EQ(synthbuttons::SeqOfBlock("0_Synth_itemBlock_"), "");
  EXPECT_EQ(synthbuttons::SeqOfBlock("Synth_Itemblock(Clone)"), "");
}

TEST_F(SynthTest, ABlockWithoutItsInfixSelectsAndAsksNothing) {
  OpenWith(Info("1", ThreeProbs()));
  engine::GameObject* block = At(kList)->GetChild(0);
  // Without the infix the block yields an empty seq, and both buttons must stop there: no material
  // chosen, no state change, no request. The paths below use the new name because the lookup goes
  // by it.
  block->SetName("Synth_Itemblock(Clone)");
  Click<ClickSynthProdSelectBtn>(kList + "/Synth_Itemblock(Clone)/Button_ProbItemSelect");
  Click<ClickSynthProdDetailBtn>(kList + "/Synth_Itemblock(Clone)/Button_ProbItemDetail");
  EXPECT_EQ(Screen().prodItemSeq, "");
  EXPECT_EQ(so().synthState, 0);
  EXPECT_TRUE(Sent().empty());
}

// The list's seqs in order, read from the block names.
Strings Seqs(const Strings& blocks) {
  Strings seqs;
  for (const std::string& b : blocks) seqs.push_back(synthbuttons::SeqOfBlock(b));
  return seqs;
}

TEST_F(SynthTest, SortRanksLevelThenGradeThenPartAndReversesAllThree) {
  struct Case {
    const char* what;
    json probs;
    Strings up;
    Strings down;
  };
  // Levels compare as numbers: 2, 7, 10, where text order would put "10" first. Grades rank 0, 2,
  // 3, 1. In the mixed case x is last for its level 6, and y and z tie on level and grade, so the
  // rod z precedes the float y. Descending order turns the comparison round and not the finished
  // list, which is why t1, t2, t3 stay put both ways.
  const std::vector<Case> cases = {
      {"level",
       json::array(
           {Prob("a", "rod_a", "10", "0"), Prob("b", "rod_a", "2", "0"), Prob("c", "rod_a", "7", "0")}),
       {"b", "c", "a"},
       {"a", "c", "b"}},
      {"grade: normal, rare, unique, legend",
       json::array({Prob("L", "rod_a", "5", "1"), Prob("U", "rod_a", "5", "3"), Prob("N", "rod_a", "5", "0"),
                    Prob("R", "rod_a", "5", "2")}),
       {"N", "R", "U", "L"},
       {"L", "U", "R", "N"}},
      {"part: rods before floats",
       json::array({Prob("f", "float_b", "5", "0"), Prob("r", "rod_a", "5", "0")}),
       {"r", "f"},
       {"f", "r"}},
      {"level before grade before part",
       json::array(
           {Prob("x", "rod_a", "6", "0"), Prob("y", "float_b", "5", "1"), Prob("z", "rod_a", "5", "1")}),
       {"z", "y", "x"},
       {"x", "y", "z"}},
      {"ties keep the answer's order",
       json::array(
           {Prob("t1", "rod_a", "5", "0"), Prob("t2", "rod_c", "5", "0"), Prob("t3", "rod_a", "5", "0")}),
       {"t1", "t2", "t3"},
       {"t1", "t2", "t3"}},
      {"unknown grade, part and level rank after the known ones",
       json::array({Prob("g", "rod_a", "5", "9"), Prob("k", "rod_a", "5", "3"), Prob("p", "net_x", "5", "3"),
                    Prob("l", "rod_a", "high", "0")}),
       {"k", "p", "g", "l"},
       {"l", "g", "p", "k"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new screen starts in ascending order. One kept from the previous case would still be
    // descending after its click, and the first comparison would fail.
    if (CSynthPenal* open = CSynthPenal::Find()) engine::DestroyImmediate(open->gameObject());
    so().synthState = 0;
    OpenWith(Info("1", c.probs));
    EXPECT_EQ(Seqs(Blocks()), c.up);
    Click<ClickSynthSortBtn>(kS + "Button_Synth_Sort");
    EXPECT_EQ(Seqs(Blocks()), c.down);
    EXPECT_EQ(Text(kS + "Button_Synth_Sort/Label_Sort"), "text175");
    EXPECT_FLOAT_EQ(At(kS + "Button_Synth_Sort/SortArrow")->transform.localEulerAngles().z, 0);
  }
  // The comparison follows the current direction: with ascending order on, a positive result puts
  // level 6 after level 5.
  Screen().isSortUp = true;
  EXPECT_GT(Screen().RealSort(Prob("a", "rod_a", "6", "0"), Prob("b", "rod_a", "5", "0")), 0);
}

TEST_F(SynthTest, TheSelectionSurvivesASortAndOnlyInTheIdleState) {
  OpenWith(Info("1", ThreeProbs()));
  // The number before the infix is the block's place in the list. Reversing three blocks leaves p1
  // in the middle, so its name stays the same while p2 and p3 trade numbers.
  EXPECT_EQ(Blocks(), (Strings{"0_Synth_itemBlock_p2", "1_Synth_itemBlock_p1", "2_Synth_itemBlock_p3"}));
  EXPECT_EQ(Text(kS + "Button_Synth_Sort/Label_Sort"), "text174");
  EXPECT_FLOAT_EQ(At(kS + "Button_Synth_Sort/SortArrow")->transform.localEulerAngles().z, 180);
  Click<ClickSynthProdSelectBtn>(kList + "/1_Synth_itemBlock_p1/Button_ProbItemSelect");
  EXPECT_EQ(Screen().prodItemSeq, "p1");
  EXPECT_EQ(Screen().prodItemIdx, 1);
  // Joins the four marks of a selection into one text: button sprite, button label, icon or "-",
  // and row background. A block with just some of them switched fails the comparison.
  const auto look = [&](const std::string& block) {
    return Sprite(kList + "/" + block + "/Button_ProbItemSelect/Background") + " " +
           Text(kList + "/" + block + "/Button_ProbItemSelect/Label_Item_Info") + " " +
           (ShownSelf(kList + "/" + block + "/Select_Icon") ? "icon" : "-") + " " +
           Sprite(kList + "/" + block + "/UISlicedSprite");
  };
  EXPECT_EQ(look("1_Synth_itemBlock_p1"), "Btn_Synth_select text172 icon Bg_Synth_ProbList_Select");
  EXPECT_EQ(look("0_Synth_itemBlock_p2"), "Btn_Synth_Unselect text173 - Bg_Synth_ProbList_Unselect");
  // The button holds its own sprites for its states, so these must change along with the
  // background, or a hover would bring the unselected look back.
  auto* button = At(kList + "/1_Synth_itemBlock_p1/Button_ProbItemSelect")->GetComponent<engine::UIButton>();
  EXPECT_EQ(button->normalSprite(), "Btn_Synth_select");
  EXPECT_EQ(button->hoverSprite(), "Btn_Synth_select");

  Click<ClickSynthSortBtn>(kS + "Button_Synth_Sort");
  EXPECT_EQ(Blocks(), (Strings{"0_Synth_itemBlock_p3", "1_Synth_itemBlock_p1", "2_Synth_itemBlock_p2"}));
  // Sorting redraws the rows, so the selected look has to be found again through the chosen seq.
  EXPECT_EQ(look("1_Synth_itemBlock_p1"), "Btn_Synth_select text172 icon Bg_Synth_ProbList_Select");
  EXPECT_EQ(look("0_Synth_itemBlock_p3"), "Btn_Synth_Unselect text173 - Bg_Synth_ProbList_Unselect");

  // With a material's detail open, both clicks must be ignored: the order stays descending from
  // the earlier click, and p1 stays chosen though p3 was pressed.
  so().synthState = CSynthPenal::STATE_PROD_DETAIL;
  Click<ClickSynthSortBtn>(kS + "Button_Synth_Sort");
  Click<ClickSynthProdSelectBtn>(kList + "/0_Synth_itemBlock_p3/Button_ProbItemSelect");
  EXPECT_FALSE(Screen().isSortUp);
  EXPECT_EQ(Screen().prodItemSeq, "p1");
}

TEST_F(SynthTest, TheScreenDrawsTheMainItemTheGainsAboveZeroAndTheCost) {
  json info = Info("3", ThreeProbs(), "1234567");
  // A reference into info, so the edits below change the body that is sent, both here and in the
  // second answer.
  json& main = info["synth_info"];
  // Gains are next minus current with two decimals: 11.50 - 10.00 gives +1.50, 0.35 - 0.10 gives
  // +0.25 and 3 - 0 gives +3.00. Reel speed falls from 2.00 to 1.00 and so gets no row.
  main["curr_attack"] = "10.00", main["next_attack"] = "11.50";
  main["curr_reel_speed"] = "2.00", main["next_reel_speed"] = "1.00";
  main["curr_tension_recovery"] = "0.10", main["next_tension_recovery"] = "0.35";
  main["curr_gold_inc"] = "0", main["next_gold_inc"] = "3";
  OpenWith(info);
  EXPECT_EQ(Sprite(kMain + "Sprite (itembox_normal)"), "itembox_rare");
  EXPECT_TRUE(ShownSelf(kMain + "Item_Icon_rod"));
  EXPECT_FALSE(ShownSelf(kMain + "Item_Icon_float"));
  EXPECT_EQ(Sprite(kMain + "Item_Icon_rod"), "icon_rod_tide");
  EXPECT_EQ(Text(kMain + "Enchant"), "+3");
  // The main item's star shows the present level 3 and the star in the information part shows the
  // next one, 4. The two use different sprite families.
  EXPECT_EQ(Sprite(kMain + "Sprite (Icon_Synth_Star)"), "Icon_GlobalSynth3");
  EXPECT_TRUE(ShownSelf(kInfo + "Sprite (Icon_Synth_Star1)"));
  EXPECT_EQ(Sprite(kInfo + "Sprite (Icon_Synth_Star1)"), "Icon_Synth_Star4");
  EXPECT_EQ(Text(kS + "Button_Synth_Start/Label_SynthCost"), "1,234,567");

  Strings rows;
  for (engine::GameObject* row : At(kGains)->children()) {
    // A row that lacks a label reads as "<no label>", so a broken prefab shows in the comparison
    // and does not end the test on a null pointer.
    const auto label = [&](const char* name) {
      auto* l = row->Child(name) ? row->Child(name)->GetComponent<engine::UILabel>() : nullptr;
      return l ? l->text : "<no label>";
    };
    rows.push_back(label("Label_statName") + " " + label("Label_statValue"));
    EXPECT_FLOAT_EQ(row->transform.localPosition().z, -17.28137f);
  }
  // attack, critical, tension recovery, experience, gold, time: reel speed fell, the rest stayed.
  EXPECT_EQ(rows, (Strings{"stat122 +1.50", "stat124 +0.25", "stat126 +3.00"}));

  // A second answer replaces the rows; no next level hides its star; level "0" hides the main star.
  main["synth_lvl"] = "0";
  main["next_synth_lvl"] = "";
  main["enchant_lvl"] = "0";
  Answer("synth_info_ok", info);
  // The count is taken without running a frame, so the old rows must be gone as soon as the answer
  // is handled; otherwise there would be six.
  EXPECT_EQ(At(kGains)->childCount(), 3);
  EXPECT_FALSE(ShownSelf(kInfo + "Sprite (Icon_Synth_Star1)"));
  EXPECT_FALSE(ShownSelf(kMain + "Sprite (Icon_Synth_Star)"));
  EXPECT_FALSE(ShownSelf(kMain + "Enchant"));
  // The label is emptied as well as hidden, so "+3" cannot come back if the object is shown again.
  EXPECT_EQ(Text(kMain + "Enchant"), "");
}

TEST_F(SynthTest, TheMaterialSlotShowsTheChosenMaterialWithItsOdds) {
  json probs = ThreeProbs();
  probs[0]["synth_lvl"] = "0";  // p1: a star "0" in the list, none in the slot
  probs[1]["synth_lvl"] = "";   // p2: no star in the list
  // The answer holds a fraction and the label a percentage with two decimals: 0.125 becomes
  // "12.50%".
  probs[1]["succ_prob"] = "0.125";
  OpenWith(Info("1", probs));
  // Nothing is chosen yet, so the slot has the empty frame, neither icon, and blank odds.
  EXPECT_EQ(Sprite(kProb + "Sprite (itembox_normal)"), "itembox_empty");
  EXPECT_FALSE(ShownSelf(kProb + "Item_Icon_rod"));
  EXPECT_FALSE(ShownSelf(kProb + "Item_Icon_float"));
  EXPECT_EQ(Text(kInfo + "Label_Suscess_Per"), "");
  EXPECT_EQ(Text(kInfo + "Label_Suscess_BonusPer"), "");
  EXPECT_TRUE(ShownSelf(kList + "/1_Synth_itemBlock_p1/Sprite (Icon_Synth_Star1)"));
  EXPECT_EQ(Sprite(kList + "/1_Synth_itemBlock_p1/Sprite (Icon_Synth_Star1)"), "Icon_GlobalSynth0");
  EXPECT_FALSE(ShownSelf(kList + "/0_Synth_itemBlock_p2/Sprite (Icon_Synth_Star1)"));
  EXPECT_EQ(Text(kList + "/0_Synth_itemBlock_p2/LabelLV"), "Lv.3");
  EXPECT_TRUE(ShownSelf(kList + "/0_Synth_itemBlock_p2/Item_Icon_float"));
  EXPECT_EQ(Sprite(kList + "/0_Synth_itemBlock_p2/Sprite (itembox_normal)"), "itembox_legend");

  Click<ClickSynthProdSelectBtn>(kList + "/1_Synth_itemBlock_p1/Button_ProbItemSelect");
  EXPECT_TRUE(ShownSelf(kProb + "Item_Icon_rod"));
  EXPECT_EQ(Sprite(kProb + "Item_Icon_rod"), "icon_rod_a");
  EXPECT_EQ(Sprite(kProb + "Sprite (itembox_normal)"), "itembox_normal");
  EXPECT_FALSE(ShownSelf(kProb + "Sprite (Icon_Synth_Star)"));
  EXPECT_EQ(Text(kInfo + "Label_Suscess_Per"), "25.00%");
  EXPECT_EQ(Text(kInfo + "Label_Suscess_BonusPer"), "( + Bonus 5 % )");

  Click<ClickSynthProdSelectBtn>(kList + "/0_Synth_itemBlock_p2/Button_ProbItemSelect");
  EXPECT_TRUE(ShownSelf(kProb + "Item_Icon_float"));
  // Rod and float icons are separate objects, so choosing a float after a rod must also hide the
  // rod's icon.
  EXPECT_FALSE(ShownSelf(kProb + "Item_Icon_rod"));
  EXPECT_EQ(Text(kInfo + "Label_Suscess_Per"), "12.50%");
  // A seq that is not in the list gives -1, so a caller has to check the index before using it.
  EXPECT_EQ(Screen().GetProdItemIdxWithSeq(" "), -1);
  EXPECT_EQ(Screen().GetProdItemIdxWithSeq("nope"), -1);
}

// Reads the description through the language table, so the test does not depend on the wording.
// DetailItem puts the same key into its "desc" field.
std::string Desc() { return LocalHelper::GetLangServer("not_enough_gold").txt; }

// Builds an item whose seven stats start at "0.00" and gives real values to the first `stats` of
// them. The key order matches the order in which the panel lists its stats.
json DetailItem(int stats) {
  json item = {{"item_id", "float_b"},  {"item_grade", "3"},    {"parts", "4"},
               {"synth_lvl", "2"},      {"req_lvl", "12"},      {"desc", "not_enough_gold"},
               {"attack", "0.00"},      {"reel_speed", "0.00"}, {"tension_recovery", "0.00"},
               {"critical", "0.00"},    {"gold_inc", "0.00"},   {"exp_inc", "0.00"},
               {"time_enhance", "0.00"}};
  const char* keys[] = {"attack",   "reel_speed", "tension_recovery", "critical",
                        "gold_inc", "exp_inc",    "time_enhance"};
  // The fractions show that values are cut towards zero: 12.75 gives 12, and -1.90 gives -1, not
  // -2. 0.50 is drawn as 0 while "0.00" gets no label, so a stat is left out by its full value and
  // not by the cut one.
  const char* values[] = {"12.75", "3.20", "-1.90", "4.00", "0.50", "7.99", "2.01"};
  for (int i = 0; i < stats; ++i) item[keys[i]] = values[i];
  return item;
}

TEST_F(SynthTest, TheMaterialDetailTakesTheItemAnswerInItsStateAndTruncatesStats) {
  // An empty description would make the blank labels below count as "desc_b", so the table must
  // really hold a text.
  ASSERT_NE(Desc(), "");
  OpenWith(Info("1", ThreeProbs()));
  Click<ClickSynthProdDetailBtn>(kList + "/0_Synth_itemBlock_p2/Button_ProbItemDetail");
  EXPECT_EQ(so().synthState, CSynthPenal::STATE_PROD_DETAIL);
  EXPECT_EQ(Screen().synthItemDetailInfoSeq, "p2");
  EXPECT_EQ(so().SelectItemSlot, "");
  const std::vector<json> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["req_id"], "myitem_info");
  EXPECT_EQ(sent[0]["issue_seq"], "p2");

  struct Case {
    int stats;
    Strings labels;  // name labels 0 to 8
  };
  // The description lands on an even label. Seven stats fill 0 to 6, leave 7 blank and put it at
  // 8; six fill 0 to 5 and put it straight at 6; one fills 0, leaves 1 blank and puts it at 2.
  // Labels past it must be empty, which also shows that a shorter item clears what a longer one
  // left.
  const Case cases[] = {
      {7,
       {"stat122[FEA032]12", "stat123[FEA032]3", "stat124[FEA032]-1", "stat125[FEA032]4", "stat126[FEA032]0",
        "stat127[FEA032]7", "stat128[FEA032]2", "", "desc_b"}},
      {6,
       {"stat122[FEA032]12", "stat123[FEA032]3", "stat124[FEA032]-1", "stat125[FEA032]4", "stat126[FEA032]0",
        "stat127[FEA032]7", "desc_b", "", ""}},
      {1, {"stat122[FEA032]12", "", "desc_b", "", "", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stats);
    so().synthState = CSynthPenal::STATE_PROD_DETAIL;
    // Remembers the ordinary detail popup's level, which must not change when the answer belongs
    // to the synthesis screen.
    const std::string before = Text("UI/Camera/PanelpopupEq/Myinfo_itemblock_equip/LabelLV");
    Answer("myitem_info_ok", {{"myitem_info", DetailItem(c.stats)}});
    EXPECT_EQ(Text("UI/Camera/PanelpopupEq/Myinfo_itemblock_equip/LabelLV"), before);
    // kDetail ends in a slash for building child paths, so the slash is taken off to name the
    // panel itself.
    EXPECT_TRUE(ShownSelf(kDetail.substr(0, kDetail.size() - 1)));
    Strings labels;
    for (int i = 0; i < 9; ++i) {
      const std::string t = Text(kStat + "LabelStat" + std::to_string(i));
      labels.push_back(t == Desc() ? "desc_b" : t);
      // The value stands in the name label, after the colour tag, so the separate value labels
      // stay empty.
      EXPECT_EQ(Text(kStat + "LabelStatValue" + std::to_string(i)), "");
    }
    EXPECT_EQ(labels, c.labels);
  }
  const std::string b = kDetail + "Myinfo_itemblock_supply/";
  EXPECT_EQ(Text(b + "LabelItemName"), "K float_b");
  EXPECT_EQ(Text(b + "LabelNowLv"), "12");
  EXPECT_EQ(Sprite(b + "Box"), "itembox_unique");
  EXPECT_EQ(Sprite(b + "SpriteGrade"), "Detail_icon_unique");
  EXPECT_TRUE(ShownSelf(b + "ItemFloat"));
  EXPECT_FALSE(ShownSelf(b + "ItemRod"));
  EXPECT_EQ(Sprite(b + "ItemFloat"), "icon_float_b");
  auto* spring = At(kDetail + "Window Root1/UIPanel (Clipped View)")->GetComponent<engine::SpringPanel>();
  ASSERT_NE(spring, nullptr);
  EXPECT_FLOAT_EQ(spring->target.x, 621);
  // No frame has run since the answer, so the spring's target is read and not the place the view
  // has reached.
  EXPECT_FLOAT_EQ(spring->target.y, 149.9982f);

  // The close button acts in any state.
  for (int state : {5, 1, 2, 0}) {
    so().synthState = state;
    // The previous pass hid the panel, so it is shown again; otherwise the check after the click
    // would hold without the click doing anything.
    At(kDetail.substr(0, kDetail.size() - 1))->SetActive(true);
    Click<ClickSynthDetailExitBtn>(kDetail + "Button_Close");
    EXPECT_FALSE(ShownSelf(kDetail.substr(0, kDetail.size() - 1)));
    EXPECT_EQ(so().synthState, 0);
  }
  // Outside the detail state the answer is the ordinary item detail's.
  Answer("myitem_info_ok", {{"myitem_info", DetailItem(1)}});
  EXPECT_FALSE(ShownSelf(kDetail.substr(0, kDetail.size() - 1)));
}

TEST(SynthNumbers, GoldAndCostsReadAsSixtyFourBitWholeNumbers) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> value;
  };
  // The whole text must be one number with at most one sign, so "12a" is refused and not read as
  // 12. 3000000000 does not fit 32 bits and must survive, while a value beyond 64 bits gives no
  // number and is not clamped.
  const Case cases[] = {{"1234567", 1234567},
                        {"3000000000", 3000000000LL},
                        {"-5", -5},
                        {"+7", 7},
                        {"", std::nullopt},
                        {"12a", std::nullopt},
                        {"1.5", std::nullopt},
                        {"+-3", std::nullopt},
                        {"99999999999999999999", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(synthnumbers::Whole(c.text), c.value) << c.text;
  EXPECT_EQ(synthnumbers::Money(std::int64_t{2999999000}), "2,999,999,000");
  // Undoes the grouping that Money adds, so a shown amount can be read as a number again.
  EXPECT_EQ(CSynthPenal::RemoveComma("1,234,567"), "1234567");
}

TEST_F(SynthTest, TheStartChecksMaterialAndGoldThenLowersTheGoldAndSends) {
  struct Case {
    const char* gold;
    const char* cost;
    bool material;
    const char* popup;  // basic popup text, or "exchange"
    const char* shown;  // gold shown after the click
  };
  // With no material the start stops at text177. With 999 against 1000 it offers the exchange.
  // Otherwise the cost is taken off: 1,234,567 - 1000 = 1,233,567, and 3,000,000,000 - 1,000 =
  // 2,999,999,000, which needs more than 32 bits and a cost read without its comma. Gold that is
  // not a number is neither compared nor lowered, and the request still goes out.
  const Case cases[] = {
      {"5,000", "1000", false, "text177", "5,000"}, {"999", "1000", true, "exchange", "999"},
      {"1,234,567", "1000", true, "", "1,233,567"}, {"3,000,000,000", "1,000", true, "", "2,999,999,000"},
      {"lots", "1000", true, "", "lots"},  // the server decides
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gold);
    if (CSynthPenal* open = CSynthPenal::Find()) engine::DestroyImmediate(open->gameObject());
    so().synthState = 0;
    // Popup text, exchange popup and popup type all outlive a pass, so they are cleared or a
    // refusal from an earlier row would count for this one.
    At(kBasicText)->GetComponent<engine::UILabel>()->text.clear();
    At("Popup_Ask_Exchange/Camera")->SetActive(false);
    so().g_CurPopupType.clear();
    // The amount lives in the character's data and again in the label on screen. The start must
    // lower both, so both begin with the same text.
    CharacterInfoEx::Find()->gold = c.gold;
    At(kGoldLabel)->GetComponent<engine::UILabel>()->text = c.gold;
    OpenWith(Info("1", ThreeProbs(), c.cost));
    if (c.material) Click<ClickSynthProdSelectBtn>(kList + "/1_Synth_itemBlock_p1/Button_ProbItemSelect");
    Click<ClickSynthStartBtn>(kS + "Button_Synth_Start");
    const std::vector<json> sent = Requests();
    EXPECT_EQ(engine::TextOrEmpty(CharacterInfoEx::Find()->gold), c.shown);
    if (std::string(c.popup) == "exchange") {
      EXPECT_TRUE(ShownSelf("Popup_Ask_Exchange/Camera"));
      EXPECT_EQ(Text("Popup_Ask_Exchange/Camera/Anchor/Panel_popupBuy1/LabelQuestion"), "text90");
      EXPECT_EQ(so().g_CurPopupType, "Gold");
    }
    if (std::string(c.popup).starts_with("text")) {
      EXPECT_EQ(Text(kBasicText), c.popup);
    }
    // A non-empty popup text marks a refused start: nothing is sent, the state stays idle and no
    // progress popup opens. The remaining checks are for accepted starts.
    if (*c.popup) {
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(so().synthState, 0);
      EXPECT_EQ(At(kS + "popup_Synth_Progress(Clone)"), nullptr);
      continue;
    }
    ASSERT_EQ(sent.size(), 1u);
    // The full request is compared: the item on the screen goes as issue_seq and the chosen
    // material as addition_issue_seq.
    EXPECT_EQ(sent[0].dump(), json::parse(R"({"category":"Fnd","req_id":"synth_exec","char_id":"c1",)"
                                          R"("issue_seq":"m1","addition_issue_seq":"p1"})")
                                  .dump());
    EXPECT_EQ(so().synthState, CSynthPenal::STATE_SYNTH_PROGRESS);
    EXPECT_EQ(Text(kGoldLabel), c.shown);
    engine::GameObject* popup = At(kS + "popup_Synth_Progress(Clone)");
    ASSERT_NE(popup, nullptr);
    EXPECT_FLOAT_EQ(popup->transform.localPosition().z, -520);
    EXPECT_EQ(Text(kS + "popup_Synth_Progress(Clone)/text_Synth_ItemName"), "");
    EXPECT_TRUE(ShownSelf(kS + "popup_Synth_Progress(Clone)/Panel_Item/ItemRod"));
    EXPECT_FLOAT_EQ(Bar(), 0);
    EXPECT_TRUE(LoopPlaying());
  }
}

TEST_F(SynthTest, TheOutcomeWaitsForTheBarTheResultAndTheSecondInformation) {
  struct Case {
    const char* what;
    int framesBeforeResult;  // 0.25 s frames
    int framesToState2;      // frames after the result until the state is 2
  };
  // The bar passes 2.0 s on its ninth frame.
  const Case cases[] = {{"result early", 2, 7}, {"result late", 12, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (CSynthPenal* open = CSynthPenal::Find()) engine::DestroyImmediate(open->gameObject());
    so().synthState = 0;
    CharacterInfoEx::Find()->gold = "5,000";
    OpenWith(Info("1", ThreeProbs()));
    Click<ClickSynthProdSelectBtn>(kList + "/1_Synth_itemBlock_p1/Button_ProbItemSelect");
    Click<ClickSynthStartBtn>(kS + "Button_Synth_Start");
    // Discards the synth_exec request, so that the later check sees the second synth_info alone.
    Sent();
    Frames(c.framesBeforeResult);
    const float frozen = Bar();
    if (c.framesBeforeResult > 8) {
      Frames(3);
      EXPECT_FLOAT_EQ(Bar(), frozen);  // waiting: the bar stays
      EXPECT_EQ(so().synthState, 1);
    } else {
      // The bar shows elapsed time over 2 s: two frames give 0.25 * 2 * 0.5 = 0.25.
      EXPECT_FLOAT_EQ(frozen, 0.25f * c.framesBeforeResult * 0.5f);
    }
    Answer("synth_exec_ok", {{"success_yn", "Y"}});
    // The result uses up the chosen material at once, but the outcome itself is just stored in
    // strSynthResult until the bar is through.
    EXPECT_EQ(Screen().prodItemSeq, "");
    EXPECT_EQ(Screen().strSynthResult, "Y");
    // Stops one frame short to show that the state is still 1, then runs the last frame to pin the
    // exact moment of the change.
    Frames(c.framesToState2 - 1);
    EXPECT_EQ(so().synthState, 1);
    Frames(1);
    EXPECT_EQ(so().synthState, 2);
    EXPECT_EQ(Sent(), (Strings{"synth_info"}));
    // State 2 means the second information has been asked for. The progress popup stays until that
    // answer comes, since the result popup draws the new level from it.
    EXPECT_NE(At(kS + "popup_Synth_Progress(Clone)"), nullptr);
    EXPECT_EQ(At(kS + "Popup_Synth_Success(Clone)"), nullptr);
    Answer("synth_info_ok", Info("2", ThreeProbs()));
    EXPECT_EQ(At(kS + "popup_Synth_Progress(Clone)"), nullptr);
    EXPECT_FALSE(LoopPlaying());
    ASSERT_NE(At(kS + "Popup_Synth_Success(Clone)"), nullptr);
    EXPECT_EQ(Sprite(kS + "Popup_Synth_Success(Clone)/Panel_Item/Sprite (Icon_Synth_Star)"),
              "Icon_GlobalSynth2");
    EXPECT_EQ(Sprite(kProb + "Sprite (itembox_normal)"), "itembox_empty");
    // The state stays at 2 while the result popup is open; its OK button is what brings the screen
    // back to idle.
    EXPECT_EQ(so().synthState, 2);
  }
}

// An outcome the answer does not name is a failure, so the bar does not wait for ever.
TEST_F(SynthTest, AnUnnamedOutcomeOpensTheFailurePopupAndItsOkKeepsTheScreen) {
  OpenWith(Info("1", ThreeProbs()));
  Click<ClickSynthProdSelectBtn>(kList + "/1_Synth_itemBlock_p1/Button_ProbItemSelect");
  Click<ClickSynthStartBtn>(kS + "Button_Synth_Start");
  Answer("synth_exec_ok");
  EXPECT_EQ(log.Count("no \"success_yn\""), 1);
  // Nine frames take the bar past its 2.0 s, as in the test above.
  Frames(9);
  Answer("synth_info_ok", Info("1", ThreeProbs()));
  ASSERT_NE(At(kS + "Popup_Synth_Fail(Clone)"), nullptr);
  Sent();
  // The item is at level 1 here, so OK closes the popup and returns to idle without leaving the
  // screen or refreshing anything. At level 5 the success popup's OK leaves instead.
  Click<ClickSynthPopupOk>(kS + "Popup_Synth_Fail(Clone)/Button_OK");
  EXPECT_EQ(At(kS + "Popup_Synth_Fail(Clone)"), nullptr);
  EXPECT_EQ(so().synthState, 0);
  EXPECT_NE(CSynthPenal::Find(), nullptr);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(SynthTest, LeavingRefreshesMyInfoInOrderAndDestroysTheScreen) {
  struct Case {
    const char* what;
    bool byOk;  // the result popup's OK at level "5", else the close button
    bool afterDetail;
  };
  // Both ways out must run the same refresh. The third row opens a material's detail first,
  // because that clears SelectItemSlot and the clearing has to last beyond the screen.
  const Case cases[] = {
      {"OK at level 5", true, false}, {"close", false, false}, {"close after a detail", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    so().synthState = 0;
    so().SelectItemSlot = "Rod";
    OpenWith(Info("1", ThreeProbs()));
    engine::GameObject* grid = At("UI/Camera/Anchor/Panel_List/EquipPanel/UIGrid");
    ASSERT_NE(grid, nullptr);
    // Plants an old block in the grid and an old entry in the received list, so that finding both
    // empty later proves that leaving cleared them.
    engine::GameObject::Create("old block", grid);
    MyInfoRecvItemList::LMyInfoRecvItemList.emplace_back();
    if (c.afterDetail) {
      Click<ClickSynthProdDetailBtn>(kList + "/0_Synth_itemBlock_p2/Button_ProbItemDetail");
      Answer("myitem_info_ok", {{"myitem_info", DetailItem(2)}});
      Click<ClickSynthDetailExitBtn>(kDetail + "Button_Close");
    }
    if (c.byOk) {
      Click<ClickSynthProdSelectBtn>(kList + "/1_Synth_itemBlock_p1/Button_ProbItemSelect");
      Click<ClickSynthStartBtn>(kS + "Button_Synth_Start");
      Answer("synth_exec_ok", {{"success_yn", "Y"}});
      Frames(9);
      // The second information reports level "5", and this is what turns the popup's OK into
      // leaving the screen.
      Answer("synth_info_ok", Info("5", ThreeProbs()));
      Sent();
      Click<ClickSynthPopupOk>(kS + "Popup_Synth_Success(Clone)/Button_OK");
    } else {
      Sent();
      Click<ClickSynthExitBtn>(kS + "Button_Synth_Exit");
    }
    const std::vector<json> sent = Requests();
    Strings ids;
    for (const json& r : sent) ids.push_back(r["req_id"]);
    // The order is part of the check. The item list is asked for in full (ctg "0", all_yn "Y"),
    // and the detail of m1, the item that was on the screen, comes last.
    EXPECT_EQ(ids, (Strings{"equip_info", "basic_info", "myitem_list", "myitem_info"}));
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[2]["ctg"], "0");
    EXPECT_EQ(sent[2]["all_yn"], "Y");
    EXPECT_EQ(sent[3]["issue_seq"], "m1");
    EXPECT_EQ(so().SelectItemSlot, c.afterDetail ? "" : "Rod");
    EXPECT_EQ(grid->childCount(), 0);
    EXPECT_TRUE(MyInfoRecvItemList::LMyInfoRecvItemList.empty());
    EXPECT_EQ(CSynthPenal::Find(), nullptr);
    EXPECT_EQ(so().synthState, 0);
    Frames(1);
  }
}

TEST_F(SynthTest, TheCloseButtonWaitsForTheIdleState) {
  OpenWith(Info("1", ThreeProbs()));
  // While a synthesis is under way the close button must neither destroy the screen, which still
  // has the result to receive, nor send the refresh.
  so().synthState = CSynthPenal::STATE_SYNTH_PROGRESS;
  Click<ClickSynthExitBtn>(kS + "Button_Synth_Exit");
  EXPECT_NE(CSynthPenal::Find(), nullptr);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(SynthTest, FailuresShowTheirTextCloseTheProgressAndRestoreTheGold) {
  struct Case {
    const char* what;
    const char* resId;
    bool started;
    const char* gold;  // shown afterwards
  };
  // The start takes 1,000 from 5,000. A failed execution gives it back. When the second
  // information fails the synthesis has already been carried out, so the gold stays spent at
  // 4,000. The first row fails before a start, so there is nothing to return.
  const Case cases[] = {
      {"info failure while idle", "synth_info_fail", false, "5,000"},
      {"execute failure", "synth_exec_fail", true, "5,000"},
      {"second information failing", "synth_info_fail", true, "4,000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (CSynthPenal* open = CSynthPenal::Find()) engine::DestroyImmediate(open->gameObject());
    so().synthState = 0;
    CharacterInfoEx::Find()->gold = "5,000";
    At(kGoldLabel)->GetComponent<engine::UILabel>()->text = "5,000";
    At(kBasicText)->GetComponent<engine::UILabel>()->text.clear();
    OpenWith(Info("1", ThreeProbs()));
    if (c.started) {
      Click<ClickSynthProdSelectBtn>(kList + "/1_Synth_itemBlock_p1/Button_ProbItemSelect");
      Click<ClickSynthStartBtn>(kS + "Button_Synth_Start");
      // Makes sure the loop sound is on, so that finding it off after the failure means the
      // failure stopped it.
      ASSERT_TRUE(LoopPlaying());
      if (std::string(c.resId) == "synth_info_fail") {
        Answer("synth_exec_ok", {{"success_yn", "Y"}});
        // Result and finished bar together bring state 2, so the failure below meets the request
        // for the second information and not the first.
        Frames(9);
        ASSERT_EQ(so().synthState, 2);
      }
    }
    Answer(c.resId, {{"code", "some_code"}});
    EXPECT_EQ(Text(kBasicText), "text179");
    EXPECT_EQ(so().synthState, 0);
    EXPECT_EQ(At(kS + "popup_Synth_Progress(Clone)"), nullptr);
    EXPECT_FALSE(LoopPlaying());
    EXPECT_EQ(engine::TextOrEmpty(CharacterInfoEx::Find()->gold), c.gold);
    EXPECT_EQ(Text(kGoldLabel), c.gold);
    // No result popup follows a failed second information answer.
    Frames(10);
    EXPECT_EQ(At(kS + "Popup_Synth_Success(Clone)"), nullptr);
  }
}

TEST_F(SynthTest, AnAnswerWithoutItsBlocksShowsAnEmptyScreen) {
  PressOpen();
  // Both keys are there but with the wrong type: text where an object belongs, and an object where
  // a list belongs. They count as missing, are logged once each, and the screen is drawn empty.
  Answer("synth_info_ok", {{"synth_info", "x"}, {"synth_prob", {{"issue_seq", "p1"}}}});
  EXPECT_EQ(log.Count("no \"synth_info\" object"), 1);
  EXPECT_EQ(log.Count("no \"synth_prob\" list"), 1);
  EXPECT_TRUE(Blocks().empty());
  EXPECT_EQ(Sprite(kMain + "Sprite (itembox_normal)"), "itembox_empty");
  EXPECT_EQ(At(kGains)->childCount(), 0);
  Click<ClickSynthStartBtn>(kS + "Button_Synth_Start");
  // The material check comes first, so a screen without data stops here before its cost matters.
  EXPECT_EQ(Text(kBasicText), "text177");
}

TEST_F(SynthTest, AScreenGoneWithItsSceneLeavesNoStateAndLaterAnswersAreSkipped) {
  OpenWith(Info("1", ThreeProbs()));
  Click<ClickSynthProdDetailBtn>(kList + "/0_Synth_itemBlock_p2/Button_ProbItemDetail");
  ASSERT_EQ(so().synthState, CSynthPenal::STATE_PROD_DETAIL);
  // Destroys the screen directly, without its close button, while a detail is open. The screen has
  // to reset the state as it goes, or later item detail answers would still be routed to it.
  engine::DestroyImmediate(Screen().gameObject());
  EXPECT_EQ(so().synthState, 0);
  // Answers that arrive with no screen are dropped; they must not open a new one.
  Answer("synth_info_ok", Info("1", ThreeProbs()));
  Answer("synth_exec_fail", {{"code", "x"}});
  EXPECT_EQ(CSynthPenal::Find(), nullptr);
  // A transcendence state is that screen's own.
  so().synthState = 105;
  OpenWith(Info("1", ThreeProbs()));
  // Opening the screen sets the state to 0, so 105 has to be written again before the screen goes.
  so().synthState = 105;
  engine::DestroyImmediate(Screen().gameObject());
  // The screen clears no state but its own on the way out. Resetting 105 would take the
  // transcendence screen's item detail answers away from it.
  EXPECT_EQ(so().synthState, 105);
}

// The item detail answer goes to the screen that asked, by the upgrade state.
TEST_F(SynthTest, TheItemDetailGoesToTheScreenTheUpgradeStateNames) {
  Strings details;
  for (const char* name :
       {"RecvMyitemDetailInfoOK", "RecvSynthItemDetailInfoOK", "RecvTransItemDetailInfoOK"}) {
    // Recorders take the place of the three handlers, so the test sees the routing alone and needs
    // no screen. The name is captured by value because the loop variable changes.
    DispatchTable::Bind(name, [&details, name](const PacketReply&) { details.push_back(name); });
  }
  for (int state : {0, 5, 105, 7}) {
    so().synthState = state;
    Answer("myitem_info_ok");
  }
  // 5 goes to synthesis and 105 to transcendence; 0 and the unrelated 7 both fall back to the
  // ordinary item detail.
  EXPECT_EQ(details, (Strings{"RecvMyitemDetailInfoOK", "RecvSynthItemDetailInfoOK",
                              "RecvTransItemDetailInfoOK", "RecvMyitemDetailInfoOK"}));
}

}  // namespace
}  // namespace synthtest
