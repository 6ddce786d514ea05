/*
 * Checks the stat listing that StatusDiaplay draws into a popup object it is handed. The call
 * copies the item record's fields into the shared CCharacterStatusInfo::Operand and then fills the
 * label rows, so the tests look at both the sheet and the scene. Values go into the record first,
 * and each further call redraws the same rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/stats/CCharacterStatusInfo.h"
#include "core/interfaces/IItemDetailPopup.h"
#include "core/interfaces/Subsystems.h"
#include "core/records/CMyItemDetailInfo.h"
#include "data/CConvertKorean.h"
#include "inventory/MyInfoFixture.h"

namespace {

using engine::GameObject;
using D = CMyItemDetailInfo;

constexpr const char* kStat = "UI/Camera/PanelpopupEq/Window Root1/UIPanel (Clipped View)/UIGrid/STAT/";

// The twenty stat-sheet fields an item detail does not carry.
std::vector<engine::OptString*> Others(SStatusInfo& s) {
  // The pointers aim into `s`, so a caller can fill the fields and later compare them in place, as
  // long as `s` lives.
  return {&s.m_ReleaseRageDescend, &s.m_TensionEnhance,       &s.m_DiveRageDescend,   &s.m_SkillRageRaise,
          &s.m_AttackRageRaise,    &s.m_CrazyRageDescend,     &s.m_ReelRageRaise,     &s.m_HoldRageRaise,
          &s.m_TensionResist,      &s.m_AngerRageDescend,     &s.m_FishMoveJam,       &s.m_DistanceRageRaise,
          &s.m_HoldTimeEnhance,    &s.m_HighTensionResist,    &s.m_PHTensionPenalty,  &s.m_HoldMoveResist,
          &s.m_FishRecoveryResist, &s.m_HigtTensionAttackInc, &s.m_PHTensionRecovery, &s.m_PHImpact};
}

// The stat listing of the my-info detail popup, reached as the lower layers reach it.
class ItemDetailStatus : public invtest::MyInfoTest {
 protected:
  void SetUp() override {
    MyInfoTest::SetUp();
    ASSERT_TRUE(Open());
    // Text id 0 is the caption in front of the attack value, so the row reads "t0", a colour code
    // and the number.
    CConvertKorean::KoreaHashTable["0"] = "t0";
  }
};

TEST_F(ItemDetailStatus, ShowsOnlyTheDescriptionWhenEveryStatIsZeroAndKeepsTheOtherOperandFields) {
  // A reference to the shared sheet, so it shows what StatusDiaplay writes without being fetched
  // again.
  SStatusInfo& op = CCharacterStatusInfo::Operand;
  for (engine::OptString* f : Others(op)) *f = "7";
  // A value the item does not have, to prove that the copy overwrites it.
  op.Atk = "99";
  D::mDesc = "A trusty rod.";
  GameObject& popup = *At("UI/Camera/PanelpopupEq");
  Subsystems::Get<IItemDetailPopup>().StatusDiaplay(popup);
  // With no stat above 0 and no ability text, the description moves up to row 0 and the other rows
  // are hidden.
  EXPECT_TRUE(ShownSelf(std::string(kStat) + "LabelStat0"));
  EXPECT_EQ(Text(std::string(kStat) + "LabelStat0"), "A trusty rod.");
  for (int i = 1; i < 10; ++i)
    EXPECT_FALSE(ShownSelf(std::string(kStat) + "LabelStat" + std::to_string(i))) << i;
  EXPECT_EQ(Text("UI/Camera/PanelpopupEq/Window Root1/UIPanel (Clipped View)/UIGrid/TEXT/Label_quest"),
            "A trusty rod.");
  // The nine fields of the item are copied; the other twenty keep what they held.
  EXPECT_EQ(op.Atk, "0");
  EXPECT_EQ(op.m_Ability, "");
  EXPECT_EQ(op.m_ItemDesc, "A trusty rod.");
  for (engine::OptString* f : Others(op)) EXPECT_EQ(*f, "7");

  // A stat above 0 takes the first row, the description the next even one.
  D::mAtk = "25";
  D::m_Ability = "Calm waters";
  Subsystems::Get<IItemDetailPopup>().StatusDiaplay(popup);
  // Row 0 held the description after the first call and must now hold the stat. Each entry moves
  // on to the next even row: attack in 0, ability in 2, description in 4.
  EXPECT_EQ(Text(std::string(kStat) + "LabelStat0"), "t0[FEA032]25");
  EXPECT_EQ(Text(std::string(kStat) + "LabelStat2"), "Calm waters");
  EXPECT_EQ(Text(std::string(kStat) + "LabelStat4"), "A trusty rod.");
}

TEST_F(ItemDetailStatus, MarksTheTutorialsEnchantStepOnlyDuringTheTutorial) {
  GameObject& popup = *At("UI/Camera/PanelpopupEq");
  // The first call runs with the tutorial flag off and must leave the step unmarked; the same call
  // marks it once the flag is set.
  Subsystems::Get<IItemDetailPopup>().StatusDiaplay(popup);
  EXPECT_FALSE(so().g_MyRoomTutorialEnchant5);
  so().g_MyRoomTutorial = true;
  Subsystems::Get<IItemDetailPopup>().StatusDiaplay(popup);
  EXPECT_TRUE(so().g_MyRoomTutorialEnchant5);
}

}  // namespace
