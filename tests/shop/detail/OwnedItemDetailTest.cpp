/*
 * Fills the owned-item detail panel from two static records, CMyItemDetailInfo for worn gear and
 * MySupplyItemDetailInfo for supplies, and reads the result back from the scene. The slot name in
 * g_ClickPeanlName decides which record is used. A test therefore fills the records with Worn or
 * Supply first and calls Show last, since Show runs MyEquipItemDetailInfo at once. The records
 * outlive a test, so they are reset on both sides of each one.
 */
#include <gtest/gtest.h>

#include <string>

#include "character/detail/MySupplyItemDetailInfo.h"
#include "core/records/CMyItemDetailInfo.h"
#include "data/CConvertKorean.h"
#include "shop/ShopFixture.h"
#include "upgrade/growth/ClickItemGrowInfoBtn.h"

namespace {

using engine::GameObject;

constexpr const char* kSingle = "UI/PanelItemList/Panel_Package_popup3/";
constexpr const char* kBlock = "UI/PanelItemList/Panel_Package_popup3/Myinfo_itemblock_supply/";

class OwnedItemDetail : public shoptest::ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    ASSERT_TRUE(Open());
    // Each text is built from its own key, so an expected "text 88" proves which key the panel
    // looked up, not merely that some text was set.
    for (const char* n : {"14", "45", "46", "88", "89"})
      CConvertKorean::KoreaHashTable[n] = std::string("text ") + n;
    CMyItemDetailInfo::ResetForTests();
    MySupplyItemDetailInfo::Reset();
  }
  void TearDown() override {
    CMyItemDetailInfo::ResetForTests();
    MySupplyItemDetailInfo::Reset();
    ShopTest::TearDown();
  }
  // The fixed values differ from those in Supply, level "7" against "3" and grade "2" against "0",
  // so a panel that reads the wrong record shows a wrong value instead of passing by chance.
  static void Worn(const std::string& id, const std::string& dur, const std::string& grow = "E") {
    using D = CMyItemDetailInfo;
    D::mId = id;
    D::mDur = dur;
    D::mMaxDur = "100";
    D::mRequireLV = "7";
    D::mGrade = "2";
    D::mAtk = "25";
    D::m_GrowOrEncht = grow;
  }
  static void Supply(const std::string& id, const std::string& qty) {
    using S = MySupplyItemDetailInfo;
    S::m_ItemID = id;
    S::m_Qty = qty;
    S::m_ReqLev = "3";
    S::m_ItemGrade = "0";
    S::m_Atk = "4";
  }
  void Show(const std::string& slot) {
    so().g_ClickPeanlName = slot;
    Shop().MyEquipItemDetailInfo();
  }
};

TEST_F(OwnedItemDetail, EachSlotTakesItsNameFromItsTableAndNoOtherSlotFillsAnything) {
  struct Case {
    const char* slot;
    const char* id;  // the worn item's id, or the supply's
    const char* name;
    bool supply;
  } cases[] = {
      {"Rod", "A0999_0_rod_1", "Carbon Rod", false},
      {"Float", "A1000_0_rod_1", "Willow Rod", false},
      {"Hair", "hair_002", "Captain Cap", false},
      {"Upper", "hair_101", "Sun Hat", false},
      {"Pants", "hair_001", "Straw Hat", false},
      {"Acc", "hair_002", "Captain Cap", false},
      {"FishingGut", "B1000_1_Fishinggut_1", "Cotton Line", true},
      {"Bait", "B0001_2_bait_1", "Shrimp", true},
      {"GBait", "B3010_2_Bait_1", "Earthworm", true},
  };
  const std::string b = kBlock, s = kSingle;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    // Both records are filled in each case, the unused one with a valid item too. For "Bait" the
    // worn record still holds a rod of level 7, so the expected level "3" can come only from the
    // supply.
    Worn(c.supply ? "A1000_0_rod_1" : c.id, "50");
    Supply(c.supply ? c.id : "B1000_1_Fishinggut_1", "12");
    // The star is switched on beforehand so that the check after Show proves the fill hides it.
    At(b + "Sprite (Icon_Synth_Star)")->SetActive(true);
    Show(c.slot);
    EXPECT_TRUE(ShownSelf(s));
    EXPECT_FALSE(ShownSelf(b + "Sprite (Icon_Synth_Star)"));
    EXPECT_EQ(Text(b + "LabelItemName"), c.name);
    EXPECT_EQ(Shop().m_IsSupply, c.supply);
    EXPECT_EQ(Text(s + "PanelDur/durname"), c.supply ? "text 89" : "text 88");
    EXPECT_EQ(Text(b + "LabelNowLv"), c.supply ? "3" : "7");
    EXPECT_EQ(ShownSelf(s + "PanelDur/NowDur"), !c.supply);
    // For a supply the slash label carries the quantity, "12", and the current durability is
    // hidden; a worn item reads "50", "/" and "100" across the three labels.
    EXPECT_EQ(Text(s + "PanelDur/DurSlash"), c.supply ? "12" : "/");
    EXPECT_EQ(Text(s + "Panelrare/Label_rare"), c.supply ? "text 45" : "text 46");
    EXPECT_EQ(Sprite(b + "Panel/Box"), c.supply ? "itembox_normal" : "itembox_rare");
    if (!c.supply) {
      EXPECT_EQ(Shop().m_ItemKorName, c.name);
      EXPECT_EQ(Text(s + "PanelDur/NowDur"), "50");
      EXPECT_EQ(Text(s + "PanelDur/MaxDur"), "100");
    }
    EXPECT_TRUE(ShownSelf(s + "Window Root1/UIPanel (Clipped View)/UIGrid/STAT/LabelStat0"))
        << "the attack line";
  }
  // Names that match no slot; "rod" shows that the match is case-sensitive. The label, the supply
  // flag and the panel's visibility are preset to values a fill would change.
  for (const char* slot : {"", "Skill", "rod"}) {
    SCOPED_TRACE(slot);
    At(b + "LabelItemName")->GetComponent<engine::UILabel>()->text = "before";
    Shop().m_IsSupply = true;
    At(s)->SetActive(false);
    Show(slot);
    EXPECT_TRUE(ShownSelf(s)) << "the panel opens with its former content";
    EXPECT_EQ(Text(b + "LabelItemName"), "before");
    EXPECT_TRUE(Shop().m_IsSupply);
  }
}

TEST_F(OwnedItemDetail, AnUnlimitedSupplyShowsItsTextAndTheGrowItemPartsFollowTheSupply) {
  // A quantity of "-1" is replaced by the text of key "14" instead of being printed as a number.
  Supply("B0001_2_bait_1", "-1");
  Show("Bait");
  const std::string s = kSingle;
  EXPECT_EQ(Text(s + "PanelDur/DurSlash"), "text 14");
  EXPECT_FALSE(ShownSelf(s + "GrowItem"));
  EXPECT_TRUE(ShownSelf(s + "NoGrowItem"));
  EXPECT_FALSE(ShownSelf(std::string(kBlock) + "Icon_repair"));
}

TEST_F(OwnedItemDetail, TheRepairMarkShowsAtThreeOrLessAndNotForADurabilityThatIsNoNumber) {
  struct Case {
    const char* dur;
    bool mark;
  } cases[] = {{"0", true}, {"3", true}, {"4", false}, {"100", false}, {"2.5", false}, {"", false}};
  // The limit includes 3. "2.5" and the empty text get no mark, so text that is not a whole number
  // must not be read as 2 or 0, which would both fall under the limit.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dur);
    Worn("A1000_0_rod_1", c.dur);
    Show("Rod");
    EXPECT_EQ(ShownSelf(std::string(kBlock) + "Icon_repair"), c.mark);
  }
}

TEST_F(OwnedItemDetail, AGrowthItemReadiesTheGrowthButtonWithTheWornItemAndOthersHideIt) {
  const std::string button = std::string(kSingle) + "Button_maxupgrade";
  Worn("hair_002", "50", "G");
  Show("Hair");
  ASSERT_TRUE(ShownSelf(button));
  const auto* click = At(button)->GetComponent<ClickItemGrowInfoBtn>();
  ASSERT_NE(click, nullptr);
  EXPECT_EQ(click->m_ItemID, "hair_002");
  EXPECT_EQ(click->m_ItemKorName, "Captain Cap");
  EXPECT_EQ(click->m_ItemGrade, "2");
  // The same panel is shown again with a non-growth item, so the button left visible by the first
  // Show has to be hidden actively.
  Worn("A1000_0_rod_1", "50", "E");
  Show("Rod");
  EXPECT_FALSE(ShownSelf(button));
}

}  // namespace
