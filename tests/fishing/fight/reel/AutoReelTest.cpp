/*
 * Drives AutoRotate, the reel's automatic mode, one call at a time and checks what it does to the
 * angle, the tension, the fish's distance and its life. A test sets the reel's fields, steps a
 * frame to fix the frame length, and only then calls AutoRotate, which works with that length.
 * AutoTensionUp picks the reeling or the releasing branch; Initialize leaves it alone, so the
 * tests set it themselves. The bait table and the two singletons are shared state that SetUp
 * prepares.
 */
#include <gtest/gtest.h>

#include "ReelFixture.h"
#include "data/fishing/AutoBaitTable.h"
#include "fishing/fight/reel/cReel2.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace fighttest {
namespace {

// Maximum tension 200: the marks are 180 and 20. The reel starts at angle 0 with nothing turned.
class AutoReelTest : public ReelFightTest {
 protected:
  void SetUp() override {
    ReelFightTest::SetUp();
    AutoBaitTable::ResetForTests();
    AutoBaitTable::AddForTests({.ID = "bait_fast", .Auto_Speed = "2"});
    AutoBaitTable::AddForTests({.ID = "bait_blank", .Auto_Speed = ""});
    SharedObject2::GetInstance()->SavedBaitID = "bait_none";
    // Far above the 8 or 16 degrees a frame turns here, so no hit fires and m_DamageDegree keeps
    // the full sum; the hit test lowers it to 90.
    GameDataObject::GetInstance()->m_ReelDamageAngle = 1000;
    Rest();
  }
  void TearDown() override {
    AutoBaitTable::ResetForTests();
    ReelFightTest::TearDown();
  }
  // The counters add up over calls, so a loop over cases has to clear them, or one case's turn
  // would show in the next.
  void Rest() {
    reel->m_fDegree = reel->m_fprevDegree = 0;
    reel->m_TensionDegree = reel->m_DistensDegree = reel->m_DamageDegree = reel->m_SoundDegree = 0;
  }
  GameObject* Object() { return fish->m_FightingObject.get(); }
};

TEST_F(AutoReelTest, TheMarksAreStrictAndASwitchingFrameDoesNothingElse) {
  struct Case {
    const char* name;
    bool reeling;
    float tension;
    bool reelingAfter;
    bool turned;
  };
  const Case cases[] = {
      {"reeling at 90 %: keeps reeling", true, 180, true, true},
      {"reeling above 90 %: switches", true, 180.5f, false, false},
      {"releasing at 10 %: keeps releasing", false, 20, false, false},
      {"releasing below 10 %: switches", false, 19.5f, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rest();
    reel->AutoTensionUp = c.reeling;
    reel->m_fAccumTension = c.tension;
    // With the releasing phase already started, a releasing frame decays at once instead of
    // spending itself on the start.
    reel->m_bStartSubTension = true;
    Frame(0.01f);
    const float before = D();
    reel->AutoRotate(Object());
    EXPECT_EQ(reel->AutoTensionUp, c.reelingAfter);
    EXPECT_EQ(reel->m_fDegree != 0, c.turned);
    // Only the switch out of reeling is checked for an untouched tension and distance; the row
    // that keeps releasing at 20 does lose tension.
    if (!c.turned && c.reeling) {
      EXPECT_FLOAT_EQ(reel->m_fAccumTension, c.tension);
      EXPECT_FLOAT_EQ(D(), before);
    }
  }
  // The state is the reel's own: a new fight starts in the state the last one ended in.
  reel->AutoTensionUp = false;
  reel->Initialize();
  EXPECT_FALSE(reel->AutoTensionUp);
}

TEST_F(AutoReelTest, TheAutoBaitSetsTheTurnSpeed) {
  struct Case {
    const char* bait;
    float degreesPerSecond;
  };
  // Auto_Speed multiplies a base of 800: "2" gives 1600, or 16 degrees in 0.01 s, while a blank
  // value and a missing row both leave 800, or 8 degrees. Turning counts downwards, hence the
  // minus sign below.
  for (const Case& c : {Case{"bait_fast", 1600}, Case{"bait_blank", 800}, Case{"bait_none", 800}}) {
    SCOPED_TRACE(c.bait);
    Rest();
    SharedObject2::GetInstance()->SavedBaitID = c.bait;
    reel->AutoTensionUp = true;
    reel->m_fAccumTension = 100;
    Frame(0.01f);
    reel->AutoRotate(Object());
    EXPECT_NEAR(reel->m_fDegree, -c.degreesPerSecond * 0.01f, 1e-3f);
    EXPECT_NEAR(reel->m_DistensDegree, 0, 1e-4f);  // consumed by the pull
    EXPECT_NEAR(reel->m_DamageDegree, c.degreesPerSecond * 0.01f, 1e-3f);
  }
}

TEST_F(AutoReelTest, AHidingFishHoldsTheReelButTheChecksStillRun) {
  SetState(S::eFightingFishState_Hide);
  reel->AutoTensionUp = true;
  reel->m_fAccumTension = 100;
  // Distance 0 would win at once, so the missing win shows that hiding is what stops the step.
  PlaceAt(0);
  Frame(0.01f);
  engine::LogCapture log;
  reel->AutoRotate(Object());
  EXPECT_FLOAT_EQ(reel->m_fDegree, 0);
  EXPECT_FLOAT_EQ(reel->m_DamageDegree, 0);
  EXPECT_FALSE(reel->m_bFightingSuccess);  // the hiding fish blocks the distance step
  EXPECT_FALSE(log.Contains("the fight is won"));

  SetState(S::eFightingFishState_Normal);
  reel->AutoRotate(Object());
  EXPECT_TRUE(reel->m_bFightingSuccess);
  EXPECT_TRUE(log.Contains("the fight is won"));
}

TEST_F(AutoReelTest, TheAngleWrapsBelowMinus360AfterTheFrameIsCounted) {
  reel->AutoTensionUp = true;
  reel->m_fAccumTension = 100;
  // -355 - 8 = -363 passes -360, so the angle restarts at 0 and drops the 3 degrees over, yet the
  // damage counter gets all 8.
  reel->m_fDegree = reel->m_fprevDegree = -355;
  Frame(0.01f);  // 8 degrees a frame
  reel->AutoRotate(Object());
  EXPECT_FLOAT_EQ(reel->m_fDegree, 0);
  EXPECT_NEAR(reel->m_DamageDegree, 8, 1e-3f);
  reel->AutoRotate(Object());
  EXPECT_NEAR(reel->m_fDegree, -8, 1e-3f);
  EXPECT_NEAR(reel->m_DamageDegree, 16, 1e-3f);
}

TEST_F(AutoReelTest, ReelingHitsAndLeftoverDegreesHitOnTheFirstReleasingFrame) {
  GameDataObject::GetInstance()->m_ReelDamageAngle = 90;
  // Both rolls lie above the critical chance of 10, so each hit is worth a plain 80: 1000, 920,
  // 840.
  engine::Random::Script({50, 50});
  reel->AutoTensionUp = true;
  reel->m_fAccumTension = 100;
  reel->m_ShortDamageDegree = 0;
  reel->m_DamageDegree = 85;
  Frame(0.01f);
  reel->AutoRotate(Object());  // 93 degrees: one hit, the counters start again
  EXPECT_FLOAT_EQ(Life(), 920);
  EXPECT_FLOAT_EQ(reel->m_DamageDegree, 0);

  // A leftover of 120 degrees deals one more hit when releasing.
  reel->AutoTensionUp = false;
  reel->m_DamageDegree = 120;
  reel->AutoRotate(Object());
  EXPECT_FLOAT_EQ(Life(), 840);
  EXPECT_FLOAT_EQ(reel->m_DamageDegree, 0);
  EXPECT_FLOAT_EQ(reel->m_ShortDamageDegree, 0);
}

TEST_F(AutoReelTest, ReleasingDecaysWithoutTheGageDownFactor) {
  reel->AutoTensionUp = false;
  reel->m_fAccumTension = 100;
  reel->m_bStartSubTension = false;
  SharedObject2::GetInstance()->m_Holding = true;
  Frame(0.1f);
  reel->AutoRotate(Object());  // starts the phase
  EXPECT_FLOAT_EQ(reel->m_fAccumTension, 100);
  EXPECT_TRUE(reel->m_bStartSubTension);
  EXPECT_FALSE(SharedObject2::GetInstance()->m_Holding);
  const float before = D();
  reel->AutoRotate(Object());
  EXPECT_FLOAT_EQ(reel->m_fAccumTension, 94);  // 60 a second, no table row needed
  EXPECT_NEAR(D() - before, 0.4f, 1e-4f);      // a standing reel lets the fish swim
}

TEST_F(AutoReelTest, AZeroMaximumRunsTheSlackLineWithoutItsSound) {
  SharedObject2& so = *SharedObject2::GetInstance();
  so.m_CurFishMaxTension = 0;
  reel->AutoTensionUp = false;
  reel->m_fAccumTension = 0;
  engine::LogCapture log;
  // Six frames make 0.6 s of slack, past the fixture's limit of 0.5 s, so the loss falls inside
  // the loop.
  for (int i = 0; i < 6; ++i) {
    Frame(0.1f);
    reel->AutoRotate(Object());
  }
  EXPECT_EQ(static_cast<int>(so.LandingFail), 5);
  EXPECT_TRUE(alarm->activeSelf());
  EXPECT_TRUE(log.Contains("the fight is lost"));
  EXPECT_FALSE(loops->Source(13)->isPlaying());
}

}  // namespace
}  // namespace fighttest
