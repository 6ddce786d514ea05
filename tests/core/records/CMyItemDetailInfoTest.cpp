/*
 * Pins the starting values of the static item detail fields and checks that the client reset
 * restores them. The defaults are not uniform: most fields hold "0", some are empty and one holds
 * "X", so each group is compared separately.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/records/CMyItemDetailInfo.h"
#include "main/ClientRoot.h"
#include "support/ClientTest.h"

namespace {

using D = CMyItemDetailInfo;

class ItemDetailHolder : public testenv::ClientTest {};

// Before any detail answer, and again after the reset between cases.
TEST_F(ItemDetailHolder, HoldsItsDefaultsBeforeAnyAnswer) {
  // Round 0 sees the initial values. Round 1 sees what ResetClientState put back after the writes
  // that end round 0, so the round number in a failure tells a wrong default from an incomplete
  // reset.
  for (int round = 0; round < 2; ++round) {
    for (const std::string* f : {&D::mSeq,
                                 &D::mId,
                                 &D::m_Parts,
                                 &D::mCanEquip,
                                 &D::mDur,
                                 &D::mMaxDur,
                                 &D::mGender,
                                 &D::mRequireLV,
                                 &D::mGrade,
                                 &D::mEnchantLV,
                                 &D::mBind,
                                 &D::mBindType,
                                 &D::mAtk,
                                 &D::mSellCost,
                                 &D::mRepairCost,
                                 &D::mEnchantCost,
                                 &D::mEnchantCostCoupon,
                                 &D::m_FishTime,
                                 &D::m_ReelingSpeed,
                                 &D::m_TensionRecovery,
                                 &D::mCriPer,
                                 &D::mExpPer,
                                 &D::mGoldPer,
                                 &D::mDesc,
                                 &D::mBuyCost}) {
      EXPECT_EQ(*f, "0") << "round " << round;
    }
    // These start empty instead of "0".
    for (const std::string* f : {&D::m_GrowOrEncht, &D::m_Growth, &D::m_Ability, &D::m_MaxGrowth,
                                 &D::m_CurExp, &D::m_CurMaxExp, &D::m_Synth_lvl}) {
      EXPECT_EQ(*f, "") << "round " << round;
    }
    EXPECT_EQ(D::m_Next_synth, "X") << "round " << round;
    // An answer's values, which the reset between cases takes back.
    D::mSeq = D::mSellCost = D::mBuyCost = "17";
    D::m_Growth = D::m_Synth_lvl = "3";
    D::m_Next_synth = "M";
    ResetClientState();
  }
}

}  // namespace
