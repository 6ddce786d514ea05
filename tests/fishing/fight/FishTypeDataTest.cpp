/*
 * Checks the figures a hooked fish derives from its type, its fight state and the player's status:
 * strength, movement, life recovery and movement while held. SetUp writes the increase rows and
 * the status values, then starts a fight; Data forces a state on that fish and asks for a type's
 * figures. The status lives in the static CCharacterStatusInfo::Total, so a test can change it
 * after SetUp and the next query follows it.
 */
#include <gtest/gtest.h>

#include <optional>

#include "FightFixture.h"
#include "character/stats/CCharacterStatusInfo.h"

namespace fighttest {
namespace {

using S = eFightingFishState;

class FishTypeDataTest : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    GlobalRows(
        "Normal_Fish_Rage_Str_Inc,0.5\n"
        "Normal_Fish_Rage_Movement_Inc,1\n"
        "Normal_Fish_Rage_Liferecovery_Inc,0.01\n"
        "Normal_Fish_Rage_HoldMovement_Inc,0.25\n"
        "Weighty_Fish_Crazy_Str_Inc,1\n"
        "Weighty_Fish_Crazy_HoldMovement_Inc,4\n"
        "Normal_Fish_Sbg_Sbgrecovery_Inc,0.5\n"
        "Healthy_Fish_Sbg_Sbgrecovery_Inc,1\n"
        "Speedy_Fish_Sbg_Sbgrecovery_Inc,2\n"
        "Weighty_Fish_Sbg_Sbgrecovery_Inc,3\n");
    // A jam of 50 halves the movement, 4 x (1 - 0.5) = 2, and a recovery resist of 20 leaves 0.8
    // of each recovery.
    SStatusInfo& stats = CCharacterStatusInfo::Total;
    stats.Atk = "100";
    stats.m_FishMoveJam = "50";
    stats.m_FishRecoveryResist = "20";
    stats.m_HoldMoveResist = "0";
    fish = &StartFight();
  }
  FishTypeData Data(const char* type, S state) {
    fish->SetFightingFishState(state);
    return fish->GetFishTypeData(engine::OptText(type));
  }
  cFish* fish = nullptr;
};

TEST_F(FishTypeDataTest, ByTypeAndState) {
  // S 200, M 4, HP 1000, Atk 100, jam 50 %, recovery resist 20 %.
  struct Case {
    const char* type;
    S state;
    FishTypeData want;
  };
  // Type "4" in Crazy doubles its strength to 400, and its hold comes to 4 x 4 x (300/100 + 1) =
  // 64, which the movement of 2 cuts down.
  const Case cases[] = {
      {"1", S::eFightingFishState_Normal, {200, 2, 0, 0}},
      {"4", S::eFightingFishState_Normal, {200, 2, 0, 0}},
      {"5", S::eFightingFishState_Normal, {}},
      {nullptr, S::eFightingFishState_Normal, {}},
      // 300 = 200 x 1.5; 4 = 4 x 2 x 0.5; 8 = 1000 x 0.01 x 0.8; hold 4 x 0.25 x (200/100 + 1) = 3.
      {"1", S::eFightingFishState_Rage, {300, 4, 8, 3}},
      // Missing keys: no increase; hold increase 0.
      {"1", S::eFightingFishState_Crazy, {200, 2, 0, 0}},
      // A hold larger than the movement is capped at the movement.
      {"4", S::eFightingFishState_Crazy, {400, 2, 0, 2}},
      {"7", S::eFightingFishState_Rage, {}},
      {"1", S::eFightingFishState_Hide, {}},
      {"1", S::eFightingFishState_Grogy, {}},
      {"1", S::eFightingFishState_None, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type ? c.type : "none") + " state " +
                 std::to_string(static_cast<int>(c.state)));
    const FishTypeData got = Data(c.type, c.state);
    EXPECT_FLOAT_EQ(got.m_FishStrength, c.want.m_FishStrength);
    EXPECT_FLOAT_EQ(got.m_FishMoveMent, c.want.m_FishMoveMent);
    EXPECT_FLOAT_EQ(got.m_FishLifeRecovery, c.want.m_FishLifeRecovery);
    EXPECT_FLOAT_EQ(got.m_FishMoveMentInHold, c.want.m_FishMoveMentInHold);
  }
}

TEST_F(FishTypeDataTest, FullJamStopsTheFishAndNoFightingFishGivesZeros) {
  CCharacterStatusInfo::Total.m_FishMoveJam = "100";
  EXPECT_FLOAT_EQ(Data("1", S::eFightingFishState_Normal).m_FishMoveMent, 0);
  // Asked directly, the normal-state method answers the base 200 even when handed Rage, not Rage's
  // 300.
  EXPECT_FLOAT_EQ(fish->GetNormalFishTypeData(S::eFightingFishState_Rage).m_FishStrength, 200);
  fish->DestroyFightingFish();
  // The cFish outlives the fighting object it loses here, so it can still be queried and has to
  // answer zeros.
  Step();
  const FishTypeData none = fish->GetFishTypeData(engine::OptText("1"));
  EXPECT_FLOAT_EQ(none.m_FishStrength, 0);
  EXPECT_FLOAT_EQ(none.m_FishMoveMent, 0);
}

TEST_F(FishTypeDataTest, HoldMovementScalesWithTheFishsStrengthOverTheAttack) {
  // An attack equal to the fish's strength (300 in Rage): movement x hold increase = 4 x 0.25.
  CCharacterStatusInfo::Total.Atk = "300";
  EXPECT_FLOAT_EQ(Data("1", S::eFightingFishState_Rage).m_FishMoveMentInHold, 1);
  // An attack of 0 does not divide: the strength term reads as 0.
  CCharacterStatusInfo::Total.Atk = "0";
  engine::LogCapture log;
  const FishTypeData got = Data("1", S::eFightingFishState_Rage);
  // (S - Atk) / Atk reads as 0: hold = 4 x 0.25 x 1.
  EXPECT_FLOAT_EQ(got.m_FishMoveMentInHold, 1);
  Data("1", S::eFightingFishState_Rage);
  // Two queries met the attack of 0, yet one line is logged.
  EXPECT_EQ(log.Count("division by 0"), 1);
}

TEST_F(FishTypeDataTest, HideRecoveryPerType) {
  // HP 1000 x recovery 0.1 x (1 + increase) x (1 - 20 %).
  struct Case {
    const char* type;
    float want;
  };
  // Type "3" gives 1000 x 0.1 x (1 + 2) x 0.8 = 240. An unknown or absent type gives 0, not the
  // plain 80 of a zero increase.
  const Case cases[] = {{"1", 120}, {"2", 160}, {"3", 240}, {"4", 320}, {"5", 0}, {nullptr, 0}};
  SharedObject2& shared = *SharedObject2::GetInstance();
  shared.m_FishInfo->m_FishSbgRecovery = "0.1";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type ? c.type : "none");
    shared.m_FishInfo->m_FishType = engine::OptText(c.type);
    EXPECT_FLOAT_EQ(fish->GetFishHideRecoveryLife(), c.want);
  }
  // This has to come after the loop, which writes through the record.
  shared.m_FishInfo = nullptr;
  EXPECT_FLOAT_EQ(fish->GetFishHideRecoveryLife(), 0);
}

}  // namespace
}  // namespace fighttest
