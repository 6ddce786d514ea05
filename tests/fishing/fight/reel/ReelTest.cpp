/*
 * Puts the reel through pointer frames and direct calls, then reads its public counters, flags and
 * tension, along with the state it shares through SharedObject2. Pointer tests press with Down,
 * drag with Move and let go with Up. Tension tests fill m_TensionDegree and m_fAccumTension by
 * hand and call CalculationTension, while decay and slack-line tests just let frames pass.
 * Expected values depend on the frame rate: 60 per second unless a test sets another. The last
 * test checks that the scene files contain the object paths the other code relies on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ReelFixture.h"
#include "character/stats/CCharacterStatusInfo.h"
#include "core/util/SafeDivide.h"
#include "data/fishing/tuning/PerfectHold.h"
#include "fishing/fight/hold/PerpectHoldingSystem.h"
#include "fishing/fight/hud/IngameFightUI.h"
#include "fishing/fight/reel/cReel2.h"
#include "fishing/fight/skills/SkillObj.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Models.h"
#include "platform/Runtime.h"
#include "platform/SceneFile.h"
#include "platform/Scenes.h"
#include "platform/UIControls.h"

namespace fighttest {
namespace {

// Lists the pointer angles after the start, up to and including the end; the start is left out
// because Down has already pressed there. Sweep(90, -270, 1) gives 360 angles, 89 down to -270.
// Rounding the step count keeps a quotient such as 359.9999 from losing the last angle. Equal ends
// give an empty list, and the step must be positive because the sign comes from the direction.
std::vector<float> Sweep(float from, float to, float step) {
  std::vector<float> out;
  const int n = static_cast<int>(std::lround(std::fabs(to - from) / step));
  for (int i = 1; i <= n; ++i) out.push_back(from + (to > from ? step : -step) * i);
  return out;
}

// Angles fall when the pointer turns clockwise, which is the forward direction. The tension and
// pull counters add up the turned degrees, while the hit counter starts over once it reaches 90. A
// single step from 170 to 70 therefore leaves 100 in the first two and 0 in the third: the 10
// degrees beyond 90 are dropped, not carried over.
TEST_F(ReelTest, PointerPathsTurnTheCountersLockBackwardsAndDropHitExcess) {
  struct Case {
    const char* name;
    float touch;
    float radius;
    std::vector<float> path;  // pointer angles of the drag frames
    bool blocker;             // a "UI" widget lies over the reel
    bool dragging;
    bool locked;
    float turned;  // degrees added to the tension and pull counters
    float damage;  // the hit counter after the path
  };
  // Going backwards is counted for one step and then locks: 90 to 100 adds 10, while 110 and 120
  // add nothing. In the unlocking row the total is 20, made of the 10 that set the lock and 10 for
  // the way forward again. A damage of -1 marks a row whose exact hit counter is not checked.
  const Case cases[] = {
      {"full clockwise circle", 90, kRadius, Sweep(90, -270, 1), false, true, false, 360, -1},
      {"a large step loses its excess", 170, kRadius, {70}, false, true, false, 100, 0},
      {"a first step from the upper half across the right axis locks",
       90,
       kRadius,
       {-10},
       false,
       true,
       true,
       100,
       0},
      {"backward step measured once, then locked", 90, kRadius, {100, 110, 120}, false, true, true, 10, 10},
      {"forward again unlocks", 90, kRadius, {100, 110, 100, 90}, false, true, false, 20, 20},
      {"crossing the right axis clockwise", 10, kRadius, {5, 1, -5, -10}, false, true, false, 20, 20},
      {"touch-down in the lower half, backward step", -90, kRadius, {-80}, false, true, false, 10, 10},
      {"lower half after a forward step, backward locks",
       -90,
       kRadius,
       {-100, -90, -80},
       false,
       true,
       true,
       20,
       20},
      {"a UI widget over the reel", 90, kRadius, {80, 70}, true, false, false, 0, 0},
      {"touch-down off every collider", 90, 250, {80, 70}, false, false, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Stays null in rows without a blocker, and the clean-up below relies on that.
    GameObject* blocker = nullptr;
    if (c.blocker) {
      blocker = GameObject::Create("Blocker");
      blocker->tag = "UI";
      blocker->transform.SetLocalPosition({0, 0, -5});
      blocker->AddComponent<engine::Collider>()->SetSize({4, 4, 0});
    }
    // Initialize has to come first, since it overwrites the tension with the player's stored
    // value; the 50 set afterwards is what the later check compares against.
    reel->Initialize();
    reel->m_DamageDegree = 0;
    reel->m_fAccumTension = 50;
    Down(OnCircle(c.touch, c.radius));
    // Every angle is one drag frame, so a path's step size decides how much a single frame turns.
    for (float at : c.path) Move(OnCircle(at, c.radius));

    EXPECT_EQ(reel->m_bEnableRoll, c.dragging);
    EXPECT_EQ(reel->bSurfaceLock, c.locked);
    EXPECT_NEAR(reel->m_TensionDegree, c.turned, 0.05f);
    EXPECT_NEAR(reel->m_DistensDegree, c.turned, 0.05f);
    // The full circle passes 90 several times in steps of one degree, so float rounding decides
    // whether the counter ends near 0 or just short of 90. Only the upper bound is stable enough
    // to check there.
    if (c.damage >= 0) {
      EXPECT_NEAR(reel->m_DamageDegree, c.damage, 0.05f);
    } else {
      EXPECT_LT(reel->m_DamageDegree, 90);
    }
    // A UI widget leaves the reel untouched, even the release step; a miss runs that step.
    EXPECT_EQ(reel->bReelHit, c.dragging);
    EXPECT_EQ(reel->m_bStartSubTension, !c.dragging && !c.blocker);
    // The tension stays at 50 even for the miss, where the release step runs: without a
    // "gage_down" row the decay takes nothing, as a later test shows.
    EXPECT_FLOAT_EQ(reel->m_fAccumTension, 50);

    // Releasing at the last drag point adds no turn of its own. It must clear the lock and both
    // degree values, or the next touch would start from the old drag's angle. The path may not be
    // empty because back() is read here.
    Up(OnCircle(c.path.back(), c.radius));
    EXPECT_FALSE(reel->m_bEnableRoll);
    EXPECT_FALSE(reel->bSurfaceLock);
    EXPECT_FLOAT_EQ(reel->m_DamageDegree, 0);
    EXPECT_FLOAT_EQ(reel->m_BeforDegree, 0);
    // Destroyed at once rather than at the end of the frame, so the widget cannot cover the reel
    // in the next row.
    if (blocker) engine::DestroyImmediate(blocker);
    Step();
  }
}

// The widget's z angle equals the pointer's angle while the reel turns. After the lock it keeps
// the angle of the backward frame, so a pointer at 80 leaves the widget at 70.
TEST_F(ReelTest, TheWidgetFollowsForwardTurnsAndStopsWhileLocked) {
  Down(OnCircle(90));
  EXPECT_NEAR(reel->gameObject()->transform.localEulerAngles().z, 90, 0.05f);
  Move(OnCircle(60));
  EXPECT_TRUE(reel->bReelMove);
  EXPECT_NEAR(reel->gameObject()->transform.localEulerAngles().z, 60, 0.05f);
  Move(OnCircle(70));  // the backward frame still turns the widget, then locks
  EXPECT_FALSE(reel->bReelMove);
  EXPECT_NEAR(reel->gameObject()->transform.localEulerAngles().z, 70, 0.05f);
  Move(OnCircle(80));
  EXPECT_NEAR(reel->gameObject()->transform.localEulerAngles().z, 70, 0.05f);
  Move(OnCircle(80));  // the same point is no turn
  EXPECT_FALSE(reel->bReelMove);
}

// Holding is judged against a reference angle, not against exact equality. The rows place the
// tolerance somewhere from 0.3 up to less than 5 degrees: 80.3 and 79.8 still count as a hold
// around 80, whereas 75 is a move. That 75.2 holds again right afterwards shows the reference has
// moved to 75; measured from 80 it would be another move.
TEST_F(ReelTest, AStillOrTremblingPointerHoldsAndAMoveRebasesTheHold) {
  SharedObject2& so = *SharedObject2::GetInstance();
  Down(OnCircle(90));
  struct Frame {
    float at;
    bool holding;
  };
  const Frame frames[] = {
      {80, false},                 // moved from the start reference
      {80, true},                  // still
      {80.3f, true},               // trembling within the hold angle
      {79.8f, true}, {75, false},  // beyond it: a move, the reference follows
      {75.2f, true},
  };
  for (const Frame& f : frames) {
    SCOPED_TRACE(f.at);
    Move(OnCircle(f.at));
    EXPECT_EQ(so.m_Holding, f.holding);
  }
  // Letting go without moving must end the hold and arm both flags again, otherwise the next hold
  // would start with its gauge or its penalty already used up.
  Up(OnCircle(75));
  EXPECT_FALSE(so.m_Holding);
  EXPECT_TRUE(reel->m_HoldGageInitFlage);
  EXPECT_TRUE(reel->m_PerfectOverFlage);
}

TEST_F(ReelTest, AStillFingerFillsThePerfectHoldAndItsReleaseIsJudged) {
  SharedObject2& so = *SharedObject2::GetInstance();
  Fish();
  // The minimum of 0.5 s and the maximum of 3 s bound the hold time that is computed from the
  // fish's strength and the player's attack.
  GlobalRows(
      "Perfect_Hold_Valuesec,1.5\nPerfect_Hold_Minsec,0.5\nPerfect_Hold_Maxsec,3\nPerfect_Hold_Revision,0.8\n"
      "Perfect_Hold_Penaltytension,10\nPerfect_Hold_Tentionrecovery,5\n");
  GameObject::Find("SceneManager")->AddComponent<PerfectHold>();
  PerpectHoldingSystem* hold = GameObject::Find("Ingame")->AddComponent<PerpectHoldingSystem>();
  GameObject* gauge = GameObject::Create("Progress_Hold1");
  gauge->AddComponent<engine::UIProgressBar>();
  hold->m_PerfectHoldProgress1 = gauge;
  reel->m_PerfectHold = hold;
  Step();
  // Stops here if the rows did not reach the list, because the times expected below come from
  // them.
  ASSERT_FALSE(PerfectHold::m_PerfectHoldList().empty());
  // At ten frames a second one frame lasts 0.1 s, so the 0.5 s hold can be counted in whole
  // frames.
  engine::Runtime::Get().SetFrameRate(10);

  // The fish is twice as strong as the attack: T is clamped to 0.5 s, five frames.
  Down(OnCircle(90));
  Move(OnCircle(80));  // the first frame moves off the start reference
  // Five still frames bring the hold to its full time without passing it, so it is not over yet.
  // The sixth frame below passes it and triggers the penalty.
  for (int i = 0; i < 5; ++i) Move(OnCircle(80));
  EXPECT_FLOAT_EQ(hold->m_PerpectHoldingStandardTime, 0.5f);
  EXPECT_FALSE(hold->IsHoldingOver());
  EXPECT_TRUE(reel->m_PerfectOverFlage);
  Move(OnCircle(80));
  EXPECT_TRUE(hold->IsHoldingOver());
  EXPECT_FALSE(reel->m_PerfectOverFlage);  // the penalty, once in this hold
  EXPECT_FLOAT_EQ(hold->GetPerfectHoldingProgressValue(), 1);

  Up(OnCircle(80));
  // The release is judged even though the hold has already gone over. It also empties the gauge,
  // starts the cool-time display and arms the penalty flag for the next hold.
  EXPECT_EQ(hold->counter_perfect_holding, 1);  // a full gauge is a perfect
  EXPECT_TRUE(hold->m_PerfectHoldingShowCoolTime);
  EXPECT_FLOAT_EQ(hold->GetPerfectHoldingProgressValue(), 0);
  EXPECT_TRUE(reel->m_PerfectOverFlage);
  EXPECT_FALSE(so.m_Holding);
}

// The growth is a fixed amount per call. Six calls must add six times the single amount at both 30
// and 60 frames a second; a growth scaled by frame time would differ between the two rates.
TEST_F(ReelTest, OverHoldGrowthIsPerFrameAndAZeroReelingSpeedGrowsNothing) {
  SharedObject2& so = *SharedObject2::GetInstance();
  Fish();
  GlobalRows("Perfect_Hold_Maxmovecom,5\nPerfect_Hold_Minmovecom,-5\nHold_Tension_Revision,0.5\n");
  so.m_CurReelingSpeed = 0.5f;
  so.m_FinalTensionGrowValue = 10;
  reel->m_fAccumTension = 0;
  reel->OverHoldingTensionGrow();
  const float once = reel->m_fAccumTension;
  // Without this check a growth of zero would pass the loop below, since six times zero is still
  // zero.
  ASSERT_NE(once, 0);
  EXPECT_TRUE(reel->GetOverFlage());
  for (float fps : {30.0f, 60.0f}) {
    SCOPED_TRACE(fps);
    engine::Runtime::Get().SetFrameRate(fps);
    reel->m_fAccumTension = 0;
    for (int i = 0; i < 6; ++i) {
      reel->OverHoldingTensionGrow();
      Step();
    }
    EXPECT_NEAR(reel->m_fAccumTension, 6 * once, 1e-3f);
  }

  // Reset first, so that the log line expected below does not depend on divisions made earlier.
  ResetSafeDivideLog();
  engine::LogCapture log;
  so.m_CurReelingSpeed = 0;
  reel->m_fAccumTension = 20;
  // The speed is a divisor here. With 0 the call logs the division and leaves the tension at 20
  // instead of making it infinite or not a number.
  reel->OverHoldingTensionGrow();
  EXPECT_FLOAT_EQ(reel->m_fAccumTension, 20);
  EXPECT_TRUE(log.Contains("division by 0"));
}

TEST_F(ReelTest, TheTensionStepClampsTheGrowthWithTheMinimumWinning) {
  SharedObject2& so = *SharedObject2::GetInstance();
  GameDataObject& data = *GameDataObject::GetInstance();
  cFish& fish = Fish();
  const float strength = FishStrength(fish);
  // The attacks below are fractions and multiples of this strength, so a strength of zero would
  // make the ratios meaningless.
  ASSERT_GT(strength, 0);
  struct Case {
    float attack, maxFactor, minFactor;
    float want;  // growth per full turn as a multiple of the basic growth
  };
  const Case cases[] = {
      {strength, 3, 0.5f, 1},          // even: the basic growth
      {strength / 10, 3, 0.5f, 3},     // a weak angler: capped at the maximum
      {strength * 10, 3, 0.5f, 0.5f},  // a strong one: raised to the minimum
      {strength / 10, 0.5f, 2, 2},     // overlapping bounds: the minimum wins
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attack);
    CCharacterStatusInfo::Total.Atk = std::to_string(c.attack);
    data.m_TensionMaxValue = c.maxFactor;
    data.m_TensionMinValue = c.minFactor;
    reel->m_fAccumTension = 0;
    // 360 degrees are one full turn, which makes the result directly comparable with the basic
    // growth. The call uses the degrees up, hence the check for 0 at the end and the refill in
    // every row.
    reel->m_TensionDegree = 360;
    // An empty gauge keeps the high-tension resistance out of the result.
    SetGauge(0);
    EXPECT_NEAR(reel->CalculationTension(true, 0, 0), c.want * so.m_BasicTensionGrow, 1e-2f);
    EXPECT_NEAR(reel->m_fAccumTension, c.want * so.m_BasicTensionGrow, 1e-2f);
    EXPECT_FLOAT_EQ(reel->m_TensionDegree, 0);
  }

  // No attack: no growth, and nothing that is not a number.
  CCharacterStatusInfo::Total.Atk = "0";
  // A full turn is waiting and the tension is not zero, so both an added growth and a reset
  // tension would show.
  reel->m_fAccumTension = 10;
  reel->m_TensionDegree = 360;
  EXPECT_FLOAT_EQ(reel->CalculationTension(true, 0, 0), 0);
  EXPECT_FLOAT_EQ(reel->m_fAccumTension, 10);
  EXPECT_FALSE(std::isnan(so.m_FinalTensionGrowValue));
}

// Looks at three things that change the growth of a turn: the fish's skill activity cancels it, a
// gauge at 0.7 or more halves it, and a fish without remaining strength adds a little even when
// nobody turns.
TEST_F(ReelTest, PumpingHighTensionAndASpentFishShapeTheGrowth) {
  SharedObject2& so = *SharedObject2::GetInstance();
  cFish& fish = Fish();
  CCharacterStatusInfo::Total.Atk = std::to_string(FishStrength(fish));  // growth = basic
  cFightingFish* behaviour = Behaviour(fish);

  // Pumping: turning adds nothing, and the flag is kept.
  behaviour->bSkillActivity = true;
  reel->m_fAccumTension = 0;
  reel->m_TensionDegree = 360;
  SetGauge(0);
  reel->CalculationTension(true, 0, 0);
  EXPECT_FLOAT_EQ(reel->m_fAccumTension, 0);
  EXPECT_TRUE(reel->m_PumpingSkill);
  // Once the activity ends, the next call must clear the flag and a full turn must count again; a
  // flag that stuck would stop the tension from growing.
  behaviour->bSkillActivity = false;
  reel->m_TensionDegree = 360;
  SetGauge(0);
  reel->CalculationTension(true, 0, 0);
  EXPECT_FALSE(reel->m_PumpingSkill);
  EXPECT_NEAR(reel->m_fAccumTension, so.m_BasicTensionGrow, 1e-3f);

  // At exactly the high-tension fill the high-tension resistance (50 %) applies already.
  for (float fill : {0.69f, 0.7f}) {
    SCOPED_TRACE(fill);
    reel->m_fAccumTension = 0;
    reel->m_TensionDegree = 360;
    SetGauge(fill);
    reel->CalculationTension(true, 0, 0);
    EXPECT_NEAR(reel->m_fAccumTension, so.m_BasicTensionGrow * (fill >= 0.7f ? 0.5f : 1.0f), 1e-3f);
  }

  // A spent fish creeps the tension up by a tenth of a degree's growth each call, turning or not.
  fish.m_FightingFishInfo.m_fRemainStrength = 0;
  reel->m_fAccumTension = 0;
  reel->m_TensionDegree = 42;
  SetGauge(0);
  reel->CalculationTension(false, 0, 0);
  SetGauge(0);
  reel->CalculationTension(false, 0, 0);
  // One degree is worth a 360th of the basic growth. With a basic growth of 36, for example, a
  // call adds 0.01 and the two calls 0.02.
  EXPECT_NEAR(reel->m_fAccumTension, 2 * 0.1f * so.m_BasicTensionGrow / 360, 1e-5f);
  // Without turning, the 42 degrees stay in the counter for a later turning frame.
  EXPECT_FLOAT_EQ(reel->m_TensionDegree, 42);
}

// Being at the limit breaks the line by returning kBrokenLine and setting the landing failure. The
// tutorial prevents that, as does a spent fish at step "7", where both conditions are needed: the
// same fish at step "3" breaks the line. The bait guide holds back only the report, so the break
// is still returned and recorded.
TEST_F(ReelTest, TheLineBreaksAtTheLimitUnlessTheTutorialOrAGuideHoldsItBack) {
  SharedObject2& so = *SharedObject2::GetInstance();
  cFish& fish = Fish();
  struct Case {
    const char* name;
    bool tutorial, baitGuide, raidGuideFighting, spent;
    const char* tutorialIndex;
    // A -1 stands for "not broken"; such rows are only checked for a result other than
    // kBrokenLine.
    float want;
    bool reported;
  };
  const Case cases[] = {
      {"at the limit", false, false, false, false, "", cReel2::kBrokenLine, true},
      {"tutorial", true, false, false, false, "", -1, false},
      {"spent fish at tutorial step 7", false, false, false, true, "7", -1, false},
      {"spent fish at another step", false, false, false, true, "3", cReel2::kBrokenLine, true},
      {"bait guide", false, true, false, false, "", cReel2::kBrokenLine, false},
      {"super-raid guide fighting", false, false, true, false, "", cReel2::kBrokenLine, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    so.m_IsTutorial = c.tutorial;
    so.g_GBaitGuideStart = c.baitGuide;
    so.g_SuperRaidGuide = c.raidGuideFighting;
    so.g_SuperRaidGuideFighting = c.raidGuideFighting;
    so.g_CurTutorialIndex = c.tutorialIndex;
    // Reset in each row, because a broken line in the row before would otherwise leave its failure
    // behind.
    so.LandingFail = LANDINGFAIL::LANDINGFAIL_DEFAULT;
    fish.m_FightingFishInfo.m_fRemainStrength = c.spent ? 0 : 100;
    CCharacterStatusInfo::Total.Atk = "1000000";  // as little growth as the clamp allows
    // With a lower bound of 0 the huge attack is not raised to a minimum factor, so growth can
    // barely move the tension away from the limit.
    GameDataObject::GetInstance()->m_TensionMinValue = 0;
    // Exactly at the limit: 200 x 1.
    reel->m_fAccumTension = 200;
    reel->m_TensionDegree = 0;
    const float got = reel->CalculationTension(false, 0, 0);
    if (c.want == cReel2::kBrokenLine) {
      EXPECT_EQ(got, cReel2::kBrokenLine);
      EXPECT_EQ(so.LandingFail, LANDINGFAIL::LANDINGFAIL_TENSION_OVER);
    } else {
      EXPECT_NE(got, cReel2::kBrokenLine);
      EXPECT_EQ(so.LandingFail, LANDINGFAIL::LANDINGFAIL_DEFAULT);
    }
    EXPECT_EQ(log.Contains("the fight is lost"), c.reported);
  }
  // Just below the limit nothing breaks.
  so.m_IsTutorial = so.g_GBaitGuideStart = so.g_SuperRaidGuide = so.g_SuperRaidGuideFighting = false;
  fish.m_FightingFishInfo.m_fRemainStrength = 100;
  // A tenth below the limit of 200, with no turning to add anything, shows that the comparison
  // does not trigger early.
  reel->m_fAccumTension = 199.9f;
  EXPECT_NE(reel->CalculationTension(false, 0, 0), cReel2::kBrokenLine);
}

// The decay needs two release frames, one to arm and one to act. With a recovery of 60 per second,
// a frame at 60 frames a second takes 1 away, so 50 becomes 49 on the second step.
TEST_F(ReelTest, TheDecayArmsOnTheFirstReleaseFrameAndActsOnTheNext) {
  SharedObject2& so = *SharedObject2::GetInstance();
  so.m_IsTutorial = true;  // the tutorial's decay takes no factor from the table
  reel->m_fAccumTension = 50;
  Step();
  EXPECT_TRUE(reel->m_bStartSubTension);
  EXPECT_FLOAT_EQ(reel->m_fAccumTension, 50);
  Step();
  EXPECT_NEAR(reel->m_fAccumTension, 50 - 60.0f / 60, 1e-4f);

  // Below 1 % of the start tension the decay disarms after each step: it acts every other frame.
  reel->m_fAccumTension = 0.9f;
  // Starts disarmed so that the sequence is fixed: arm, 0.9 to 0.8, arm again, 0.8 to 0.7.
  reel->m_bStartSubTension = false;
  so.m_TensionRecovery = 6;  // 0.1 a frame
  std::vector<float> seen;
  for (int i = 0; i < 4; ++i) {
    Step();
    seen.push_back(reel->m_fAccumTension);
  }
  EXPECT_NEAR(seen[0], 0.9f, 1e-5f);
  EXPECT_NEAR(seen[1], 0.8f, 1e-5f);
  EXPECT_NEAR(seen[2], 0.8f, 1e-5f);
  EXPECT_NEAR(seen[3], 0.7f, 1e-5f);

  // While paused the tutorial's tension stays.
  so.m_StopIngame = true;
  reel->m_fAccumTension = 30;
  // Two steps are the least that could show a decay, since the first may only arm it.
  Step(2);
  EXPECT_FLOAT_EQ(reel->m_fAccumTension, 30);
}

// The first step arms the decay and the other two would act. Without a table row for the rounded
// tension they must leave it at 50 and say which tension had no row.
TEST_F(ReelTest, AMissingGageDownRowStopsTheDecayWithALogLine) {
  engine::LogCapture log;
  reel->m_fAccumTension = 50;
  Step(3);
  EXPECT_FLOAT_EQ(reel->m_fAccumTension, 50);
  EXPECT_TRUE(log.Contains("no \"gage_down\" row for tension 50"));
}

// The table is looked up by whole numbers written as text. 12.5 becomes "13", where rounding
// halves to even would give "12" and so pick a different row.
TEST_F(ReelTest, GageDownKeysRoundHalvesAwayFromZero) {
  const std::pair<float, const char*> cases[] = {{12.5f, "13"}, {12.4f, "12"},   {-12.5f, "-13"},
                                                 {0.5f, "1"},   {99.99f, "100"}, {0, "0"}};
  for (const auto& [tension, key] : cases) EXPECT_EQ(cReel2::GageDownKey(tension), key) << tension;
}

TEST_F(ReelTest, ASlackLineFailsAfterItsTimeAndAnyTensionResetsIt) {
  SharedObject2& so = *SharedObject2::GetInstance();
  // 0.49 s lies between 29 frames (0.483 s) and 30 frames (0.5 s) at 60 frames a second. Keeping
  // it off a frame boundary means float error in the summed time cannot shift the failing frame.
  GameDataObject::GetInstance()->m_FishLimitLowTensionTime = 0.49f;
  engine::LogCapture log;
  reel->m_fAccumTension = 0;
  Step(10);
  // The reason for a failure is noted while the alarm is running, before the time is up, so this
  // value alone does not mean the fight is lost. The log line does.
  EXPECT_EQ(so.LandingFail, LANDINGFAIL::LANDINGFAIL_TENSION_LOW);
  EXPECT_TRUE(alarm->activeSelf());
  EXPECT_TRUE(reel->m_LowTensionFlage);
  EXPECT_FALSE(reel->m_LowTensionSoundFlage);
  EXPECT_NEAR(reel->m_LowTensionTime, 10.0f / 60, 1e-4f);
  EXPECT_FALSE(log.Contains("the fight is lost"));

  reel->m_fAccumTension = 5;  // any tension resets the timer and the alarm
  Step();
  EXPECT_FALSE(alarm->activeSelf());
  EXPECT_FALSE(reel->m_LowTensionFlage);
  EXPECT_TRUE(reel->m_LowTensionSoundFlage);
  EXPECT_FLOAT_EQ(reel->m_LowTensionTime, 0);

  reel->m_fAccumTension = 0;
  // The count starts from zero again after the reset: 29 frames must not fail and the 30th must.
  Step(29);
  EXPECT_FALSE(log.Contains("the fight is lost"));
  Step();
  EXPECT_TRUE(log.Contains("the fight is lost"));

  // The tutorial's slack line never fails and shows no alarm.
  log.Clear();
  // One frame with tension clears the timer that has just run out, so the tutorial part starts
  // with a fresh one.
  reel->m_fAccumTension = 5;
  Step();
  so.m_IsTutorial = true;
  so.LandingFail = LANDINGFAIL::LANDINGFAIL_DEFAULT;
  reel->m_fAccumTension = 0;
  // Sixty frames are a full second, about twice the limit.
  Step(60);
  EXPECT_FALSE(alarm->activeSelf());
  EXPECT_EQ(so.LandingFail, LANDINGFAIL::LANDINGFAIL_DEFAULT);
  EXPECT_FALSE(log.Contains("the fight is lost"));
}

// PoseAnimation picks the next animation from class, turning, sideways value and current
// animation, with -1 for "keep the current one". A value must be beyond 3 to count: 4 changes the
// pose, 3 does not. Back inside that range, or after turning stops, the resting pose is 12 for the
// small class and 19 for the big one.
TEST_F(ReelTest, PoseAnimationsFollowTheTableAndTheClassWindow) {
  using T = Tension;
  struct Case {
    T cls;
    bool turning;
    float x;
    int current, want;
  };
  const Case cases[] = {
      {T::smalltension, true, 4, 12, 33},   {T::bigtension, true, -4, 19, 34},
      {T::smalltension, true, 3, 12, -1},   {T::smalltension, false, 4, 12, 18},
      {T::smalltension, false, -4, 12, 17}, {T::bigtension, false, 4, 19, 25},
      {T::bigtension, false, -4, 19, 24},   {T::smalltension, false, 0, 12, -1},
      {T::smalltension, false, -3, 17, 12}, {T::smalltension, false, -4, 17, -1},
      {T::bigtension, false, 3, 25, 19},    {T::bigtension, false, 4, 25, -1},
      {T::smalltension, false, 9, 33, 12},  {T::bigtension, false, -9, 34, 19},
      {T::smalltension, false, 0, 19, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.cls)) + " " + std::to_string(c.turning) + " " +
                 std::to_string(c.x) + " " + std::to_string(c.current));
    EXPECT_EQ(cReel2::PoseAnimation(c.cls, c.turning, c.x, c.current), c.want);
  }

  SharedObject2& so = *SharedObject2::GetInstance();
  struct Window {
    T from;
    float tension;
    T want;
  };
  // The class becomes big above 50 and up to and including 80. Exactly 50 is small, 50.1 and 80
  // are big, and 80.1 is small again when coming from small.
  const Window windows[] = {
      {T::smalltension, 50, T::smalltension}, {T::smalltension, 50.1f, T::bigtension},
      {T::smalltension, 80, T::bigtension},   {T::smalltension, 80.1f, T::smalltension},
      {T::bigtension, 50.1f, T::bigtension},  {T::bigtension, 50, T::smalltension},
  };
  so.bFight = true;
  for (const Window& w : windows) {
    SCOPED_TRACE(w.tension);
    reel->tension = w.from;
    // The shared flag mirrors the reel's class, so both are set to the same start before each
    // step.
    so.BigTension = w.from == T::bigtension;
    reel->m_fAccumTension = w.tension;
    reel->CalculationAnimation(false);
    EXPECT_EQ(reel->tension, w.want);
    EXPECT_EQ(so.BigTension, w.want == T::bigtension);
  }
  // Outside a fight the pose class stays.
  so.bFight = false;
  reel->tension = T::smalltension;
  // 60 lies inside the big window, so only the missing fight can keep the class small here.
  reel->m_fAccumTension = 60;
  reel->CalculationAnimation(false);
  EXPECT_EQ(reel->tension, T::smalltension);
}

// A skill's own animation keeps the angler: a cooling skill while the skill object checks
// animations, or a skill banner the scene shows, holds the pose step; clearing it releases it.
TEST_F(ReelTest, ThePoseStepIsHeldBySkillsAndTheirBanners) {
  using T = Tension;
  SharedObject2& so = *SharedObject2::GetInstance();
  SkillObj* skills = GameObject::Create("SkillObj")->AddComponent<SkillObj>();
  IngameFightUI* hud = GameObject::Find("Ingame")->AddComponent<IngameFightUI>();
  struct Case {
    const char* name;
    // A pointer to a member names the flag a row raises, and nullptr raises none. This lets one
    // loop cover flags of two different classes.
    bool SkillObj::*cooling;
    bool aniCheck;
    bool IngameFightUI::*banner;
    bool held;
  };
  const Case cases[] = {
      {"nothing", nullptr, true, nullptr, false},
      {"up skill cooling", &SkillObj::bUpSkill, true, nullptr, true},
      {"side skill cooling", &SkillObj::bSideSkill, true, nullptr, true},
      {"down skill cooling", &SkillObj::bDownSkill, true, nullptr, true},
      {"cooling without the animation check", &SkillObj::bUpSkill, false, nullptr, false},
      {"up banner", nullptr, true, &IngameFightUI::bUpSkillEffect, true},
      {"side banner", nullptr, true, &IngameFightUI::bSideSkillEffect, true},
      {"down banner", nullptr, true, &IngameFightUI::bDownSkillEffect, true},
  };
  so.bFight = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Flags are cleared for each row, so that a hold can only come from the flag that row sets.
    skills->bUpSkill = skills->bSideSkill = skills->bDownSkill = false;
    hud->bUpSkillEffect = hud->bSideSkillEffect = hud->bDownSkillEffect = false;
    skills->AniCheck = c.aniCheck;
    if (c.cooling) skills->*c.cooling = true;
    if (c.banner) hud->*c.banner = true;
    reel->tension = T::smalltension;
    so.BigTension = false;
    reel->m_fAccumTension = 60;  // inside the window that makes the class big
    reel->CalculationAnimation(false);
    EXPECT_EQ(reel->tension, c.held ? T::smalltension : T::bigtension);
    // Released, the next step changes the class.
    if (c.cooling) skills->*c.cooling = false;
    if (c.banner) hud->*c.banner = false;
    // Rows that were not held are already big at this point, and 60 keeps them big; the held rows
    // change only now.
    reel->CalculationAnimation(false);
    EXPECT_EQ(reel->tension, T::bigtension);
  }
}

// An effect lives for about a second: both are still listed after 59 frames and gone after 61. The
// frame in between is left open, as rounding of the summed time may decide it.
TEST_F(ReelTest, HoldEffectsAgeOutAfterASecondAndInitializeClearsThem) {
  SharedObject2& so = *SharedObject2::GetInstance();
  reel->CreatePerfectHoldingSucessEffect();
  reel->CreatePerfectHoldingFailEffect();
  ASSERT_EQ(reel->m_HoldingEffectList.size(), 2u);
  EXPECT_FALSE(reel->m_HoldingStartFlage);
  Step(59);
  EXPECT_EQ(reel->m_HoldingEffectList.size(), 2u);
  Step(2);
  EXPECT_TRUE(reel->m_HoldingEffectList.empty());

  // One start effect per hold: made while holding, re-armed by a release frame.
  so.m_Holding = true;
  reel->m_HoldingStartFlage = true;
  Step(2);  // the first frame makes it, its release frame ends the hold
  EXPECT_EQ(reel->m_HoldingEffectList.size(), 1u);
  // Initialize must empty the list itself, because the effect is only two frames old and would not
  // have aged out. It also takes the tension from the player's stored value.
  reel->Initialize();
  EXPECT_TRUE(reel->m_HoldingEffectList.empty());
  EXPECT_FLOAT_EQ(reel->m_fAccumTension, so.m_PlayerCurTension);
}

// Compares full object paths, so renaming or moving one of these objects in a scene breaks the
// test. The spelling, odd as some of it is, has to match the assets exactly.
TEST_F(ReelTest, TheFishingSceneHoldsWhatTheReelLooksUp) {
  const auto scene = engine::LoadSceneFile(engine::Scenes::AssetsRoot() + "/scenes/Scene_Ingame.scene");
  ASSERT_TRUE(scene);
  auto has = [&](const std::string& path) {
    for (const engine::ObjectDesc& o : scene->objects)
      if (o.path == path) return true;
    return false;
  };
  const std::string ui = "UI Root (2D)/Camera_ui/";
  for (const std::string& path :
       {ui + "Anchor_Right/Panel_1/Reel_BG", ui + "Anchor_Right/Panel_1/Progress Bar2_01",
        ui + "Anchor_Center/Panel_fish_info_01/Sprite (icon_warning)", std::string("PanelEffect"),
        std::string("PanelEffect/Perfect_Holding_Sucess"), std::string("PanelEffect/Perfect_Holding_Fail"),
        std::string("PanelEffect/Perfect_Holding_Start_1"), ui + "Anchor_Center/Panel_PerfectHold_01",
        std::string("FightingCamera/effect_tentionalert")})
    EXPECT_TRUE(has(path)) << path;
  for (const engine::ObjectDesc& o : scene->objects) {
    // A widget tagged "UI" over the reel blocks the drag, as the pointer test shows, so the reel's
    // own object must not carry that tag.
    if (o.path == ui + "Anchor_Right/Panel_1/Reel_BG") {
      EXPECT_NE(o.tag, "UI");
    }
  }
  for (const char* effect : {"Perfect_Holding_Start_1", "Perfect_Holding_Fail", "Perfect_Holding_Sucess"})
    EXPECT_TRUE(engine::LoadTemplate(std::string("2D/Prefebs/") + effect)) << effect;
  // The tutorial guides are kept in a different scene file from the fishing objects and are
  // therefore searched for separately.
  const auto persistent = engine::LoadSceneFile(engine::Scenes::AssetsRoot() + "/scenes/SceneManager.scene");
  ASSERT_TRUE(persistent);
  for (const char* path :
       {"Tutorial/Camera/Anchor/guide_casting5", "Tutorial/Camera/Anchor/guide_holding/Panel_hold5",
        "Tutorial/Camera/Anchor/guide_hp"}) {
    bool found = false;
    for (const engine::ObjectDesc& o : persistent->objects) found = found || o.path == path;
    EXPECT_TRUE(found) << path;
  }
}

}  // namespace
}  // namespace fighttest
