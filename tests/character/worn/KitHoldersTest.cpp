#include <gtest/gtest.h>

#include "character/InstallCharacter.h"
#include "character/supply/FishingSupplyInfo.h"
#include "character/supply/useSelectInfo.h"
#include "character/worn/cosSelectInfo.h"
#include "character/worn/equipSelectInfo.h"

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

}  // namespace
