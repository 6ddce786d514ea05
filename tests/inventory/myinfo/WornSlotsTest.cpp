/*
 * Puts on a full set of worn items and supplies, draws the nine slot panels and checks their
 * icons, grade boxes, marks, numbers and click handlers. The state lives in static holders and in
 * shared lists and maps, which the drawing turns into widgets. SetUp() fills the lists, opens the
 * screen and only then fills the holders. The table-driven tests call WearAll() to return to a
 * known outfit, change one or two holders, call Redraw() and read the widgets. Widgets keep their
 * state between drawings, so several tests set a mark beforehand to see whether it is kept or
 * changed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "character/detail/ClickMyEquipItemDetail.h"
#include "character/supply/FishingSupplyInfo.h"
#include "character/worn/cosSelectInfo.h"
#include "character/worn/equipSelectInfo.h"
#include "data/CConvertKorean.h"
#include "inventory/MyInfoFixture.h"
#include "platform/Log.h"

namespace {

using E = equipSelectInfo;
using C = cosSelectInfo;
using F = FishingSupplyInfo;
constexpr const char* kWear = "UI/Camera/Anchor/Panel_Wear/";

class WornSlots : public invtest::MyInfoTest {
 protected:
  void SetUp() override {
    MyInfoTest::SetUp();
    // Row 0 of each table is what an id the map lacks shows.
    so().equipList = {Equip("eq_row0"), Equip("rod_icon"), Equip("float_icon")};
    // The maps hold list positions as text: "rod_1" leads to "1", hence to equipList[1] and
    // "rod_icon".
    so().HashTableEquip = {{"rod_1", "1"}, {"float_1", "2"}};
    so().costumeList = {Costume("cos_row0"), Costume("hair_icon"), Costume("acc_icon")};
    so().HashTableCos = {{"hair_1", "1"}, {"acc_1", "2"}};
    so().useList = {Use("use_row0"), Use("line_icon"), Use("gbait_icon")};
    so().HashTableUse = {{"line_1", "1"}, {"gbait_1", "2"}};
    so().baitList = {Bait("bait_row0"), Bait("bait_icon")};
    so().HashTableBait = {{"bait_1", "1"}};
    // The text a supply shows when its quantity is -1.
    CConvertKorean::KoreaHashTable["14"] = "Unlimited";
    ASSERT_TRUE(Open());
    WearAll();  // as the worn-item answers do, after the screen's creation has reset the holders
  }
  // The icon field is named differently in costume rows than in the others, so the member to fill
  // is passed in as a pointer.
  template <class Row>
  static Row WithIcon(engine::OptString Row::*field, const char* icon) {
    Row r;
    r.*field = icon;
    return r;
  }
  static EquipInfo Equip(const char* icon) { return WithIcon(&EquipInfo::Item_Icon, icon); }
  static CostumeInfo Costume(const char* icon) { return WithIcon(&CostumeInfo::ItemIcon, icon); }
  static UseInfo Use(const char* icon) { return WithIcon(&UseInfo::Item_Icon, icon); }
  static BaitInfo Bait(const char* icon) { return WithIcon(&BaitInfo::Item_Icon, icon); }
  // Resets the holders to one known outfit, which undoes what the previous case changed. "upper_x"
  // and "pants_x" are absent from the costume map on purpose, so they fall back to row 0. The
  // sequence numbers run from 11 to 16 without repeats, so a handler given another slot's number
  // is noticed.
  static void WearAll() {
    E::mRodID = "rod_1", E::mRodSeq = "11", E::mRodDur = "50", E::mRodMaxDur = "60";
    E::RodEnchantLv = "0", E::m_RodGrade = "1", E::m_RodSynthLv = "0";
    E::mFloatName = "float_1", E::mFloatSeq = "12", E::mFloatDur = "40", E::mFloatMaxDur = "45";
    E::FloatEnchantLv = "0", E::m_FloatGreade = "2", E::m_FloatSynthLv = "0";
    C::mHairName = "hair_1", C::mHairSeq = "13", C::mHairDur = "-1", C::mHairMaxDur = "-1";
    C::m_HairGrade = "0", C::m_HairGrowth = "1", C::m_HairMaxGrow = "7";
    C::mUpperName = "upper_x", C::mUpperSeq = "14", C::mUpperDur = "9", C::mUpperMaxDur = "9";
    C::m_UpperGrade = "3", C::m_UpperGrowth = "2", C::m_UpperMaxGrow = "7";
    C::mPantsName = "pants_x", C::mPantsSeq = "15", C::mPantsDur = "9", C::mPantsMaxDur = "9";
    C::m_PantsGrade = "0", C::m_PantsGrowth = "3", C::m_PantsMaxGrowth = "7";
    C::mAccessoryName = "acc_1", C::mAccessorySeq = "16", C::mAccessoryDur = "20", C::mAccessoryMaxDur = "30";
    C::m_AccessoryGrade = "1", C::m_AccessoryGrowth = "4", C::m_AccessoryMaxGrow = "7";
    F::m_LineID = "line_1", F::m_LineGrade = "0", F::m_LineQty = "5";
    F::m_BaitID = "bait_1", F::m_BaitGrade = "1", F::m_BaitQty = "-1";
    F::m_ChumID = "gbait_1", F::m_ChumGrade = "2", F::m_ChumQty = "3";
  }
  // Worn items and supplies are drawn by separate calls. Both run here, so a check on any of the
  // nine panels sees the current holders.
  static void Redraw() {
    Panel().SetMyItemEquip();
    Panel().SetMyItemSupply();
  }
  static std::string P(const std::string& panel, const std::string& child) {
    return kWear + panel + "/" + child;
  }
  static void SetShown(const std::string& path, bool on) { At(path)->SetActive(on); }
};

TEST_F(WornSlots, GradeLookupsNameTheFourGradesOnly) {
  struct Case {
    const char* grade;
    const char* icon;
    const char* name;
  };
  // The digits run normal, legend, rare, unique. Anything else, here "5" and the empty text, gives
  // the icon "noEquip" and an empty name.
  for (const Case& c :
       {Case{"0", "itembox_normal", "grade_normal"}, Case{"1", "itembox_legend", "grade_legend"},
        Case{"2", "itembox_rare", "grade_rare"}, Case{"3", "itembox_unique", "grade_unique"},
        Case{"5", "noEquip", ""}, Case{"", "noEquip", ""}}) {
    EXPECT_EQ(cMyRoomPanel::GetGradeIcon(c.grade), c.icon) << c.grade;
    EXPECT_EQ(cMyRoomPanel::GradeName(c.grade), c.name) << c.grade;
  }
}

TEST_F(WornSlots, TheRepairMarkShowsBelowFourAndAnEmptyDurabilityFollowsItsSlotsRule) {
  struct Case {
    const char* name;
    const char* panel;
    std::string* dur;
    const char* value;
    bool markBefore, markAfter;
    const char* nowDur;
  };
  // Where the mark should change, it starts in the opposite state; where it should be kept, both
  // states are tried for the rod. An empty rod or accessory durability leaves the mark alone, but
  // an empty float durability counts as 0. "ten" also counts as 0 for the mark, while the label
  // still shows the raw text.
  const Case cases[] = {
      {"rod 3", "PanelRod", &E::mRodDur, "3", false, true, "3"},
      {"rod 4", "PanelRod", &E::mRodDur, "4", true, false, "4"},
      {"rod empty keeps a shown mark", "PanelRod", &E::mRodDur, "", true, true, ""},
      {"rod empty keeps a hidden mark", "PanelRod", &E::mRodDur, "", false, false, ""},
      {"rod not a number reads 0", "PanelRod", &E::mRodDur, "ten", false, true, "ten"},
      {"float 3", "PanelFloat", &E::mFloatDur, "3", false, true, "3"},
      {"float 4", "PanelFloat", &E::mFloatDur, "4", true, false, "4"},
      {"float empty is 0", "PanelFloat", &E::mFloatDur, "", false, true, "0"},
      {"accessory 3", "PanelAccesory", &C::mAccessoryDur, "3", false, true, "3"},
      {"accessory 4", "PanelAccesory", &C::mAccessoryDur, "4", true, false, "4"},
      {"accessory empty keeps the mark", "PanelAccesory", &C::mAccessoryDur, "", true, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WearAll();
    *c.dur = c.value;
    // Must come after WearAll() and before Redraw(), because with an empty durability the drawing
    // keeps whatever state it finds here.
    SetShown(P(c.panel, "Icon_repair"), c.markBefore);
    Redraw();
    EXPECT_EQ(ShownSelf(P(c.panel, "Icon_repair")), c.markAfter);
    EXPECT_EQ(Text(P(c.panel, "PanelDur/NowDur")), c.nowDur);
  }
  // The empty float durability stays "0" in the holder.
  WearAll();
  // The drawing writes to its input here: it replaces the empty text in the holder itself, not
  // only in the label.
  E::mFloatDur = "";
  Redraw();
  EXPECT_EQ(E::mFloatDur, "0");
  // The accessory's slash follows whether it has a durability.
  C::mAccessoryDur = "";
  Redraw();
  EXPECT_FALSE(ShownSelf(P("PanelAccesory", "PanelDur/DurSlash")));
  C::mAccessoryDur = "8";
  Redraw();
  EXPECT_TRUE(ShownSelf(P("PanelAccesory", "PanelDur/DurSlash")));
  EXPECT_EQ(Text(P("PanelAccesory", "PanelDur/MaxDur")), "30");
}

TEST_F(WornSlots, RodAndFloatShowIconGradeEnchantAndSynthesis) {
  // `enchant` and `synth` point at the holders of the item under test. The expected text and star
  // name are compared only when their widget should be shown, so the empty ones in the plain cases
  // check nothing.
  struct Case {
    const char* name;
    const char* panel;
    std::string* enchant;
    std::string* synth;
    const char* enchantLv;
    const char* synthLv;
    bool enchantShown;
    const char* enchantText;
    bool starShown;
    const char* star;
  };
  // Level "0" hides the widget. Otherwise the enchant label is a plus sign and the level, and the
  // star's sprite name ends in the synthesis level, so synthesis 2 gives "Icon_GlobalSynth2".
  const Case cases[] = {
      {"rod plain", "PanelRod", &E::RodEnchantLv, &E::m_RodSynthLv, "0", "0", false, "", false, ""},
      {"rod +3, synth 2", "PanelRod", &E::RodEnchantLv, &E::m_RodSynthLv, "3", "2", true, "+3", true,
       "Icon_GlobalSynth2"},
      {"float plain", "PanelFloat", &E::FloatEnchantLv, &E::m_FloatSynthLv, "0", "0", false, "", false, ""},
      {"float +9, synth 5", "PanelFloat", &E::FloatEnchantLv, &E::m_FloatSynthLv, "9", "5", true, "+9", true,
       "Icon_GlobalSynth5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WearAll();
    *c.enchant = c.enchantLv;
    *c.synth = c.synthLv;
    Redraw();
    EXPECT_EQ(ShownSelf(P(c.panel, "Enchant")), c.enchantShown);
    if (c.enchantShown) {
      EXPECT_EQ(Text(P(c.panel, "Enchant")), c.enchantText);
    }
    EXPECT_EQ(ShownSelf(P(c.panel, "Sprite (Icon_Synth_Star)")), c.starShown);
    if (c.starShown) {
      EXPECT_EQ(Sprite(P(c.panel, "Sprite (Icon_Synth_Star)")), c.star);
    }
  }
  // Only the float was changed by the last case, so the rod is still the one from WearAll():
  // "rod_1" at position 1, grade "1".
  EXPECT_EQ(Sprite(P("PanelRod", "Item/ItemRod")), "rod_icon");
  EXPECT_EQ(Sprite(P("PanelRod", "Icon_grade")), "itembox_legend");
  EXPECT_EQ(Sprite(P("PanelFloat", "Item/ItemFloat")), "float_icon");
  EXPECT_EQ(Text(P("PanelFloat", "PanelDur/MaxDur")), "45");
  // Nothing worn: the empty id reads row 0, the missing grade "noEquip".
  E::mRodID = "", E::m_RodGrade = "";
  Redraw();
  EXPECT_EQ(Sprite(P("PanelRod", "Item/ItemRod")), "eq_row0");
  EXPECT_EQ(Sprite(P("PanelRod", "Icon_grade")), "noEquip");
}

TEST_F(WornSlots, CostumePartsShowTheirGrowthOrTheMaxMark) {
  struct Case {
    const char* name;
    const char* panel;
    std::string* growth;
    std::string* max;
  };
  // The holder names are not uniform: the pants use m_PantsMaxGrowth where the other parts end in
  // MaxGrow.
  const Case parts[] = {{"hair", "PanelHair", &C::m_HairGrowth, &C::m_HairMaxGrow},
                        {"upper", "PanelUpper", &C::m_UpperGrowth, &C::m_UpperMaxGrow},
                        {"pants", "PanelPants", &C::m_PantsGrowth, &C::m_PantsMaxGrowth},
                        {"accessory", "PanelAccesory", &C::m_AccessoryGrowth, &C::m_AccessoryMaxGrow}};
  for (const Case& c : parts) {
    SCOPED_TRACE(c.name);
    WearAll();
    *c.growth = "6", *c.max = "7";
    // Growth 6 of 7 is below the limit, so the number shows. Once growth equals the maximum, the
    // number gives way to the max mark; the two are not shown together.
    Redraw();
    EXPECT_TRUE(ShownSelf(P(c.panel, "Panel_upgrade")));
    EXPECT_EQ(Text(P(c.panel, "Panel_upgrade/Label_num")), "6");
    EXPECT_FALSE(ShownSelf(P(c.panel, "Sprite (icon_max)")));
    *c.growth = "7";
    Redraw();
    EXPECT_FALSE(ShownSelf(P(c.panel, "Panel_upgrade")));
    EXPECT_TRUE(ShownSelf(P(c.panel, "Sprite (icon_max)")));
  }
  EXPECT_EQ(Sprite(P("PanelHair", "Item/ItemHair")), "hair_icon");
  // "upper_x" is not in the costume map, so the panel shows the icon of row 0 instead of staying
  // empty.
  EXPECT_EQ(Sprite(P("PanelUpper", "Item/ItemUpper")), "cos_row0");
  EXPECT_EQ(Sprite(P("PanelUpper", "Icon_grade")), "itembox_unique");
  // A worn item's -1 is shown as it stands. Only the supply panels turn it into the "Unlimited"
  // text.
  EXPECT_EQ(Text(P("PanelHair", "PanelDur/NowDur")), "-1");

  // No accessory worn: its icon, grade box, growth and max mark are hidden.
  C::mAccessoryName = "", C::m_AccessoryGrade = "";
  Redraw();
  for (const char* child : {"Icon_grade", "Panel_upgrade", "Sprite (icon_max)", "Item/ItemAccessory"})
    EXPECT_FALSE(ShownSelf(P("PanelAccesory", child))) << child;
  // Wearing an accessory again must switch the hidden icon back on. The grade is now "2" instead
  // of "1", so a box left over from the earlier drawing would show the wrong sprite.
  C::mAccessoryName = "acc_1", C::m_AccessoryGrade = "2";
  Redraw();
  EXPECT_TRUE(ShownSelf(P("PanelAccesory", "Item/ItemAccessory")));
  EXPECT_EQ(Sprite(P("PanelAccesory", "Item/ItemAccessory")), "acc_icon");
  EXPECT_EQ(Sprite(P("PanelAccesory", "Icon_grade")), "itembox_rare");
}

TEST_F(WornSlots, SuppliesShowTheirQuantityWithMinusOneUnlimited) {
  struct Case {
    const char* name;
    const char* panel;
    // The supply quantities are engine::OptString, unlike the worn items' holders, which the other
    // tables reach through std::string pointers.
    engine::OptString* qty;
    const char* value;
    const char* shown;
  };
  // -1 becomes the "Unlimited" text, while 0 is an ordinary quantity and is shown. Text that is no
  // number also shows as 0.
  const Case cases[] = {
      {"line unlimited", "PanelFishinggut", &F::m_LineQty, "-1", "Unlimited"},
      {"line none left", "PanelFishinggut", &F::m_LineQty, "0", "0"},
      {"line 25", "PanelFishinggut", &F::m_LineQty, "25", "25"},
      {"bait unlimited", "PanelBait", &F::m_BaitQty, "-1", "Unlimited"},
      {"bait 7", "PanelBait", &F::m_BaitQty, "7", "7"},
      {"ground bait 0", "PanelGbait", &F::m_ChumQty, "0", "0"},
      {"ground bait not a number", "PanelGbait", &F::m_ChumQty, "lots", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WearAll();
    *c.qty = c.value;
    Redraw();
    // A supply has no durability, so its quantity goes into the label that holds the slash for
    // worn items, and the labels on either side of it are hidden.
    EXPECT_EQ(Text(P(c.panel, "PanelDur/DurSlash")), c.shown);
    for (const char* hidden : {"PanelDur/NowDur", "PanelDur/MaxDur", "Enchant"})
      EXPECT_FALSE(ShownSelf(P(c.panel, hidden))) << hidden;
  }
  EXPECT_EQ(Sprite(P("PanelFishinggut", "Item/ItemFishinggut")), "line_icon");
  EXPECT_EQ(Sprite(P("PanelBait", "Item/ItemBait")), "bait_icon");
  EXPECT_EQ(Sprite(P("PanelGbait", "Item/ItemGbait")), "gbait_icon");
  EXPECT_EQ(Sprite(P("PanelGbait", "Icon_grade")), "itembox_rare");

  // Nothing worn: no grade box and no icon; the ground bait's icon follows its id.
  F::m_LineGrade = "", F::m_ChumID = "", F::m_ChumGrade = "";
  // The line still has its id here and lost only its grade, yet its icon disappears: the line's
  // icon depends on the grade.
  Redraw();
  EXPECT_FALSE(ShownSelf(P("PanelFishinggut", "Icon_grade")));
  EXPECT_FALSE(ShownSelf(P("PanelFishinggut", "Item/ItemFishinggut")));
  EXPECT_FALSE(ShownSelf(P("PanelGbait", "Icon_grade")));
  EXPECT_FALSE(ShownSelf(P("PanelGbait", "Item/ItemGbait")));
  // Only the id returns and the grade stays empty. The ground bait's icon comes back while its
  // grade box stays hidden, so the two are decided separately.
  F::m_ChumID = "gbait_1";
  Redraw();
  EXPECT_TRUE(ShownSelf(P("PanelGbait", "Item/ItemGbait")));
  EXPECT_FALSE(ShownSelf(P("PanelGbait", "Icon_grade")));
}

TEST_F(WornSlots, EachPanelKeepsOneClickHandlerWithTheLatestItem) {
  // This first drawing gives each panel its handler. The second, after the ids change, must update
  // that handler instead of adding another.
  Redraw();
  E::mRodID = "rod_2", E::mRodSeq = "21";
  F::m_BaitID = "bait_2";
  Redraw();
  struct Case {
    const char* panel;
    const char* slot;
    const char* id;
    const char* seq;
  };
  // Supplies carry no sequence number, so theirs is empty. "bait_2" is in no map, yet the handler
  // still receives it, because it takes the id and not the row found for it.
  const Case cases[] = {
      {"PanelRod", "Rod", "rod_2", "21"},
      {"PanelFloat", "Float", "float_1", "12"},
      {"PanelHair", "Hair", "hair_1", "13"},
      {"PanelUpper", "Upper", "upper_x", "14"},
      {"PanelPants", "Pants", "pants_x", "15"},
      {"PanelAccesory", "Acc", "acc_1", "16"},
      {"PanelFishinggut", "FishingGut", "line_1", ""},
      {"PanelBait", "Bait", "bait_2", ""},
      {"PanelGbait", "GBait", "gbait_1", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    const auto handlers = At(kWear + std::string(c.panel))->GetComponents<ClickMyEquipItemDetail>();
    // Must stop the test on failure, since the checks below read the first element.
    ASSERT_EQ(handlers.size(), 1u);
    EXPECT_EQ(handlers[0]->m_SlotName, c.slot);
    EXPECT_EQ(handlers[0]->m_ItemName, c.id);
    EXPECT_EQ(handlers[0]->m_ItemSeqNum, c.seq);
  }
}

TEST_F(WornSlots, AMissingWidgetOrBadNumberIsLoggedOnceAndSkipped) {
  // Removed at once, so that the first Redraw() already finds the label gone.
  engine::DestroyImmediate(At(P("PanelRod", "Enchant")));
  Panel().m_ItemPenalBait = nullptr;
  E::mRodDur = "x1";
  // Two drawings follow, and both meet the same three faults. Each fault must be logged once in
  // total, not once for each drawing.
  engine::LogCapture log;
  Redraw();
  Redraw();
  // A scene object missing is a content fault: the lookup rule logs it as an error.
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "PanelRod/Enchant"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no worn-slot panel for Bait"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "\"x1\" is no whole number"), 1);
  // The rest is drawn all the same.
  EXPECT_TRUE(ShownSelf(P("PanelRod", "Icon_repair")));
  EXPECT_EQ(Sprite(P("PanelRod", "Item/ItemRod")), "rod_icon");
  // Drawn in the same pass as the bait, whose panel is null: skipping one supply must not end the
  // drawing of the others.
  EXPECT_EQ(Sprite(P("PanelGbait", "Item/ItemGbait")), "gbait_icon");
}

}  // namespace
