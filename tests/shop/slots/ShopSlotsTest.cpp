/*
 * Puts a sample kit into the static fields of the worn equipment, costume and supplies, has the
 * shop draw its wear panel from them and checks each slot. SetEquipPenal draws equipment and
 * costume, SetSupplyItemPenal the line and baits. The fields are output as well as input, because
 * drawing a worn item with an empty durability writes "0" back. Drawing also gives each slot's
 * click handler its item, so the click test draws before it clicks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/supply/FishingSupplyInfo.h"
#include "character/worn/cosSelectInfo.h"
#include "character/worn/equipSelectInfo.h"
#include "data/CConvertKorean.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "shop/ShopFixture.h"
#include "shop/slots/ClickMyItemInShop.h"

namespace {

using engine::GameObject;
using E = equipSelectInfo;
using C = cosSelectInfo;
using F = FishingSupplyInfo;

// Followed by a slot's panel and then the child, as At joins them.
constexpr const char* kWear = "UI/Camera/Anchor/Panel_Wear/";

// The kit lives in static fields that outlast a test. SetUp writes it anew each time, so tests
// change it freely and do not restore it.
class ShopSlots : public shoptest::ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    // A fatal failure in SetUp keeps the test body from running, so no test draws into a scene
    // that did not open.
    ASSERT_TRUE(Open());
    // The text shown in place of a supply count of "-1".
    CConvertKorean::KoreaHashTable["14"] = "Unlimited";
    // Comes after Open(), so the kit replaces whatever opening the scene left in those fields.
    Wear();
  }
  // The sample kit: a rod, a float, three costume parts, an accessory; line, bait, no ground bait.
  static void Wear() {
    E::mRodID = "A1000_0_rod_1", E::mRodSeq = "1001", E::mRodDur = "100", E::mRodMaxDur = "100",
    E::m_RodGrade = "0";
    // The rod has enchant and synth level "0" while the float has 3 and 2, so one kit covers both
    // the hidden and the shown marks.
    E::RodEnchantLv = "0", E::m_RodSynthLv = "0";
    E::mFloatName = "float_001", E::mFloatSeq = "1002", E::mFloatDur = "50", E::mFloatMaxDur = "100";
    E::m_FloatGreade = "2", E::FloatEnchantLv = "3", E::m_FloatSynthLv = "2";
    C::mHairName = "hair_101", C::mHairSeq = "1003", C::mHairDur = "-1", C::m_HairGrade = "0";
    // Growth equal to its maximum, against 9 of 10 for the upper part below: one slot shows the
    // maximum mark, the other its number.
    C::m_HairGrowth = "10", C::m_HairMaxGrow = "10";
    C::mUpperName = "top_101", C::mUpperSeq = "1004", C::mUpperDur = "-1", C::m_UpperGrade = "0";
    C::m_UpperGrowth = "9", C::m_UpperMaxGrow = "10";
    C::mPantsName = "pants_101", C::mPantsSeq = "1005", C::mPantsDur = "-1", C::m_PantsGrade = "0";
    // The empty durability is deliberate: unlike the rod's, it must stay empty when the slot is
    // drawn.
    C::mAccessoryName = "acc_101", C::mAccessorySeq = "1006", C::mAccessoryDur = "",
    C::m_AccessoryGrade = "2";
    C::m_AccessoryGrowth = "1", C::m_AccessoryMaxGrow = "5";
    F::m_LineID = "B1000_1_Fishinggut_1", F::m_LineGrade = "0", F::m_LineQty = "50";
    F::m_BaitID = "bait_004", F::m_BaitGrade = "1", F::m_BaitQty = "-1";
    F::m_ChumID = "", F::m_ChumGrade = "", F::m_ChumQty = "";
  }
  // Returns a path, not an object, and hides the object lookup of the same name. That is why the
  // tests write testenv::At when they need the object.
  static std::string At(const char* slot, const std::string& child) {
    return std::string(kWear) + slot + "/" + child;
  }
  static bool Shown(const char* slot, const std::string& child) { return ShownSelf(At(slot, child)); }
};

TEST_F(ShopSlots, DurabilityShowsTheRepairMarkAtThreeOrLessAndAnEmptyOneCountsAsZero) {
  struct Case {
    const char* dur;
    bool repair;
    // What both the static field and the label must hold after the draw.
    const char* kept;
  };
  for (const Case& c :
       {Case{"3", true, "3"}, Case{"4", false, "4"}, Case{"", true, "0"}, Case{"100", false, "100"}}) {
    // 3 and 4 sit on either side of the limit for the repair mark. The empty text is drawn as 0,
    // so it is marked too, and "0" is stored back in mRodDur.
    E::mRodDur = c.dur;
    Shop().SetEquipPenal();
    EXPECT_EQ(Shown("PanelRod", "Icon_repair"), c.repair) << c.dur;
    EXPECT_EQ(E::mRodDur, c.kept) << c.dur;
    EXPECT_EQ(Text(At("PanelRod", "PanelDur/NowDur")), c.kept) << c.dur;
  }
}

TEST_F(ShopSlots, EquipmentAndCostumeSlotsShowTheirGradeEnchantAndGrowth) {
  Shop().SetEquipPenal();
  EXPECT_EQ(Sprite(At("PanelRod", "Icon_grade")), "itembox_normal");
  EXPECT_TRUE(Shown("PanelRod", "Item/ItemRod"));
  // The picture's name is not the item's id: A1000_0_rod_1 is drawn as icon_rod_001.
  EXPECT_EQ(Sprite(At("PanelRod", "Item/ItemRod")), "icon_rod_001");
  EXPECT_FALSE(Shown("PanelRod", "Enchant")) << "enchant \"0\"";
  EXPECT_FALSE(Shown("PanelRod", "Sprite (Icon_Synth_Star)"));
  EXPECT_TRUE(Shown("PanelFloat", "Enchant"));
  EXPECT_EQ(Text(At("PanelFloat", "Enchant")), "+3");
  // The synth level, 2 for the float, is part of the picture's name.
  EXPECT_EQ(Sprite(At("PanelFloat", "Sprite (Icon_Synth_Star)")), "Icon_GlobalSynth2");
  EXPECT_TRUE(Shown("PanelHair", "Sprite (icon_max)")) << "growth at its maximum";
  EXPECT_FALSE(Shown("PanelHair", "Panel_upgrade"));
  EXPECT_TRUE(Shown("PanelUpper", "Panel_upgrade"));
  EXPECT_EQ(Text(At("PanelUpper", "Panel_upgrade/Label_num")), "9");
  // The accessory: an empty durability leaves the repair mark and shows empty; no slash.
  testenv::At(At("PanelAcc", "Icon_repair"))->SetActive(true);
  Shop().SetEquipPenal();
  EXPECT_TRUE(Shown("PanelAcc", "Icon_repair"));
  EXPECT_EQ(C::mAccessoryDur, "");
  EXPECT_FALSE(Shown("PanelAcc", "PanelDur/DurSlash"));
  EXPECT_TRUE(Shown("PanelAcc", "Icon_grade"));
  EXPECT_EQ(Text(At("PanelAcc", "Panel_upgrade/Label_num")), "1");
  // A bad grade: the rod's frame reads "noEquip", the accessory's is hidden with its growth left.
  E::m_RodGrade = "9";
  C::m_AccessoryGrade = "";
  // Changed so that a redraw of the growth would show. The label still reads "1" below, so a bad
  // grade leaves the growth label as the earlier draw wrote it.
  C::m_AccessoryGrowth = "4";
  Shop().SetEquipPenal();
  EXPECT_EQ(Sprite(At("PanelRod", "Icon_grade")), "noEquip");
  EXPECT_FALSE(Shown("PanelAcc", "Icon_grade"));
  EXPECT_EQ(Text(At("PanelAcc", "Panel_upgrade/Label_num")), "1");
}

TEST_F(ShopSlots, NothingWornShowsAnEmptySlotAndAnUnknownItemHidesItsIcon) {
  // With no id the slot counts as empty, so its empty durability is not turned into "0" as it is
  // for a worn rod.
  E::mRodID = "", E::mRodDur = "";
  C::mHairName = "hair_unknown";
  engine::LogCapture log;
  // Drawn twice on purpose: the count of 1 below shows that an unknown item is logged once and not
  // again at each redraw.
  Shop().SetEquipPenal();
  Shop().SetEquipPenal();
  EXPECT_FALSE(Shown("PanelRod", "Item/ItemRod"));
  EXPECT_FALSE(Shown("PanelRod", "Icon_repair"));
  EXPECT_EQ(E::mRodDur, "") << "nothing written back for nothing worn";
  EXPECT_FALSE(Shown("PanelHair", "Item/ItemHair"));
  EXPECT_EQ(log.Count("\"hair_unknown\""), 1);
}

TEST_F(ShopSlots, SupplySlotsShowTheirCountAndHideWhatTheGradeOrIdLacks) {
  Shop().SetSupplyItemPenal();
  // A supply has a count and no durability, so its 50 goes into the slash's label and MaxDur is
  // hidden.
  EXPECT_EQ(Text(At("PanelLine", "PanelDur/DurSlash")), "50");
  EXPECT_FALSE(Shown("PanelLine", "PanelDur/MaxDur"));
  EXPECT_FALSE(Shown("PanelLine", "Enchant"));
  EXPECT_TRUE(Shown("PanelLine", "Item/ItemFishinggut"));
  EXPECT_EQ(Text(At("PanelBait", "PanelDur/DurSlash")), "Unlimited");
  // Bait grade "1" gives the legend frame, while "0" is the normal one.
  EXPECT_EQ(Sprite(At("PanelBait", "Icon_grade")), "itembox_legend");
  EXPECT_FALSE(Shown("PanelGbait", "Item/ItemGbait")) << "no ground bait";
  EXPECT_FALSE(Shown("PanelGbait", "Icon_grade"));
  // The draw above showed the line's picture, so its disappearance below comes from the bad grade
  // alone.
  F::m_LineGrade = "x";
  Shop().SetSupplyItemPenal();
  EXPECT_FALSE(Shown("PanelLine", "Item/ItemFishinggut"));
  EXPECT_FALSE(Shown("PanelLine", "Icon_grade"));
  // The same bad grade with an id set: the ground bait keeps its picture, where the line lost its
  // own.
  F::m_ChumID = "A0001_3_Gbait_5", F::m_ChumGrade = "x";
  Shop().SetSupplyItemPenal();
  EXPECT_TRUE(Shown("PanelGbait", "Item/ItemGbait")) << "the ground bait's picture follows its id";
}

TEST_F(ShopSlots, ASlotClickAsksForTheWornItemForTheShop) {
  // Both draws come first, because they give the handlers the items that the clicks ask for.
  Shop().SetEquipPenal();
  Shop().SetSupplyItemPenal();
  struct Case {
    const char* panel;
    // What the click stores in g_ClickPeanlName. It is not always the panel's name without
    // "Panel": the line's is FishingGut and the ground bait's GBait.
    const char* slot;
    const char* request;  ///< req_id and its key member, or null
  };
  const Case cases[] = {
      {"PanelRod", "Rod", R"("req_id":"myitem_info","char_id":"c1","issue_seq":"1001")"},
      {"PanelFloat", "Float", R"("req_id":"myitem_info","char_id":"c1","issue_seq":"1002")"},
      {"PanelHair", "Hair", R"("req_id":"myitem_info","char_id":"c1","issue_seq":"1003")"},
      {"PanelUpper", "Upper", R"("req_id":"myitem_info","char_id":"c1","issue_seq":"1004")"},
      {"PanelPants", "Pants", R"("req_id":"myitem_info","char_id":"c1","issue_seq":"1005")"},
      {"PanelAcc", "Acc", R"("req_id":"myitem_info","char_id":"c1","issue_seq":"1006")"},
      {"PanelLine", "FishingGut",
       R"("req_id":"myitem_supply_info","char_id":"c1","item_id":"B1000_1_Fishinggut_1")"},
      {"PanelBait", "Bait", R"("req_id":"myitem_supply_info","char_id":"c1","item_id":"bait_004")"},
      {"PanelGbait", "GBait", nullptr},  // nothing there: no request, the two fields still written
  };
  for (const Case& c : cases) {
    auto* click = testenv::At(std::string(kWear) + c.panel)->GetComponent<ClickMyItemInShop>();
    ASSERT_NE(click, nullptr) << c.panel;
    // Puts 0.6 s between one slot's click and the next.
    engine::Runtime::Get().StepSeconds(0.6);
    so().m_SendPacketList.clear();
    // A value no slot holds, so even the empty ground bait slot must overwrite it to pass.
    so().m_SelectMyITemID = "before";
    click->OnClick();
    EXPECT_EQ(so().g_ClickPeanlName, c.slot);
    EXPECT_EQ(engine::TextOrEmpty(so().m_SelectMyITemID), click->m_ItemName) << c.slot;
    if (!c.request) {
      EXPECT_TRUE(so().m_SendPacketList.empty());
      continue;
    }
    ASSERT_EQ(so().m_SendPacketList.size(), 1u) << c.slot;
    EXPECT_NE(so().m_SendPacketList[0].m_PackData.find(c.request), std::string::npos) << c.slot;
    EXPECT_EQ(so().m_SendPacketList[0].m_Scene, eScene::SCENE_SHOP_INFO);
  }
  // The accessory was the last slot asked for by issue_seq. The three supply clicks after it go by
  // item id and leave its 1006 in place.
  EXPECT_EQ(so().SelectItemSeq, "1006");
  // Each slot keeps one click handler, updated in place.
  Shop().SetEquipPenal();
  EXPECT_EQ(testenv::At(std::string(kWear) + "PanelRod")->GetComponents<ClickMyItemInShop>().size(), 1u);
}

}  // namespace
