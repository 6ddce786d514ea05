/*
 * Checks which static fields of the worn-gear and supply holders a partial clear empties and which
 * it leaves alone. The tests fill fields with marker values, run the holder's own init and compare
 * what is left. Static fields outlive a test, so the fixture resets the character state after each
 * one; otherwise a marker such as "kept" could reach the next test.
 */
#include <gtest/gtest.h>

#include "character/InstallCharacter.h"
#include "character/supply/FishingSupplyInfo.h"
#include "character/supply/useSelectInfo.h"
#include "character/worn/cosSelectInfo.h"
#include "character/worn/equipSelectInfo.h"
#include "character/worn/skillSelectInfo.h"

namespace {

class KitHolders : public ::testing::Test {
 protected:
  void TearDown() override { ResetCharacterState(); }
};

TEST_F(KitHolders, ThePartialClearsKeepWhatTheirScreensDoNotOwn) {
  cosSelectInfo::mHairName = "h";
  cosSelectInfo::mAccessorySeq = "s";
  cosSelectInfo::mTempSeq = "t";
  cosSelectInfo::m_HairGrade = "2";
  cosSelectInfo::UpperEnchantLv = "5";
  cosSelectInfo::Init();
  EXPECT_EQ(cosSelectInfo::mHairName, "");
  EXPECT_EQ(cosSelectInfo::mAccessorySeq, "");
  EXPECT_EQ(cosSelectInfo::mTempSeq, "");
  // Init has to leave the grade and the enchant level, so both get a value before the call; an
  // empty start would hide a clear that goes too far.
  EXPECT_EQ(cosSelectInfo::m_HairGrade, "2");
  EXPECT_EQ(cosSelectInfo::UpperEnchantLv, "5");

  equipSelectInfo::mRodID = "r";
  equipSelectInfo::mPanelTempName = "p";
  equipSelectInfo::init();
  EXPECT_EQ(equipSelectInfo::mRodID, "r");
  EXPECT_EQ(equipSelectInfo::mPanelTempName, "");

  useSelectInfo::mBaitName = "b";
  useSelectInfo::mTempEquipName = "kept";
  useSelectInfo::init();
  EXPECT_EQ(useSelectInfo::mBaitName, "");
  EXPECT_EQ(useSelectInfo::mTempEquipName, "kept");

  FishingSupplyInfo::m_FastSupplyItemID = "offer";
  FishingSupplyInfo::InitSupplyInfo();
  EXPECT_EQ(FishingSupplyInfo::m_LineID, "");
  EXPECT_EQ(FishingSupplyInfo::m_FastSupplyItemID, "offer");
}

TEST_F(KitHolders, TheSkillHolderInitKeepsTheEnchantLevelsAndTheCapacityThatTheStartEmpties) {
  using S = skillSelectInfo;
  EXPECT_FALSE(S::inven.mNextDesc.has_value());  // as the process starts: absent, not empty
  for (std::string* s : {&S::mUpSkillName, &S::mSideSkillSeq, &S::mDownSkillMaxDur, &S::mPanelTempName,
                         &S::mTempSeq, &S::UpEnchantLv, &S::SideEnchantLv, &S::DownEnchantLv, &S::EnchantLv})
    EXPECT_EQ(*s, "");
  S::mUpSkillName = "u", S::mSideSkillSeq = "s", S::mDownSkillMaxDur = "9", S::mTempSeq = "t";
  S::UpEnchantLv = "3", S::SideEnchantLv = "4", S::DownEnchantLv = "5", S::EnchantLv = "6";
  S::inven.mMaxInventory = "20";
  S::Init();
  EXPECT_EQ(S::mUpSkillName, "");
  EXPECT_EQ(S::mSideSkillSeq, "");
  EXPECT_EQ(S::mDownSkillMaxDur, "");
  EXPECT_EQ(S::mTempSeq, "");
  // Joining the levels checks four fields and their order at once: a cleared or swapped level
  // would no longer give "3456".
  EXPECT_EQ(S::UpEnchantLv + S::SideEnchantLv + S::DownEnchantLv + S::EnchantLv, "3456");
  EXPECT_EQ(S::inven.mMaxInventory, "20");
  S::Reset();
  EXPECT_EQ(S::UpEnchantLv + S::SideEnchantLv + S::DownEnchantLv + S::EnchantLv, "");
  // Empty text would not do here: Reset has to leave the optional without a value.
  EXPECT_FALSE(S::inven.mMaxInventory.has_value());
}

}  // namespace
