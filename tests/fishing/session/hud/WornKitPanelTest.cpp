/*
 * Checks how the worn-kit slots of the in-game screen are drawn. The fixture fills small item
 * tables in the shared object. A test then writes worn ids, grades, levels and counts into static
 * fields and the ItemCount singleton, calls SetInventory(false) to redraw, and reads the widgets
 * back by path. Changed state reaches the widgets only through that call, so each change is
 * followed by a redraw. One opened screen is redrawn several times per test, which also shows that
 * marks left by an earlier draw are taken down again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../ingame/IngameFixture.h"
#include "character/supply/FishingSupplyInfo.h"
#include "character/supply/useSelectInfo.h"
#include "character/worn/ItemCount.h"
#include "character/worn/cosSelectInfo.h"
#include "character/worn/equipSelectInfo.h"
#include "character/worn/skillSelectInfo.h"
#include "data/CConvertKorean.h"
#include "platform/Log.h"

namespace ingametest {
namespace {

using engine::GameObject;

/// The widget `child` of the panel slot `panel` ("PanelRod", ...).
std::string W(const std::string& panel, const std::string& child) {
  // The child may itself be a path: W("PanelHair", "Panel_upgrade/Label_num") reaches a label
  // nested one level deeper.
  return "UI Root (2D)/Camera_ui/Anchor/PanelItem/" + panel + "/" + child;
}
std::string Sprite(const std::string& path) {
  GameObject* o = testenv::At(path);
  auto* sprite = o ? o->GetComponent<engine::UISprite>() : nullptr;
  // A missing object and a missing sprite component both give this text, so a wrong path fails as
  // a readable mismatch instead of dereferencing null.
  return sprite ? sprite->spriteName : "<no sprite>";
}
bool On(const std::string& path) { return testenv::ShownSelf(path); }

class WornKitPanelTest : public IngameTest {
 protected:
  void SetUp() override {
    IngameTest::SetUp();
    SharedObject2& s = so();
    s.equipList = {Row<EquipInfo>("icon_rod_a"), Row<EquipInfo>("icon_float_a")};
    // Each table maps an id to a row index written as text: "R1" gives "0", which is icon_rod_a.
    // "R9" points to row 7 of a two-row list, so the id is known but its row is not there.
    s.HashTableEquip = {{"R1", "0"}, {"F1", "1"}, {"R9", "7"}};
    s.useList = {Row<UseInfo>("icon_line_a"), Row<UseInfo>("A2020_3_Gbait_1")};
    s.HashTableUse = {{"L1", "0"}, {"G1", "1"}};
    s.baitList = {Row<BaitInfo>("icon_bait_a")};
    s.HashTableBait = {{"B1", "0"}};
    s.costumeList = {Row<CostumeInfo, &CostumeInfo::ItemIcon>("icon_hair_a")};
    s.HashTableCos = {{"H1", "0"}};
    s.skillList = {Row<SkillInfo, &SkillInfo::ItemIcon>("icon_skill_a")};
    s.HashTableSkill = {{"S1", "0"}};
    // The text drawn in place of a quantity of "-1".
    CConvertKorean::KoreaHashTable["14"] = "Unlimited";
  }
  // The default field is formed only when none is passed, so rows whose icon field is ItemIcon,
  // such as CostumeInfo and SkillInfo, need no Item_Icon member.
  template <class R, engine::OptString R::*field = &R::Item_Icon>
  static R Row(const char* icon) {
    R r;
    r.*field = icon;
    return r;
  }
  // Puts on a rod of grade "1" with a maximum durability of "40". A null dur stands for a
  // durability that never arrived, which differs from "0".
  static void WearRod(const std::string& id, const char* dur, const char* enchant, const char* synth) {
    equipSelectInfo::mRodID = id;
    equipSelectInfo::m_RodGrade = "1";
    equipSelectInfo::RodEnchantLv = enchant;
    equipSelectInfo::m_RodSynthLv = synth;
    if (dur) {
      ItemCount::GetInstance()->RodCount = dur;
    } else {
      // ItemCount is a singleton, so without the reset the "4" of the case before would still be
      // there.
      ItemCount::GetInstance()->RodCount.reset();
    }
    ItemCount::GetInstance()->RodMaxCount = "40";
  }
};

// The rod: grade frame, durability, repair mark below 4 (a durability never received reads 0),
// "+n" enchant and the synthesis star, each hidden at "0".
TEST_F(WornKitPanelTest, TheRodSlotDrawsItsDurabilityAndMarks) {
  struct Case {
    const char* name;
    const char* dur;
    const char* enchant;
    const char* synth;
    bool repair;
    const char* enchantText;  ///< null: hidden
    const char* star;         ///< null: hidden
  };
  // The order matters: the second case turns the enchant text and the star on, so the third proves
  // that a redraw hides them again.
  const std::vector<Case> cases = {
      {"durability 3", "3", "0", "0", true, nullptr, nullptr},
      {"durability 4", "4", "5", "2", false, "+5", "Icon_GlobalSynth2"},
      {"never received", nullptr, "0", "0", true, nullptr, nullptr},
  };
  Ingame& ingame = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WearRod("R1", c.dur, c.enchant, c.synth);
    ingame.SetInventory(false);
    EXPECT_TRUE(On(W("PanelRod", "Icon")));
    EXPECT_EQ(Sprite(W("PanelRod", "Icon")), "icon_rod_a");
    EXPECT_EQ(Sprite(W("PanelRod", "Icon_grade")), "itembox_legend");
    // With no durability received the label stays empty, although the repair mark treats the value
    // as 0.
    EXPECT_EQ(testenv::LabelText(W("PanelRod", "Count")), c.dur ? c.dur : "");
    EXPECT_EQ(testenv::LabelText(W("PanelRod", "MaxCount")), "40");
    EXPECT_TRUE(On(W("PanelRod", "Slash")));
    EXPECT_EQ(On(W("PanelRod", "Icon_repair")), c.repair);
    EXPECT_EQ(On(W("PanelRod", "Enchant")), c.enchantText != nullptr);
    if (c.enchantText) {
      EXPECT_EQ(testenv::LabelText(W("PanelRod", "Enchant")), c.enchantText);
    }
    EXPECT_EQ(On(W("PanelRod", "Sprite (Icon_Synth_Star)")), c.star != nullptr);
    if (c.star) {
      EXPECT_EQ(Sprite(W("PanelRod", "Sprite (Icon_Synth_Star)")), c.star);
    }
  }
}

// Supplies show their quantity on the slash label ("-1" as text 14), counts hidden; a ground
// bait with no quantity is an empty slot and hides its water; an empty slot hides everything.
TEST_F(WornKitPanelTest, SupplySlotsShowTheirQuantity) {
  Ingame& ingame = Open();
  useSelectInfo::mLineName = "L1";
  FishingSupplyInfo::m_LineQty = "12";
  // Grade "0" draws the normal frame, while the rod's "1" draws legend and the hair's "3" unique.
  FishingSupplyInfo::m_LineGrade = "0";
  useSelectInfo::mBaitName = "B1";
  FishingSupplyInfo::m_BaitQty = "-1";
  useSelectInfo::mGBaitName = "G1";
  FishingSupplyInfo::m_ChumQty = "3";
  ingame.SetInventory(false);

  EXPECT_EQ(testenv::LabelText(W("PanelGut", "Slash")), "12");
  EXPECT_EQ(Sprite(W("PanelGut", "Icon_grade")), "itembox_normal");
  EXPECT_EQ(testenv::LabelText(W("PanelBait", "Slash")), "Unlimited");
  for (const char* panel : {"PanelGut", "PanelBait", "PanelGbait"}) {
    EXPECT_TRUE(On(W(panel, "Icon"))) << panel;
    EXPECT_TRUE(On(W(panel, "Slash"))) << panel;
    EXPECT_FALSE(On(W(panel, "Count"))) << panel;
    EXPECT_FALSE(On(W(panel, "MaxCount"))) << panel;
  }
  EXPECT_TRUE(testenv::ShownSelf("Gbait/Gbait_c"));

  // Two ways to an empty slot: the ground bait keeps its id "G1" but loses its quantity, while the
  // line keeps its quantity "12" but loses its id.
  FishingSupplyInfo::m_ChumQty = "";
  useSelectInfo::mLineName.clear();
  ingame.SetInventory(false);
  EXPECT_FALSE(testenv::ShownSelf("Gbait/Gbait_c"));
  for (const char* panel : {"PanelGbait", "PanelGut"})
    for (const char* child : {"Icon", "Icon_grade", "Count", "Slash", "MaxCount"})
      EXPECT_FALSE(On(W(panel, child))) << panel << "/" << child;

  // Worn again in the same visit: drawn again.
  useSelectInfo::mLineName = "L1";
  // Quantity and grade were left in place, so restoring the id alone brings the slot back.
  ingame.SetInventory(false);
  EXPECT_TRUE(On(W("PanelGut", "Icon")));
  EXPECT_TRUE(On(W("PanelGut", "Icon_grade")));
  EXPECT_TRUE(On(W("PanelGut", "Slash")));
}

// A costume part at its maximum growth shows the max mark and no growth number; below it the
// number; the repair mark follows the durability.
TEST_F(WornKitPanelTest, CostumeSlotsShowGrowthOrTheMaxMark) {
  Ingame& ingame = Open();
  cosSelectInfo::mHairName = "H1";
  cosSelectInfo::m_HairGrade = "3";
  cosSelectInfo::m_HairMaxGrow = "10";
  ItemCount::GetInstance()->HairCount = "9";
  ItemCount::GetInstance()->HairMaxCount = "9";

  // Growth "10" equals the maximum "10", so the mark replaces the number; the later "4" is below
  // it and is printed.
  cosSelectInfo::m_HairGrowth = "10";
  ingame.SetInventory(false);
  EXPECT_EQ(Sprite(W("PanelHair", "Icon")), "icon_hair_a");
  EXPECT_EQ(Sprite(W("PanelHair", "Icon_grade")), "itembox_unique");
  EXPECT_TRUE(On(W("PanelHair", "Sprite (icon_max)")));
  EXPECT_FALSE(On(W("PanelHair", "Panel_upgrade")));
  EXPECT_FALSE(On(W("PanelHair", "Icon_repair")));

  cosSelectInfo::m_HairGrowth = "4";
  ItemCount::GetInstance()->HairCount = "2";
  ingame.SetInventory(false);
  EXPECT_FALSE(On(W("PanelHair", "Sprite (icon_max)")));
  EXPECT_TRUE(On(W("PanelHair", "Panel_upgrade")));
  EXPECT_EQ(testenv::LabelText(W("PanelHair", "Panel_upgrade/Label_num")), "4");
  EXPECT_TRUE(On(W("PanelHair", "Icon_repair")));

  // Only the name is cleared. Durability "2" and growth "4" remain, so the repair mark and growth
  // panel, both visible a moment ago, must go because the slot is empty.
  cosSelectInfo::mHairName.clear();
  ingame.SetInventory(false);
  for (const char* child : {"Icon", "Icon_grade", "Icon_repair", "Count", "Slash", "MaxCount",
                            "Sprite (icon_max)", "Panel_upgrade"})
    EXPECT_FALSE(On(W("PanelHair", child))) << child;
}

// Skills show their icon with every label hidden, and their enchant levels read "0" after a redraw.
TEST_F(WornKitPanelTest, SkillSlotsShowTheIconAndResetTheEnchantLevels) {
  Ingame& ingame = Open();
  skillSelectInfo::mUpSkillName = "S1";
  skillSelectInfo::UpEnchantLv = "3";
  // No side skill is put on here, yet its level must fall back to "0" as well: the reset does not
  // depend on a worn skill.
  skillSelectInfo::SideEnchantLv = "2";
  ingame.SetInventory(false);
  EXPECT_EQ(Sprite(W("PanelUpskill", "Icon")), "icon_skill_a");
  EXPECT_TRUE(On(W("PanelUpskill", "Icon")));
  for (const char* child : {"Count", "Slash", "MaxCount"})
    EXPECT_FALSE(On(W("PanelUpskill", child))) << child;
  EXPECT_FALSE(On(W("PanelSideskill", "Icon")));
  EXPECT_EQ(skillSelectInfo::UpEnchantLv, "0");
  EXPECT_EQ(skillSelectInfo::SideEnchantLv, "0");
  EXPECT_EQ(skillSelectInfo::DownEnchantLv, "0");
}

// An id its table lacks, or whose row is missing, draws the slot empty and is logged once.
TEST_F(WornKitPanelTest, AnUnknownItemDrawsTheSlotEmptyAndIsLoggedOnce) {
  Ingame& ingame = Open();
  // "R404" fails at the id lookup, "R9" at the row lookup.
  for (const char* id : {"R404", "R9"}) {
    SCOPED_TRACE(id);
    WearRod(id, "10", "0", "0");
    // A fresh capture for each id keeps the counts apart. It spans both redraws below, so a
    // warning repeated on every draw would count 2.
    engine::LogCapture log;
    ingame.SetInventory(false);
    ingame.SetInventory(false);
    EXPECT_FALSE(On(W("PanelRod", "Icon")));
    EXPECT_FALSE(On(W("PanelRod", "Icon_grade")));
    // The quotes around the id are part of the searched text, so a longer id that merely contains
    // it does not match.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, std::string("\"") + id + "\""), 1);
  }
}

}  // namespace
}  // namespace ingametest
