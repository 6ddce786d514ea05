/*
 * Checks the growth popup for an owned item: bar, level labels, frame and badge, name, stat lists
 * and tabs. The fixture fills the item tables and the open item's grade, a growth answer then
 * draws the popup, and a tab click redraws the lower list from blocks kept from that answer. The
 * name and grade are not taken from the answer, so they have to be in place before it arrives. The
 * last test covers the request that asks for such an answer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/records/CMyItemDetailInfo.h"
#include "core/records/TotalInfo.h"
#include "core/ui/SceneLookup.h"
#include "platform/Log.h"
#include "upgrade/MyInfoGrowthFixture.h"
#include "upgrade/growth/ClickGrowInfoBtn.h"
#include "upgrade/growth/ClickNextTabMaxTab.h"

namespace growthtest {
namespace {

class OwnedGrowthPopup : public MyInfoGrowth {
 protected:
  void SetUp() override {
    MyInfoGrowth::SetUp();
    if (HasFatalFailure()) return;
    TotalInfo hat;
    hat.ItemId = "cos_1";
    hat.KName = "Sun Hat";
    TotalInfo rod;
    rod.ItemId = "rod_g";
    rod.KName = "Tide Rod";
    // The hash tables map an item id to its position in the list, written as text. The blank entry
    // puts the hat at position 1, so a lookup that ignored the hash and took the first entry would
    // find no name.
    so().costumeListEx = {TotalInfo{}, hat};
    so().HashCostumeEx = {{"cos_1", "1"}};
    so().equipListEx = {rod};
    so().HashEquipEx = {{"rod_g", "0"}};
    CMyItemDetailInfo::mGrade = "2";
  }
  // mGrade is static and would carry over into the next test, so it is reset here, ahead of the
  // base clean-up.
  void TearDown() override {
    CMyItemDetailInfo::ResetForTests();
    MyInfoGrowth::TearDown();
  }
  static std::string Root() { return kMyInfoPopup.substr(0, kMyInfoPopup.size() - 1); }
  static std::string NowRows() { return ShownRows(Popup("Panel_UpgradeNow/") + kStatRows); }
  static std::string NextRows() { return ShownRows(Popup("Panel_UpgradeNext/") + kStatRows); }
  // Running the clock for 0.6 seconds first keeps two tab clicks in a row from falling on the same
  // instant.
  static void ClickTab(const std::string& tab) {
    engine::Runtime::Get().StepSeconds(0.6);
    testenv::At(Popup("Panel_UpgradeNext/") + tab)->GetComponent<ClickNextTabMaxTab>()->OnClick();
  }
};

// At level 30 of 30 the sent experience is ignored: 77 of 500 would be about 15 percent, yet the
// bar is full and the current label repeats 500.
TEST_F(OwnedGrowthPopup, TheHighestLevelShowsAFullBarAndItsNextExperienceTwice) {
  engine::LogCapture log;  // the scene holds every object the popup is drawn into
  Answer("myitem_growth_info_ok", OwnedAnswer("cos_1", "30", "77", "500"));
  EXPECT_TRUE(ShownSelf(Root()));
  EXPECT_FLOAT_EQ(BarOf(Popup("Panel_UpgradeNow/Progress Bar")), 1.0f);
  EXPECT_EQ(Text(Popup("Panel_UpgradeNow/Progress Bar/Label_num")), "100");
  EXPECT_EQ(Text(Popup("Panel_UpgradeNow/Label_now")), "500");
  EXPECT_EQ(Text(Popup("Panel_UpgradeNow/Label_max")), "500");
  EXPECT_EQ(Text(Popup("Panel_UpgradeNow/Label_num")), "30");
  for (const char* tab : {"Panel_Next/", "Panel_Max/"}) {
    EXPECT_EQ(Text(Popup("Panel_UpgradeNext/") + tab + "Label_Nextnum"), "11") << tab;
    EXPECT_EQ(Text(Popup("Panel_UpgradeNext/") + tab + "Label_Maxnum"), "30") << tab;
  }
  EXPECT_EQ(Text(Popup("Label_ItemName")), "Sun Hat");
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "missing"), 0);
}

TEST_F(OwnedGrowthPopup, BelowTheHighestLevelTheBarIsExperienceOverTheNextLevelsNeed) {
  struct Case {
    const char* exp;
    const char* nextExp;
    float bar;
    const char* percent;
    bool logged;
  };
  // The percentage rounds halves to the even number: 1/8 is 12.5 and shows "12", while 3/8 is 37.5
  // and shows "38". 300 of 200 is held at a full bar. "2.5" of "10" would be a quarter, but a text
  // that is not a whole number empties the bar and is logged. A need of "0" also empties it,
  // without a log entry.
  const std::vector<Case> cases = {
      {"50", "200", 0.25f, "25", false},
      {"1", "8", 0.125f, "12", false},
      {"3", "8", 0.375f, "38", false},
      {"0", "200", 0.0f, "0", false},
      {"300", "200", 1.0f, "100", false},
      // Nothing to fill toward: an empty bar, not exp / 0.
      {"5", "0", 0.0f, "0", false},
      {"5", "", 0.0f, "0", true},
      {"5", "many", 0.0f, "0", true},
      {"2.5", "10", 0.0f, "0", true},
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    Answer("myitem_growth_info_ok", OwnedAnswer("cos_1", "12", c.exp, c.nextExp));
    const std::string at = std::string(c.exp) + " of " + c.nextExp;
    EXPECT_FLOAT_EQ(BarOf(Popup("Panel_UpgradeNow/Progress Bar")), c.bar) << at;
    EXPECT_EQ(Text(Popup("Panel_UpgradeNow/Progress Bar/Label_num")), c.percent) << at;
    // The two labels show the texts as received, even where the bar could not be worked out from
    // them.
    EXPECT_EQ(Text(Popup("Panel_UpgradeNow/Label_now")), c.exp) << at;
    EXPECT_EQ(Text(Popup("Panel_UpgradeNow/Label_max")), c.nextExp) << at;
    EXPECT_EQ(Text(Popup("Panel_UpgradeNow/Label_num")), "12") << at;
    EXPECT_EQ(log.Contains("is not a whole number"), c.logged) << at;
  }
}

TEST_F(OwnedGrowthPopup, TheFrameAndBadgeFollowTheOpenItemsGrade) {
  struct Case {
    const char* grade;
    const char* frame;
    const char* badge;
  };
  // Grades do not follow the order of the names: "1" is legend and "2" is rare. An unknown or
  // empty grade splits the two sprites, with the frame falling back to noEquip and the badge to
  // the normal one.
  for (const Case& c : std::vector<Case>{{"0", "itembox_normal", "Detail_icon_normal"},
                                         {"1", "itembox_legend", "Detail_icon_legend"},
                                         {"2", "itembox_rare", "Detail_icon_rare"},
                                         {"3", "itembox_unique", "Detail_icon_unique"},
                                         {"9", "noEquip", "Detail_icon_normal"},
                                         {"", "noEquip", "Detail_icon_normal"}}) {
    // Set before the answer, because the sprites are chosen while the answer is drawn.
    CMyItemDetailInfo::mGrade = c.grade;
    Answer("myitem_growth_info_ok", OwnedAnswer("cos_1", "12", "1", "2"));
    EXPECT_EQ(Sprite(Popup("Sprite (itembox_rare)")), c.frame) << c.grade;
    EXPECT_EQ(Sprite(Popup("SpriteGrade")), c.badge) << c.grade;
  }
}

TEST_F(OwnedGrowthPopup, TheNameComesFromTheCostumeTableThenTheEquipmentTable) {
  struct Case {
    const char* item;
    const char* name;
    bool logged;
  };
  for (const Case& c :
       std::vector<Case>{{"cos_1", "Sun Hat", false}, {"rod_g", "Tide Rod", false}, {"nobody", "", true}}) {
    // Plants a stale name so that the unknown item has to clear the label; without it, an empty
    // result could just mean nothing was drawn. The substr cuts the path back to the popup's own
    // object, whose child is the label.
    scenelookup::SetLabel(*At(Popup("Label_ItemName").substr(0, Popup("").size() - 1)), "Label_ItemName",
                          "old");
    engine::LogCapture log;
    Answer("myitem_growth_info_ok", OwnedAnswer(c.item, "12", "1", "2"));
    EXPECT_EQ(Text(Popup("Label_ItemName")), c.name) << c.item;
    EXPECT_EQ(log.Contains("is in no item table"), c.logged) << c.item;
  }
}

// The next level and the highest level arrive in the same answer with different stats, 7 and 2
// against 40 and 9, so the row text tells which block is on show.
TEST_F(OwnedGrowthPopup, TheUpperListShowsTheLevelNowAndTheLowerOpensOnTheNextLevel) {
  Answer("myitem_growth_info_ok", OwnedAnswer("cos_1", "12", "1", "2"));
  EXPECT_EQ(NowRows(), "Atk[FEA032]5");
  EXPECT_EQ(NextRows(), "Atk[FEA032]7|Gold[FEA032]2");
  ClickTab("Panel_Max");
  EXPECT_EQ(NextRows(), "Atk[FEA032]40|Gold[FEA032]9");
  // A new answer opens the lower list on the next level whichever tab was chosen.
  Answer("myitem_growth_info_ok", OwnedAnswer("cos_1", "12", "1", "2"));
  EXPECT_EQ(NextRows(), "Atk[FEA032]7|Gold[FEA032]2");
}

TEST_F(OwnedGrowthPopup, EachTabDrawsItsKeptBlockAndLeavesTheLevelsAlone) {
  Answer("myitem_growth_info_ok", OwnedAnswer("cos_1", "12", "1", "2"));
  // A marker in the level label: if a tab click redrew the levels, this text would be gone
  // afterwards.
  scenelookup::SetLabel(*At(kMyInfoPopup + "Panel_UpgradeNext/Panel_Max"), "Label_Maxnum", "drawn before");
  ClickTab("Panel_Max");
  EXPECT_EQ(NextRows(), "Atk[FEA032]40|Gold[FEA032]9");
  ClickTab("Panel_Next");
  EXPECT_EQ(NextRows(), "Atk[FEA032]7|Gold[FEA032]2");
  EXPECT_EQ(Text(Popup("Panel_UpgradeNext/Panel_Max/Label_Maxnum")), "drawn before");
  // A tab of another name draws nothing.
  engine::GameObject* other = engine::GameObject::Create("Panel_Other");
  // The component goes by the name of the object it sits on, so the same click on "Panel_Other"
  // must leave the last drawn rows in place.
  other->AddComponent<ClickNextTabMaxTab>()->OnClick();
  EXPECT_EQ(NextRows(), "Atk[FEA032]7|Gold[FEA032]2");
}

TEST_F(OwnedGrowthPopup, TheGrowthButtonAsksForTheOpenItemsGrowth) {
  // The selected item's sequence goes out as issue_seq. SendScene is given a known value here to
  // show that the click leaves it unchanged.
  so().SelectItemSeq = "1007";
  so().SendScene = eScene::SCENE_MYITEM_INFO;
  auto* button = At(kMyInfoButton)->GetComponent<ClickGrowInfoBtn>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(ClickSending(*button),
            std::vector<std::string>{
                R"({"char_id":"c1","category":"Fnd","req_id":"myitem_growth_info","issue_seq":"1007"})"});
  EXPECT_EQ(so().SendScene, eScene::SCENE_MYITEM_INFO);
  // Nothing is shown before the answer.
  EXPECT_FALSE(ShownSelf(Root()));
}

}  // namespace
}  // namespace growthtest
