/*
 * Drives the transcendence screen through its buttons and server answers, then compares sprites,
 * texts, popups, outgoing requests and the shared synthState. A typical test opens the screen,
 * hands it a trans_info_ok answer, picks a material block, presses start, delivers the exec answer
 * and steps frames until the bar ends. synthState lives in the shared object and outlives a
 * screen, so table-driven tests put it back to idle before each row. Reading the sent requests
 * also drains them, so helpers discard old ones before a test checks new ones.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/language/LocalHelper.h"
#include "upgrade/SynthFixture.h"
#include "upgrade/synth/CTransPenal.h"
#include "upgrade/synth/SynthScreenButton.h"

namespace synthtest {
namespace {

using Strings = std::vector<std::string>;

// These prefixes end in a slash so that child names can be appended directly; kTList, by contrast,
// needs one added.
inline const std::string kTMain = kT + "Panel_TransItem_Info/Panel_MainItem_Info/";
inline const std::string kTProb = kT + "Panel_TransItem_Info/Panel_ProbItem_Info/";
inline const std::string kTDetail = kT + "Panel_Trans_ItemDetail/";

// The lvl argument lands in req_lvl, which decides the block order, while synth_lvl stays fixed.
// Probabilities are fractions in text: the defaults 0.25 and 0.05 appear on screen as 25.00% and
// 5.00%.
json TProb(const std::string& seq, const std::string& id, const std::string& lvl, const std::string& grade,
           const std::string& succ = "0.25", const std::string& big = "0.05") {
  return {{"issue_seq", seq},    {"item_id", id},      {"item_nm", "name_" + id},
          {"item_grade", grade}, {"succ_prob", succ},  {"big_succ_prob", big},
          {"synth_lvl", "1"},    {"enchant_lvl", "0"}, {"req_lvl", lvl}};
}

/// "trans_info_ok" for the main rod of `grade` at synthesis level 2, with a rod p1 (level 5) and a
/// float p2 (level 3), so the ascending list is p2, p1.
json TransInfo(const std::string& grade = "2", const std::string& cost = "1000") {
  // The values are chosen to be recognisable later: item_nm is a language key that the failure
  // popup resolves, synth_lvl 2 gives the star sprite Icon_GlobalSynth2, and bonus_prob 0.05 is
  // drawn as 5 %.
  json info = {{"issue_seq", "m1"},   {"item_id", "rod_tide"}, {"item_nm", "item_carbon_rod"},
               {"item_grade", grade}, {"req_lvl", "10"},       {"enchant_lvl", "0"},
               {"synth_lvl", "2"},    {"bonus_prob", "0.05"},  {"synth_trans_cost", cost}};
  return {
      {"trans_info", info},
      {"trans_prob", json::array({TProb("p1", "rod_a", "5", "0"), TProb("p2", "float_b", "3", "2", "0.5")})}};
}

class TransTest : public SynthTest {
 protected:
  void SetUp() override {
    SynthTest::SetUp();
    // A fatal assertion in the base SetUp returns only from that function, so this check stops the
    // derived setup from running on a broken fixture.
    if (HasFatalFailure()) return;
    // Gives the three rarity labels distinct, known texts, so the odds test can tell which table
    // key each label was read from.
    for (const char* t : {"46", "47", "102"}) CConvertKorean::KoreaHashTable[t] = std::string("text") + t;
  }
  void OpenTrans(json info = TransInfo()) {
    // Lets a test call this repeatedly: without it, Find could return the screen of an earlier
    // row.
    if (CTransPenal* open = CTransPenal::Find()) engine::DestroyImmediate(open->gameObject());
    At("UI/Camera/PanelpopupEq")->SetActive(true);
    PressOpen("Btn_Trans_Active");
    ASSERT_NE(CTransPenal::Find(), nullptr);
    // Drops what opening the screen sent, so a later Sent() holds only requests made after this
    // point.
    Sent();
    Answer("trans_info_ok", std::move(info));
  }
  // Precondition: a screen is open, since the result of Find is dereferenced unchecked.
  static CTransPenal& Trans() { return *CTransPenal::Find(); }
  // Takes the whole block name, which joins list position and seq. In the default data p1 is at
  // position 1 because its level 5 sorts after p2's level 3, so a change of levels changes these
  // names.
  void Pick(const std::string& block) {
    Click<ClickSynthProdSelectBtn>(kTList + "/" + block + "/Button_ProbItemSelect");
  }
  void Start() { Click<ClickSynthStartBtn>(kT + "Button_Trans_Start"); }
  /// Started with p1 and answered; the bar not yet run.
  void StartAndAnswer(const std::string& result) {
    OpenTrans();
    Pick("1_Synth_itemBlock_p1");
    Start();
    ASSERT_EQ(so().synthState, CTransPenal::STATE_SYNTH_PROGRESS);
    // Discards the exec request. The answer that follows names a new item, t1, whatever the
    // result, which lets tests prove that a failure ignores it and keeps m1.
    Sent();
    Answer("trans_exec_ok", {{"res_id", "trans_exec_ok"},
                             {"trans_result", result},
                             {"issue_seq", "t1"},
                             {"item_id", "float_b"},
                             {"item_nm", "item_tide_rod"},
                             {"item_grade", "3"}});
  }
};

// With a material picked, grade 0 shows text46 and text47, grade 2 shows text47 and text102, and
// grade 3 has just text102 with an empty second pair. Grades 1 and 7 leave the odds blank yet
// still show the bonus. Without a material the bonus is blank too.
TEST_F(TransTest, TheOddsFollowTheMainGradeAndTheBonusIsAlwaysFilled) {
  struct Case {
    const char* grade;
    bool material;
    Strings labels;  // rarity 1, its value, rarity 2, its value, success, bonus
  };
  const std::string bonus = "( +Bonus 5 % )";
  const Case cases[] = {
      {"0", true, {"text46", "25.00%", "text47", "5.00%", "25.00%", bonus}},
      {"2", true, {"text47", "25.00%", "text102", "5.00%", "25.00%", bonus}},
      {"3", true, {"text102", "25.00%", "", "", "25.00%", bonus}},
      {"1", true, {"", "", "", "", "", bonus}},
      {"7", true, {"", "", "", "", "", bonus}},
      {"0", false, {"", "", "", "", "", ""}},
      {"3", false, {"", "", "", "", "", ""}},
  };
  // The order must match the labels in each case, because the two lists are compared as wholes.
  const Strings paths = {"Panel_Trans_Bg/Label_Rarity_1",
                         "Panel_Trans_Value/Label_Rarity_1_Value",
                         "Panel_Trans_Bg/Label_Rarity_2",
                         "Panel_Trans_Value/Label_Rarity_2_Value",
                         "Panel_Trans_Value/Label_trans_Success_Per",
                         "Panel_Trans_Value/Label_trans_Bonus_Per"};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.grade) + (c.material ? " with a material" : " without"));
    so().synthState = CTransPenal::STATE_NONE;
    OpenTrans(TransInfo(c.grade));
    // Relies on a newly opened screen listing in ascending order again, although the previous row
    // ended with a press of the sort button.
    if (c.material) Pick("1_Synth_itemBlock_p1");
    Strings shown;
    for (const std::string& p : paths) shown.push_back(Text(kT + p));
    EXPECT_EQ(shown, c.labels);
    // A sort rebuilds the list and redraws the odds with the same material.
    Click<ClickSynthSortBtn>(kT + "Button_Trans_Sort");
    shown.clear();
    for (const std::string& p : paths) shown.push_back(Text(kT + p));
    EXPECT_EQ(shown, c.labels);
  }
}

TEST_F(TransTest, TheScreenDrawsTheMainItemTheCostAndTheTranscendenceBlocks) {
  OpenTrans(TransInfo("2", "12345"));
  EXPECT_EQ(Sprite(kTMain + "Sprite (itembox_normal)"), "itembox_rare");
  EXPECT_EQ(Sprite(kTMain + "Item_Icon_rod"), "icon_rod_tide");
  EXPECT_EQ(Sprite(kTMain + "Sprite (Icon_Synth_Star)"), "Icon_GlobalSynth2");
  EXPECT_EQ(Text(kT + "Button_Trans_Start/Label_TransCost"), "12,345");
  EXPECT_EQ(Blocks(kTList), (Strings{"0_Synth_itemBlock_p2", "1_Synth_itemBlock_p1"}));
  // Before a pick the material box is drawn empty; the pick below must fill it.
  EXPECT_EQ(Sprite(kTProb + "Sprite (itembox_normal)"), "itembox_empty");
  Pick("0_Synth_itemBlock_p2");
  EXPECT_EQ(Trans().prodItemIdx, 0);
  EXPECT_EQ(Sprite(kTProb + "Item_Icon_float"), "icon_float_b");
  EXPECT_EQ(Sprite(kTList + "/0_Synth_itemBlock_p2/UISprite"), "Bg_Trans_ProbList_Select");
  EXPECT_EQ(Sprite(kTList + "/1_Synth_itemBlock_p1/UISprite"), "Bg_Synth_ProbList_Unselect");
  // p2 carries its own succ_prob of 0.5, so 50.00% proves the odds come from the picked entry and
  // not from p1's 0.25.
  EXPECT_EQ(Text(kT + "Panel_Trans_Value/Label_trans_Success_Per"), "50.00%");
}

// An entry without a seq never looks chosen while nothing is chosen.
TEST_F(TransTest, AnEntryWithAnEmptySeqIsNotSelected) {
  json info = TransInfo();
  // A cleared choice is also stored as an empty seq, so comparing seqs alone would match this
  // entry. Level 1 sorts it to the front, ahead of levels 3 and 5, and its block name ends right
  // after the underscore.
  info["trans_prob"].push_back(TProb("", "rod_c", "1", "0"));
  OpenTrans(info);
  ASSERT_EQ(Blocks(kTList).front(), "0_Synth_itemBlock_");
  const std::string block = kTList + "/0_Synth_itemBlock_/";
  EXPECT_EQ(Sprite(block + "UISprite"), "Bg_Synth_ProbList_Unselect");
  EXPECT_EQ(Sprite(block + "Button_ProbItemSelect/Background"), "Btn_Synth_Unselect");
  EXPECT_FALSE(ShownSelf(block + "Select_Icon"));
}

// S and B make the answered item t1 the new main item and send nothing. F, and any unknown result
// such as "?", keep m1, show the main item in the failure popup and ask for trans_info again.
TEST_F(TransTest, TheOutcomeOpensItsPopupOnTheFirstFrameAfterTheBar) {
  struct Case {
    const char* result;
    const char* popup;
    const char* name;  // the server text of the item shown
    bool star;
    const char* mainSeq;
    Strings asked;  // sent when the popup opens
  };
  const Case cases[] = {
      {"S", "Popup_Trans_Success", "item_tide_rod", false, "t1", {}},
      {"B", "popup_Trans_BigSuccess", "item_tide_rod", false, "t1", {}},
      {"F", "Popup_Synth_Fail", "item_carbon_rod", true, "m1", {"trans_info"}},
      {"?", "Popup_Synth_Fail", "item_carbon_rod", true, "m1", {"trans_info"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    so().synthState = CTransPenal::STATE_NONE;
    StartAndAnswer(c.result);
    // The exec answer clears the chosen material at once, while the bar still has to run.
    EXPECT_EQ(Trans().prodItemSeq, "");
    EXPECT_EQ(Trans().prodItemIdx, -1);
    EXPECT_EQ(log.Count("is unknown; shown as a failure"), std::string(c.result) == "?" ? 1 : 0);
    const std::string popup = kT + c.popup + "(Clone)";
    // Eight steps making 2.0 s means 0.25 s a step. The bar must pass 2.0 s, not merely reach it,
    // so the popup appears on the ninth step.
    Frames(8);  // exactly 2.0 s: not yet
    EXPECT_EQ(At(popup), nullptr);
    EXPECT_EQ(so().synthState, CTransPenal::STATE_SYNTH_PROGRESS);
    Frames(1);
    ASSERT_NE(At(popup), nullptr);
    EXPECT_EQ(so().synthState, CTransPenal::STATE_SYNTH_RESULT);
    EXPECT_EQ(Sent(), c.asked);
    EXPECT_EQ(At(kT + "popup_Synth_Progress(Clone)"), nullptr);
    EXPECT_FALSE(LoopPlaying());
    // Guards the next comparison: if the key had no text, an empty label would match an empty
    // string and prove nothing.
    ASSERT_NE(LocalHelper::GetLangServer(c.name).txt, "");
    EXPECT_EQ(Text(popup + "/Label_Item_Name"), LocalHelper::GetLangServer(c.name).txt);
    // The main item has synth_lvl 2 and so shows a star; the answered item comes without a
    // synthesis level and shows none.
    EXPECT_EQ(ShownSelf(popup + "/Panel_Item/Sprite (Icon_Synth_Star)"), c.star);
    EXPECT_EQ(Trans().mainItemSeq, c.mainSeq);
    // The star flag doubles as the mark of a failure row, where the popup shows the main rod
    // instead of the answered float.
    if (c.star) {
      EXPECT_TRUE(ShownSelf(popup + "/Panel_Item/ItemRod"));
      // The new information redraws the screen behind the popup.
      Answer("trans_info_ok", TransInfo("3"));
      EXPECT_NE(At(popup), nullptr);
      // The first information had grade 2, drawn as itembox_rare, so itembox_unique can come only
      // from the grade 3 answer just handled.
      EXPECT_EQ(Sprite(kTMain + "Sprite (itembox_normal)"), "itembox_unique");
    } else {
      EXPECT_TRUE(ShownSelf(popup + "/Panel_Item/ItemFloat"));
      EXPECT_EQ(Sprite(popup + "/Panel_Item/Sprite (itembox_normal)"), "itembox_unique");
    }
    EXPECT_EQ(so().synthState, CTransPenal::STATE_SYNTH_RESULT);
    if (CTransPenal* open = CTransPenal::Find()) engine::DestroyImmediate(open->gameObject());
  }
}

// Leaving after a success or by the close button destroys the screen and asks for the item's
// detail; confirming a failure only removes the popup.
TEST_F(TransTest, LeavingAfterASuccessOpensTheTranscendedItemAndAFailureStays) {
  struct Case {
    const char* what;
    const char* result;  // empty: the close button in the idle state
    const char* popup;
    const char* seq;  // the detail asked on leaving; empty when the screen stays
  };
  const Case cases[] = {
      {"success", "S", "Popup_Trans_Success", "t1"},
      {"great success", "B", "popup_Trans_BigSuccess", "t1"},
      {"failure", "F", "Popup_Synth_Fail", ""},
      {"close", "", "", "m1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    so().synthState = CTransPenal::STATE_NONE;
    // A marker value, set so the check after leaving can show that the slot selection survives the
    // way out.
    so().SelectItemSlot = "Rod";
    // Tests the first character, so an empty result string selects the close-button path.
    if (*c.result) {
      StartAndAnswer(c.result);
      Frames(9);
      // For a failure this drops the trans_info request sent as the popup opened; otherwise the
      // check for no requests on leaving would fail.
      Sent();
      Click<ClickSynthPopupOk>(kT + c.popup + "(Clone)/Button_OK");
      EXPECT_EQ(At(kT + c.popup + "(Clone)"), nullptr);
    } else {
      OpenTrans();
      // The exit button must do nothing while an exec is in progress. The first press checks that,
      // and the second, after the return to idle, really leaves.
      so().synthState = CTransPenal::STATE_SYNTH_PROGRESS;
      Click<ClickSynthExitBtn>(kT + "Button_Trans_Exit");
      EXPECT_NE(CTransPenal::Find(), nullptr);
      so().synthState = CTransPenal::STATE_NONE;
      Sent();
      Click<ClickSynthExitBtn>(kT + "Button_Trans_Exit");
    }
    EXPECT_EQ(so().synthState, CTransPenal::STATE_NONE);
    const std::vector<json> sent = Requests();
    if (!*c.seq) {
      EXPECT_TRUE(sent.empty());
      EXPECT_NE(CTransPenal::Find(), nullptr);
      // A failure leaves the screen open, so the row removes it itself.
      engine::DestroyImmediate(Trans().gameObject());
      continue;
    }
    Strings ids;
    for (const json& r : sent) ids.push_back(r["req_id"]);
    // The order matters: the item list and equipment are asked for before the single item, and the
    // check below reads the seq from the third request.
    EXPECT_EQ(ids, (Strings{"myitem_list", "equip_info", "myitem_info"}));
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2]["issue_seq"], c.seq);
    EXPECT_EQ(so().SelectItemSlot, "Rod");
    EXPECT_EQ(CTransPenal::Find(), nullptr);
    Frames(1);
  }
}

// Opening a material's detail puts the screen in STATE_PROD_DETAIL, in which the general
// myitem_info answer fills this screen's detail panel.
TEST_F(TransTest, TheMaterialDetailTakesTheItemAnswerAtState105) {
  OpenTrans();
  Click<ClickSynthProdDetailBtn>(kTList + "/0_Synth_itemBlock_p2/Button_ProbItemDetail");
  EXPECT_EQ(so().synthState, CTransPenal::STATE_PROD_DETAIL);
  EXPECT_EQ(Trans().transItemDetailInfoSeq, "p2");
  EXPECT_EQ(Sent(), (Strings{"myitem_info"}));
  Answer("myitem_info_ok", {{"myitem_info",
                             {{"item_id", "float_b"},
                              {"item_grade", "3"},
                              {"parts", "4"},
                              {"synth_lvl", "0"},
                              {"req_lvl", "12"},
                              {"attack", "4.50"}}}});
  // Strips the trailing slash from the prefix, because the panel itself is looked up here and not
  // a child.
  EXPECT_TRUE(ShownSelf(kTDetail.substr(0, kTDetail.size() - 1)));
  EXPECT_EQ(Text(kTDetail + "Myinfo_itemblock_supply/LabelItemName"), "K float_b");
  // An attack of 4.50 is shown as 4, without its fraction.
  EXPECT_EQ(Text(kTDetail + "Window Root1/UIPanel (Clipped View)/UIGrid/STAT/LabelStat0"),
            "stat122[FEA032]4");
  Click<ClickSynthDetailExitBtn>(kTDetail + "Button_Close");
  EXPECT_FALSE(ShownSelf(kTDetail.substr(0, kTDetail.size() - 1)));
  EXPECT_EQ(so().synthState, CTransPenal::STATE_NONE);
}

// The start, the gold check, the bar and the failures are one piece both screens use.
TEST_F(TransTest, BothScreensShareTheStartTheGoldCheckTheBarAndTheErrors) {
  // One row describes one screen, so the same steps run against both; the message ids, root path
  // and state numbers are what differ.
  struct Screen {
    const char* what;
    std::function<void(const std::string& cost)> open;  // open and choose a material
    std::string root;
    const char* start;
    const char* exec;
    const char* execFail;
    const char* infoFail;
    // Synthesis and transcendence share one synthState but use separate numbers: 0 and 1 for the
    // first, 100 and 101 for the second.
    int idle;
    int progress;
  };
  const Screen screens[] = {
      {"synthesis",
       [this](const std::string& cost) {
         OpenWith(Info("1", ThreeProbs(), cost));
         Click<ClickSynthProdSelectBtn>(kList + "/1_Synth_itemBlock_p1/Button_ProbItemSelect");
       },
       kS, "Button_Synth_Start", "synth_exec", "synth_exec_fail", "synth_info_fail", 0, 1},
      {"transcendence",
       [this](const std::string& cost) {
         OpenTrans(TransInfo("2", cost));
         Pick("1_Synth_itemBlock_p1");
       },
       kT, "Button_Trans_Start", "trans_exec", "trans_exec_fail", "trans_info_fail", 100, 101},
  };
  for (const Screen& s : screens) {
    SCOPED_TRACE(s.what);
    auto reset = [&] {
      if (CSynthPenal* open = CSynthPenal::Find()) engine::DestroyImmediate(open->gameObject());
      if (CTransPenal* open = CTransPenal::Find()) engine::DestroyImmediate(open->gameObject());
      // Set after the screens are destroyed, since a screen going away can write its own idle
      // number into the shared state.
      so().synthState = s.idle;
      CharacterInfoEx::Find()->gold = "5,000";
      At(kGoldLabel)->GetComponent<engine::UILabel>()->text = "5,000";
      At(kBasicText)->GetComponent<engine::UILabel>()->text.clear();
      At("Popup_Ask_Exchange/Camera")->SetActive(false);
    };
    reset();
    // A cost of 6,000 against 5,000 gold must open the exchange question and stop there: no
    // request goes out and the state stays idle. Costs and gold are texts with thousands
    // separators here.
    s.open("6,000");
    Click<ClickSynthStartBtn>(s.root + s.start);
    EXPECT_TRUE(ShownSelf("Popup_Ask_Exchange/Camera"));
    EXPECT_EQ(so().synthState, s.idle);
    EXPECT_TRUE(Sent().empty());

    reset();
    s.open("1,000");
    Click<ClickSynthStartBtn>(s.root + s.start);
    EXPECT_EQ(Sent(), (Strings{s.exec}));
    EXPECT_EQ(so().synthState, s.progress);
    // The cost is taken off the label on start, before any answer: 5,000 less 1,000. The exec
    // failure below has to bring it back to 5,000.
    EXPECT_EQ(Text(kGoldLabel), "4,000");
    EXPECT_TRUE(LoopPlaying());
    Frames(2);
    engine::GameObject* bar = At(s.root + "popup_Synth_Progress(Clone)/Progress Bar_Inchant");
    ASSERT_NE(bar, nullptr);
    // Two steps of 0.25 s are 0.5 s of the 2.0 s bar, hence 0.25.
    EXPECT_FLOAT_EQ(bar->GetComponent<engine::UIProgressBar>()->value(), 0.25f);
    Answer(s.execFail, {{"res_id", s.execFail}, {"code", "x"}});
    EXPECT_EQ(Text(kBasicText), "text179");
    EXPECT_EQ(so().synthState, s.idle);
    EXPECT_EQ(At(s.root + "popup_Synth_Progress(Clone)"), nullptr);
    EXPECT_FALSE(LoopPlaying());
    EXPECT_EQ(Text(kGoldLabel), "5,000");

    // The information failing leaves the gold alone.
    At(kBasicText)->GetComponent<engine::UILabel>()->text.clear();
    Answer(s.infoFail, {{"res_id", s.infoFail}, {"code", "x"}});
    EXPECT_EQ(Text(kBasicText), "text179");
    EXPECT_EQ(so().synthState, s.idle);
  }
}

// The state is left at detail on purpose, so the return to idle can come only from the
// destruction. An answer arriving afterwards finds no screen and is logged instead of handled, one
// line for each of the two sent here.
TEST_F(TransTest, AScreenGoneWithItsSceneGoesBackToIdleAndLaterAnswersAreSkipped) {
  OpenTrans();
  Click<ClickSynthProdDetailBtn>(kTList + "/0_Synth_itemBlock_p2/Button_ProbItemDetail");
  engine::DestroyImmediate(Trans().gameObject());
  EXPECT_EQ(so().synthState, CTransPenal::STATE_NONE);
  Answer("trans_info_ok", TransInfo());
  Answer("trans_exec_fail", {{"code", "x"}});
  EXPECT_EQ(log.Count("no transcendence screen is open"), 2);
}

}  // namespace
}  // namespace synthtest
