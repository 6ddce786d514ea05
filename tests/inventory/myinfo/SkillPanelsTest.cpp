/*
 * Draws the skill popup for three skills (up, side, down) and reads the labels back as short
 * strings joined by bars. The inputs are static holders shared by the whole program: the skill
 * levels, the effect table and the enchant price. SetUp() opens the screen, fills the table and
 * price, and writes "old" into the effect and level labels. A test then sets levels, calls Draw()
 * and compares, so a label still reading "old" was not touched by that drawing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/records/SkillDataInfo.h"
#include "core/records/SkillEnchantPrice.h"
#include "data/tables/SkillTable.h"
#include "inventory/MyInfoFixture.h"
#include "platform/Log.h"

namespace {

using V = std::vector<std::string>;
const std::string kPopup = "UI/Camera/PanelpopupSkill/SkillPopup/";

// One skill as the tests address it. `type` is the text that selects it, `group` names its node in
// the popup, and `level` points at the live static holder, so writing through it changes what the
// next drawing reads.
struct Kind {
  const char* type;
  const char* group;
  std::string* level;
  const char* prefix;  // the labels' names in the popup: "<group>/.../<label>"
};
const Kind kKinds[] = {
    {"up", "Jerk", &SkillDataInfo::m_UpSkillLev, "Up"},
    {"lar", "Lratk", &SkillDataInfo::m_LarSkillLev, "LeftRight"},
    {"down", "Pumping", &SkillDataInfo::m_DownSkillLev, "Down"},
};

std::string Grid(const char* group) {
  return kPopup + "Panel_substance/" + group + "/UIPanel (Clipped View)/UIGrid";
}
std::string Now(const char* group, const char* label) { return Grid(group) + "/Grid/NowSkill/" + label; }
std::string After(const char* group, const char* label) { return Grid(group) + "/Grid/AfterSkill/" + label; }

class SkillPanels : public invtest::MyInfoTest {
 protected:
  void SetUp() override {
    MyInfoTest::SetUp();
    // The widgets must exist before the labels are filled below, because SetText() dereferences
    // what it finds without a check.
    ASSERT_TRUE(Open());
    // Up and down show the table's text; the side skill shows value x 100.
    SkillTable::SkillEffectlist.clear();
    // Each row gets its own numbers, so a wrong row or column shows up in the expected strings.
    // Skill "1" has value 41 and cool time 91 at level 14, then 51 and 81 at level 15.
    for (const char* idx : {"1", "2", "3"}) {
      const bool side = std::string(idx) == "2";
      Row(idx, "14", side ? "0.15" : "4" + std::string(idx), "9" + std::string(idx));
      Row(idx, "15", side ? "0.127" : "5" + std::string(idx), "8" + std::string(idx));
    }
    SkillEnchantPrice::m_CurEnchantLev = "14";
    SkillEnchantPrice::m_NextEnchantLev = "15";
    SkillEnchantPrice::m_CostGold = "7000";
    SkillEnchantPrice::m_CostEnchantCoupon = "3";
    // What an earlier drawing left, to see what a drawing keeps.
    for (const Kind& k : kKinds)
      for (const std::string& path :
           {Now(k.group, "CurLev"), Now(k.group, "Effect"), Now(k.group, "CoolTime"),
            After(k.group, "NextLev"), After(k.group, "NextEffect"), After(k.group, "NextCoolTime")})
        SetText(path, "old");
  }
  static void Row(const char* idx, const char* lvl, const std::string& value, const std::string& cool) {
    SkillEffectInfo row;
    row.idx = idx, row.lvl = lvl, row.value = value, row.cooltime = cool;
    SkillTable::SkillEffectlist.push_back(row);
  }
  static void SetText(const std::string& path, const std::string& text) {
    At(path)->GetComponent<engine::UILabel>()->text = text;
  }
  static void Levels(const char* up, const char* side, const char* down) {
    SkillDataInfo::m_UpSkillLev = up;
    SkillDataInfo::m_LarSkillLev = side;
    SkillDataInfo::m_DownSkillLev = down;
  }
  static std::string LevelLabels() {
    const std::string panel = "UI/Camera/Anchor/Panel_Skill/";
    return Text(panel + "UpSkillLevObj") + "|" + Text(panel + "LeftRightSkillLevObj") + "|" +
           Text(panel + "DownSkillLevObj");
  }
  // "effect|cool|next effect|next cool" of a group.
  static std::string Effects(const char* group) {
    return Text(Now(group, "Effect")) + "|" + Text(Now(group, "CoolTime")) + "|" +
           Text(After(group, "NextEffect")) + "|" + Text(After(group, "NextCoolTime"));
  }
  // Which of the button, price panel, group's next block and notice are shown.
  static std::string Shown(const char* group) {
    // One digit for each path in the order listed: "1110" means button, price and next block
    // shown, notice hidden.
    std::string s;
    for (const std::string& path : {kPopup + "Button_ench", kPopup + "Panel_EnchPrice",
                                    Grid(group) + "/Grid/AfterSkill", kPopup + "Label_LEVEL_MAX"})
      s += ShownSelf(path) ? "1" : "0";
    return s;
  }
  static std::string Captions(const char* group) {
    std::string s;
    for (const char* caption :
         {"LabelCoolTime2", "LabelCoolTimeUnit2", "LabelEffect2", "LabelLv.2", "Labelunit2"})
      s += ShownSelf(After(group, caption)) ? "1" : "0";
    return s;
  }
  static std::string Price() {
    return Text(kPopup + "Panel_EnchPrice/SkillEnchantGold") + "|" +
           Text(kPopup + "Panel_EnchPrice/SkillEnchantCoupon");
  }
  static void Draw(const char* selected) {
    // The selection has to be stored first, since SetSkillInfo() takes no argument and draws for
    // the name held here.
    so().m_CurSkillName = selected;
    Panel().SetSkillInfo();
  }
};

TEST_F(SkillPanels, TheLevelLabelsShowMaxAtTheTopLevelAndAMissingOrUnknownSelectionStopsThere) {
  // Matching is exact: "UP" differs from "up" in case, and "jerk" is close to a group name, which
  // is not a selection either. The three level labels are drawn even so, while the effect labels
  // keep "old".
  for (const char* selected : {"", "jerk", "UP"}) {
    SCOPED_TRACE(selected);
    Levels("15", "14", "3");
    so().GridReset = false;
    Draw(selected);
    EXPECT_EQ(LevelLabels(), "MAX|14|3");
    for (const Kind& k : kKinds) {
      EXPECT_EQ(Effects(k.group), "old|old|old|old") << k.group;
      EXPECT_EQ(Text(Now(k.group, "CurLev")), "old");
    }
    EXPECT_FALSE(so().GridReset);
  }
}

TEST_F(SkillPanels, BelowTheTopLevelEachSkillShowsThisAndTheNextLevelWithThePrice) {
  // The side skill's entry is computed: 0.15 x 100 is 15, and 0.127 x 100 is 12.7, shown as 13.
  // The other two show the table's text.
  const char* expected[] = {"41|91|51|81", "15|92|13|82", "43|93|53|83"};
  for (int i = 0; i < 3; ++i) {
    const Kind& k = kKinds[i];
    SCOPED_TRACE(k.type);
    // The skills not under test stay at level 1. A drawing that took the wrong skill's level would
    // look for levels 1 and 2, for which SetUp() adds no rows.
    Levels("1", "1", "1");
    *k.level = "14";
    Draw(k.type);
    EXPECT_EQ(Effects(k.group), expected[i]);
    EXPECT_EQ(Shown(k.group), "1110");
    EXPECT_EQ(Captions(k.group), "11111");
    EXPECT_EQ(Price(), "7000|3");
    // The price's levels go into every skill's labels, whichever is selected.
    for (const Kind& other : kKinds) {
      EXPECT_EQ(Text(Now(other.group, "CurLev")) + "|" + Text(After(other.group, "NextLev")), "14|15")
          << other.group;
    }
    EXPECT_TRUE(so().GridReset);
    EXPECT_EQ(so().SelectGrid.get(), At(Grid(k.group)));
  }
}

TEST_F(SkillPanels, AtTheTopLevelTheNoticeShowsAndOnlyTheSideSkillKeepsItsNextEffect) {
  // Level 15 is now the current one, so its row moves to the front. Next effect and next cool time
  // are emptied, except that the side skill leaves its next effect as it was.
  const char* expected[] = {"51|81||", "13|82|old|", "53|83||"};
  for (int i = 0; i < 3; ++i) {
    const Kind& k = kKinds[i];
    SCOPED_TRACE(k.type);
    Levels("14", "14", "14");
    Draw(k.type);  // first the price and the next level
    ASSERT_EQ(Price(), "7000|3");
    // Replaces what the first drawing wrote, so that a kept label can be told from one drawn
    // again.
    SetText(After(k.group, "NextEffect"), "old");
    *k.level = "15";
    Draw(k.type);
    EXPECT_EQ(Effects(k.group), expected[i]);
    EXPECT_EQ(Shown(k.group), "0001");
    EXPECT_EQ(Captions(k.group), "00000");
    EXPECT_EQ(Price(), "|");
    // The current level still reads 14 although the skill is at 15, because this label comes from
    // the price record, which did not change.
    for (const Kind& other : kKinds) {
      EXPECT_EQ(Text(Now(other.group, "CurLev")) + "|" + Text(After(other.group, "NextLev")), "14|")
          << other.group;
    }
  }
}

TEST_F(SkillPanels, TheSideValueIsAWholePercentageWithHalvesAwayFromZero) {
  struct Case {
    const char* value;
    const char* shown;
  };
  // 0.125 is exact in binary, so it gives a true half: 12.5 becomes 13 and -12.5 becomes -13.
  // Values above 1 are not capped.
  const Case cases[] = {{"0.15", "15"}, {"0.127", "13"}, {"0.125", "13"}, {"-0.125", "-13"}, {"2", "200"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    SkillTable::SkillEffectlist.clear();
    Row("2", "3", c.value, "5");
    Row("2", "4", c.value, "4");
    Levels("1", "3", "1");
    Draw("lar");
    EXPECT_EQ(Effects("Lratk"), std::string(c.shown) + "|5|" + c.shown + "|4");
  }
}

TEST_F(SkillPanels, AMissingRowShowsZeroAndALevelThatIsNoNumberReadsLevelZeroLoggedOnce) {
  engine::LogCapture log;
  // "x" counts as level 0, so the current pair comes from this row and the next pair from the
  // level 1 row below.
  Row("1", "0", "7", "6");
  Row("1", "1", "8", "5");
  Levels("x", "1", "1");
  Draw("up");
  // The second drawing meets the same bad level again, yet the log must still hold a single
  // warning.
  Draw("up");
  EXPECT_EQ(Effects("Jerk"), "7|6|8|5");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "skill level \"x\" is no whole number"), 1);
  Levels("9", "1", "1");  // no rows for 9 and 10
  Draw("up");
  EXPECT_EQ(Effects("Jerk"), "0|0|0|0");
}

}  // namespace
