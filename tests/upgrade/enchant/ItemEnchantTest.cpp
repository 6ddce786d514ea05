/*
 * Tests the item enchant without a server: answers go straight to their handlers, so the states
 * between request, answer, running bar and completion can be checked one by one. The first test
 * covers the number helpers alone, and the others follow the flow from the price popup over the go
 * button to the success or failure popup. Requests collect in a shared list that `Sent` empties,
 * so a bare call to it discards what came before the step under test. The popup path constants end
 * in a slash, and cutting off the last character gives the popup object itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/Log.h"
#include "upgrade/EnchantFixture.h"
#include "upgrade/enchant/ClickItemEnchantXBtn.h"
#include "upgrade/enchant/EnchantPopup.h"
#include "upgrade/enchant/EnchantStats.h"

namespace enchanttest {
namespace {

using Strings = std::vector<std::string>;

TEST(EnchantStats, RoundsHalvesToEvenAndReadsBadValuesAsZero) {
  struct Case {
    const char* text;
    double rounded;
  };
  // Both 1.5 and 2.5 give 2, which tells this rounding from plain half-up. "3x" gives 0 and not 3,
  // so the whole text has to be a number. "nan" has to become 0 as well, since a NaN would not
  // compare equal to anything.
  for (const Case& c : std::vector<Case>{{"0.4", 0},
                                         {"0.5", 0},
                                         {"0.6", 1},
                                         {"1.5", 2},
                                         {"2.5", 2},
                                         {"12", 12},
                                         {"", 0},
                                         {"abc", 0},
                                         {"3x", 0},
                                         {"nan", 0}})
    EXPECT_EQ(enchantstats::RoundHalfEven(enchantstats::Value(c.text)), c.rounded) << c.text;
  // The percentage comes from the unrounded values: (0.6 - 0.4) / 0.4 is 50%, although 0.4 by
  // itself rounds to 0.
  EXPECT_EQ(enchantstats::GainLabel(0.4, 0.6), "( +50% )");
  EXPECT_EQ(enchantstats::GainLabel(20, 25), "( +25% )");
  // A start of zero has no percentage, so the label stays empty.
  EXPECT_EQ(enchantstats::GainLabel(0, 0.6), "");
  EXPECT_EQ(enchantstats::Level("4"), 4);
  // Unlike Value, Level gives no value for bad text, so a caller can tell it from a level of 0.
  EXPECT_EQ(enchantstats::Level("4.5"), std::nullopt);
  EXPECT_EQ(enchantstats::Level(""), std::nullopt);
}

class ItemEnchant : public EnchantTest {
 protected:
  /// "label=value[gain]" of each shown row of a grid, in row order.
  static Strings Rows(const std::string& grid, const char* stat, const char* value, const char* gain) {
    // Hidden rows are left out, so the result also shows which rows are visible. A row reads like
    // "stat1=25[( +25% )]", or "stat0=0.6[]" when its gain label is empty; a null `gain` drops the
    // brackets, as the grid of current values has no such column.
    Strings rows;
    for (int n = 1; n <= 7; ++n) {
      const std::string s = grid + stat + std::to_string(n);
      if (!ShownSelf(s)) continue;
      std::string row = Text(s) + "=" + Text(grid + value + std::to_string(n));
      if (gain) row += "[" + Text(grid + gain + std::to_string(n)) + "]";
      rows.push_back(row);
    }
    return rows;
  }
  static Strings Before() {
    return Rows(kItem + "Panel_Stat_Before/Grid/", "Before_Stat_", "Before_value_", nullptr);
  }
  static Strings After() {
    return Rows(kItem + "Panel_Stat_Next/Grid/", "After_Stat_", "After_value_", "After_IncPer_");
  }
};

TEST_F(ItemEnchant, TheEnchantButtonOpensThePopupAndAsksThePrice) {
  // Gives the item block a background that can be recognised later, when the click copies its name
  // to SelectItemGradeBg.
  At("UI/Camera/PanelpopupEq/Myinfo_itemblock_equip/SlicedSprite (bg_itemspace)")
      ->GetComponent<engine::UISprite>()
      ->spriteName = "bg_rare";
  // Set the wrong way round first, so the check below proves that the button clears it.
  so().m_ClickSkillEnchant = true;
  so().g_MyRoomEnchantYN = true;
  so().SendScene = eScene::SCENE_SKILL_INFO;
  // Drops the requests made while the screen opened, so the next read holds the price request
  // alone.
  Sent();
  Click(Handler<EnchantPopup>("UI/Camera/PanelpopupEq/Button_up"));
  EXPECT_EQ(Sent(), Strings{"myitem_enchant_cost"});
  EXPECT_TRUE(ShownSelf(kItem.substr(0, kItem.size() - 1)));
  EXPECT_EQ(so().SelectItemGradeBg, "bg_rare");
  EXPECT_FALSE(so().m_ClickSkillEnchant);
  EXPECT_TRUE(so().g_MyRoomEnchantTutorial);
  // Asking for the price must leave the scene set above as it was.
  EXPECT_EQ(so().SendScene, eScene::SCENE_SKILL_INFO);
}

TEST_F(ItemEnchant, StatRowsCountOnlyStatsThatRoundToOneOrMore) {
  struct Case {
    const char* what;
    std::vector<std::tuple<std::string, std::string, std::string>> stats;
    Strings before, after;
  };
  // Each side is judged by itself. In "halves" attack 0.4 rounds to 0 and has no row before, while
  // 0.6 rounds to 1 and has one after, still printed as 0.6. In "counters apart" attack drops out
  // on the right, and exp_inc appears there with a gain from its unrounded start: (2 - 0.2) / 0.2
  // is 900%. The texts come from the fixture's table: stat0 is attack, stat1 reel_speed, stat4
  // gold_inc, stat5 exp_inc and stat6 time_enhance.
  const std::vector<Case> cases = {
      {"halves",
       {{"attack", "0.4", "0.6"}, {"reel_speed", "20", "25"}},
       {"stat1=20"},
       {"stat0=0.6[( +50% )]", "stat1=25[( +25% )]"}},
      {"from nothing", {{"attack", "0", "0.6"}, {"critical", "0", "0.4"}}, {}, {"stat0=0.6[]"}},
      {"missing or not a number", {{"attack", "", "x"}, {"gold_inc", "abc", "1.5"}}, {}, {"stat4=1.5[]"}},
      {"zero attack moves the first row on",
       {{"attack", "0", "0"}, {"reel_speed", "12", "13"}},
       {"stat1=12"},
       {"stat1=13[( +8% )]"}},
      {"counters apart",
       {{"attack", "3", "0.2"}, {"exp_inc", "0.2", "2"}, {"time_enhance", "5", "6"}},
       {"stat0=3", "stat6=5"},
       {"stat5=2[( +900% )]", "stat6=6[( +20% )]"}},
  };
  for (const Case& c : cases) {
    // Nothing is reset between the cases, so a row left visible by an earlier answer would make
    // the next comparison fail.
    Answer("myitem_enchant_cost_ok", Cost("3", "4", c.stats));
    EXPECT_EQ(Before(), c.before) << c.what;
    EXPECT_EQ(After(), c.after) << c.what;
  }
}

TEST_F(ItemEnchant, TheCostAnswerFillsLevelsPricesCouponsAndIcons) {
  // Normally stored by the click that opens the popup, which this test skips.
  so().SelectItemGradeBg = "bg_rare";
  Answer("myitem_enchant_cost_ok", Cost("3", "4", {}));
  EXPECT_EQ(Text(kItem + "Label_BeforeLv"), "+3");
  EXPECT_EQ(Text(kItem + "Label_AfterLv"), "+4");
  EXPECT_EQ(Text(kItem + "Panel_Price/Label_gold"), "1200");
  EXPECT_EQ(Text(kItem + "Panel_Price/Label_coupon"), "2");
  EXPECT_EQ(Text(kItem + "Panel_Mycoupon/Label_num"), "5");
  EXPECT_EQ(so().g_CurMyEnchantCuponCnt, "5");
  EXPECT_EQ(Text(kItem + "text_Item_name"), "Tide Rod");
  struct Case {
    const char* category;
    const char* shown;
  };
  // The selected category decides which child shows the icon, both in the current item's holder
  // and in the one for the item after the enchant.
  for (const Case& c :
       std::vector<Case>{{"0", "ItemRod"}, {"4", "ItemFloat"}, {"8", "ItemAccesory"}, {"10", "ItemSkill"}}) {
    Panel().mSelectedCategory = c.category;
    Answer("myitem_enchant_cost_ok", Cost("3", "4", {}));
    for (const char* holder : {"Panel_Item/", "Panel_ItemAfter/"}) {
      // All seven children are checked, so the one shown for the category before must be hidden
      // again.
      for (const char* child :
           {"ItemRod", "ItemFloat", "ItemHair", "ItemUpper", "ItemPants", "ItemAccesory", "ItemSkill"})
        EXPECT_EQ(ShownSelf(kItem + holder + child), std::string(child) == c.shown)
            << c.category << holder << child;
      // The icon name is the same for each category, because it comes from the selected item and
      // not from the child that shows it.
      EXPECT_EQ(Sprite(kItem + holder + c.shown), "rod_tide");
      EXPECT_EQ(Sprite(kItem + holder + "Sprite (bg)"), "bg_rare");
    }
  }
}

TEST_F(ItemEnchant, TheTutorialTipComesOnlyWithBothFlags) {
  for (const auto& [enchant, pointer, shown] : std::vector<std::tuple<bool, bool, bool>>{
           {true, true, true}, {true, false, false}, {false, true, false}}) {
    tips.clear();
    so().g_MyRoomEnchantTutorial = enchant;
    so().g_MyRoomTutorialEnchant5 = pointer;
    // The pointer starts out visible each time: the case with both flags must hide it, and the
    // other two must leave it alone.
    At("Tutorial/Camera/Anchor/Item_Enchant/Enchant5")->SetActive(true);
    Answer("myitem_enchant_cost_ok", Cost("3", "4", {}));
    EXPECT_EQ(tips, shown ? Strings{"57"} : Strings{}) << enchant << pointer;
    EXPECT_EQ(ShownSelf("Tutorial/Camera/Anchor/Item_Enchant/Enchant5"), !shown);
    EXPECT_EQ(ShownSelf("Tutorial_TextBox/Camera"), shown);
    // The first case opens the text box, so it is closed by hand before the next case expects it
    // hidden.
    At("Tutorial_TextBox/Camera")->SetActive(false);
  }
}

TEST_F(ItemEnchant, GoIsBlockedWhileSentAndTheBarFillsInTwoAndAHalfSeconds) {
  At(kItem.substr(0, kItem.size() - 1))->SetActive(true);
  Answer("myitem_enchant_cost_ok", Cost("3", "4", {{"attack", "20", "25"}}));
  auto& go = Handler<EnchantGo>(kItem + "Button_go");
  Sent();
  Click(go);
  EXPECT_EQ(Sent(), Strings{"myitem_enchant"});
  EXPECT_TRUE(so().m_ItemEnchanting);
  // With the answer still outstanding, neither a second press nor the close button may have an
  // effect: no request goes out and the popup stays open.
  Click(go);
  Click(Handler<ClickItemEnchantXBtn>(kItem + "Button_X"));
  EXPECT_EQ(Sent(), Strings{});
  // The effect belongs to the running bar, which starts only with the answer.
  EXPECT_TRUE(ShownSelf(kItem + "Panel_Effect") == false);
  EXPECT_TRUE(ShownSelf(kItem.substr(0, kItem.size() - 1)));

  Answer("myitem_enchant_ok", {{"result", {{"prev_ench_lvl", "3"}, {"curr_ench_lvl", "4"}}}});
  // The refresh requests go out as soon as the answer is in, before the bar has run.
  EXPECT_EQ(Sent(), (Strings{"basic_info", "myitem_list"}));
  EXPECT_TRUE(ShownSelf(kProgress.substr(0, kProgress.size() - 1)));
  EXPECT_EQ(Text(kProgress + "text_StageName"), "+4 Tide Rod");
  EXPECT_TRUE(ShownSelf(kProgress + "Panel_Item/ItemRod"));
  // 1.25 s of the 2.5 s make half a bar.
  Step(1, 1.25f);
  EXPECT_FLOAT_EQ(Bar(kItem + "Progress Bar"), 0.5f);
  EXPECT_TRUE(ShownSelf(kItem + "Panel_Effect"));
  Step(1, 1.25f);
  EXPECT_FLOAT_EQ(Bar(kItem + "Progress Bar"), 1.0f);
  EXPECT_FALSE(ShownSelf(kSuccess.substr(0, kSuccess.size() - 1)));  // the completion waits a frame
  Step(1, 1.25f);
  // The third frame runs the completion: the success popup replaces the progress popup, the effect
  // goes, the bar returns to 0 and both flags drop, which leaves the screen ready for another
  // enchant.
  EXPECT_TRUE(ShownSelf(kSuccess.substr(0, kSuccess.size() - 1)));
  EXPECT_FALSE(ShownSelf(kProgress.substr(0, kProgress.size() - 1)));
  EXPECT_FALSE(ShownSelf(kItem + "Panel_Effect"));
  EXPECT_FLOAT_EQ(Bar(kItem + "Progress Bar"), 0.0f);
  EXPECT_FALSE(so().m_ItemEnchanting);
  EXPECT_FALSE(so().m_EnchantStart);
}

TEST_F(ItemEnchant, CompletionsShowTheirPopupAndAskInTheirOrder) {
  struct Case {
    const char* prev;
    const char* curr;
    int tab;
    bool success;
    const char* title;
    Strings answerAsks, completionAsks;
    bool logged;
  };
  // The open tab picks the list asked for with the answer: 0 the items, 3 the supplies, 4 the
  // coupons, and tab 4 asks for its list once more on completion. A success ends with a second
  // "myitem_info" that a failure lacks. An unchanged level (3 to 3) counts as a failure just like
  // a lower one (3 to 2). "4.0" is not accepted as a whole number, so it fails too and logs a
  // warning, while the title still shows the text as it came.
  const std::vector<Case> cases = {
      {"3",
       "4",
       0,
       true,
       "+4 Tide Rod",
       {"basic_info", "myitem_list"},
       {"stat_info", "myitem_info", "equip_info", "myitem_info"},
       false},
      {"3",
       "4",
       4,
       true,
       "+4 Tide Rod",
       {"basic_info", "myitem_coupon_list"},
       {"myitem_coupon_list", "stat_info", "myitem_info", "equip_info", "myitem_info"},
       false},
      {"3",
       "3",
       3,
       false,
       "+3 Tide Rod",
       {"basic_info", "myitem_supply_list"},
       {"stat_info", "myitem_info", "equip_info"},
       false},
      {"3",
       "2",
       4,
       false,
       "+2 Tide Rod",
       {"basic_info", "myitem_coupon_list"},
       {"myitem_coupon_list", "stat_info", "myitem_info", "equip_info"},
       false},
      {"3",
       "4.0",
       0,
       false,
       "+4.0 Tide Rod",
       {"basic_info", "myitem_list"},
       {"stat_info", "myitem_info", "equip_info"},
       true},
  };
  for (const Case& c : cases) {
    // A new capture for each case, so a warning from an earlier one is not counted again.
    engine::LogCapture log;
    so().m_MyRoomClickMenuIndex = c.tab;
    // Both result popups are hidden first, so the one found open below was opened by this case.
    At(kSuccess.substr(0, kSuccess.size() - 1))->SetActive(false);
    At(kFail.substr(0, kFail.size() - 1))->SetActive(false);
    Sent();
    StartItemEnchant(c.prev, c.curr);
    Strings asked = Sent();
    // StartItemEnchant does not read the send list, so the press and the requests that follow the
    // answer come back together, the press first.
    asked.erase(asked.begin());  // the go request
    EXPECT_EQ(asked, c.answerAsks) << c.curr;
    RunBar();
    // The order is part of the check, so requests sent in a different sequence fail even when the
    // set is the same.
    EXPECT_EQ(Sent(), c.completionAsks) << c.curr;
    const std::string popup = c.success ? kSuccess : kFail;
    EXPECT_TRUE(ShownSelf(popup.substr(0, popup.size() - 1))) << c.curr;
    EXPECT_EQ(Text(popup + "text_StageName"), c.title);
    EXPECT_TRUE(ShownSelf(popup + "Panel_Item/ItemRod"));
    EXPECT_EQ(Sprite(popup + "Panel_Item/Sprite (itembox_normal)"), "itembox_rare");
    // The enchant popup closes after a failure as well as after a success.
    EXPECT_FALSE(ShownSelf(kItem.substr(0, kItem.size() - 1)));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "whole numbers") > 0, c.logged) << c.curr;
  }
}

TEST_F(ItemEnchant, TheTutorialPointsAtTheResultAfterASuccess) {
  so().g_MyRoomEnchantTutorial = true;
  StartItemEnchant("3", "4");
  // The answer is in but the bar has not moved yet, so this looks at the tutorial between answer
  // and completion.
  EXPECT_FALSE(ShownSelf("Tutorial/Camera/Anchor/Item_Enchant/Enchant6"));
  RunBar();
  EXPECT_TRUE(ShownSelf("Tutorial/Camera/Anchor/Item_Enchant/Enchant7"));
  // The flag that asks for the price tip is down after the completion, so a later price answer
  // does not bring that tip back.
  EXPECT_FALSE(so().g_MyRoomTutorialEnchant5);
}

TEST_F(ItemEnchant, RefusalsAskToExchangeForGoldOrCouponsAndLetGoWorkAgain) {
  struct Case {
    const char* res;
    const char* code;
    const char* question;  ///< null: nothing shown
    const char* type;
  };
  // The code decides what is asked, not the kind of enchant: the skill's refusal for gold brings
  // the same question as the item's. The questions are the fixture's texts for keys "90" and "92".
  // An unknown code or none at all shows no popup and leaves the type empty.
  const std::vector<Case> cases = {
      {"myitem_enchant_fail", "not_enough_gold", "more gold?", "Gold"},
      {"myitem_enchant_fail", "not_enough_enchant_coupon", "more coupons?", "Coupon"},
      {"skill_enchant_fail", "not_enough_gold", "more gold?", "Gold"},
      {"myitem_enchant_fail", "server_busy", nullptr, ""},
      {"myitem_enchant_fail", nullptr, nullptr, ""}};
  At(kItem.substr(0, kItem.size() - 1))->SetActive(true);
  auto& go = Handler<EnchantGo>(kItem + "Button_go");
  for (const Case& c : cases) {
    so().g_CurPopupType.clear();
    At("Popup_Ask_Exchange/Camera")->SetActive(false);
    Sent();
    Click(go);
    // Each round has to send again, which proves that the refusal before it released the button.
    EXPECT_EQ(Sent(), Strings{"myitem_enchant"});
    // A null code becomes an empty object, so the handler also meets an answer without the field.
    Answer(c.res, c.code ? json{{"code", c.code}} : json::object());
    EXPECT_FALSE(so().m_ItemEnchanting);
    EXPECT_EQ(ShownSelf("Popup_Ask_Exchange/Camera"), c.question != nullptr) << (c.code ? c.code : "none");
    if (c.question) {
      EXPECT_EQ(Text("Popup_Ask_Exchange/Camera/Anchor/Panel_popupBuy1/LabelQuestion"), c.question);
    }
    EXPECT_EQ(so().g_CurPopupType, c.type);
    // A refusal leaves the enchant popup open, so the player can press go again.
    EXPECT_TRUE(ShownSelf(kItem.substr(0, kItem.size() - 1)));
  }
}

}  // namespace
}  // namespace enchanttest

namespace enchanttest {
namespace {

// Checks the scene data and not the behaviour, so a renamed or removed object fails here with its
// path in the message. A path that the enchant code starts to look up belongs in this list too.
TEST_F(ItemEnchant, TheScenesHoldEveryObjectTheEnchantLooksUp) {
  Strings paths = {"Popup_Ask_Exchange/Camera/Anchor/Panel_popupBuy1/LabelQuestion",
                   "Tutorial_TextBox/Camera/Anchor/TutorialTip/Panel_Tip/Label_tip",
                   "UI/Camera/PanelpopupEq/Myinfo_itemblock_equip/SlicedSprite (bg_itemspace)",
                   "UI/Camera/PanelpopupSkill/SkillPopup/Panel_tab/Jerk",
                   "UI/Camera/PanelpopupSkill/SkillPopup/Panel_tab/Lratk",
                   "UI/Camera/PanelpopupSkill/SkillPopup/Panel_tab/pumping",
                   kItem + "Panel_Item/Sprite (bg)",
                   kItem + "Panel_ItemAfter/Sprite (bg)",
                   kItem + "text_Item_nameAfter",
                   kItem + "Panel_Mycoupon/Label_num",
                   kItem + "Panel_Effect",
                   kItem + "Button_X",
                   kSkill + "Panel_Effect",
                   kSkill + "Panel_Mycoupon/Label_num",
                   kSkill + "Panel_Item_After/ItemSkill",
                   kProgress + "text",
                   kProgress + "Panel_Item/Sprite (itembox_normal)"};
  for (const char* step :
       {"Item_Enchant/Enchant5", "Item_Enchant/Enchant6", "Item_Enchant/Enchant7", "Skill_Enchant/Enchant1",
        "Skill_Enchant/Enchant2", "Skill_Enchant/Enchant3", "Skill_Enchant/Enchant4", "popup_alarm/range",
        "popup_alarm/tension_high", "popup_alarm/tension_low"})
    paths.push_back(std::string("Tutorial/Camera/Anchor/") + step);
  // Seven rows with five labels each, 35 paths in all. The objects count from 1, while the
  // fixture's stat texts count from 0.
  for (int n = 1; n <= 7; ++n) {
    const std::string i = std::to_string(n);
    for (const std::string& row :
         {"Panel_Stat_Before/Grid/Before_Stat_" + i, "Panel_Stat_Before/Grid/Before_value_" + i,
          "Panel_Stat_Next/Grid/After_Stat_" + i, "Panel_Stat_Next/Grid/After_value_" + i,
          "Panel_Stat_Next/Grid/After_IncPer_" + i})
      paths.push_back(kItem + row);
  }
  // Success and failure popups have to be built alike, since the completion fills either one
  // through the same child names.
  for (const std::string& popup : {kSuccess, kFail}) {
    for (const char* child :
         {"ItemRod", "ItemFloat", "ItemHair", "ItemUpper", "ItemPants", "ItemAccesory", "ItemSkill",
          "ItemBait", "ItemFishinggut", "ItemGbait", "Sprite (itembox_normal)"})
      paths.push_back(popup + "Panel_Item/" + child);
    paths.push_back(popup + "text_StageName");
  }
  for (const char* label :
       {"BeforeSkill/Labelvalue", "BeforeSkill/LabelCoolTimeValue", "BeforeSkill/LabelEffect1_1",
        "BeforeSkill/Labelunit1_1", "AfterSkill/Labelunit2_1", "AfterSkill/LabelEffect2_1",
        "AfterSkill/Labelvalue2", "AfterSkill/LabelCoolTimeValue2", "text_BeforeEnchant", "text_AfterEnchant",
        "text_Gold", "text_Coupon", "Progress Bar", "text_Item_name", "text_Item_name_next"})
    paths.push_back(kSkill + label);
  // An expectation and not an assertion, so a single run reports all the missing paths.
  for (const std::string& path : paths) EXPECT_NE(At(path), nullptr) << path;
}

}  // namespace
}  // namespace enchanttest
