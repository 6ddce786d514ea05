/*
 * Calls the reel's steps for distance, damage, healing and the warning icon directly and checks
 * the fish's place and life and the shared fight state afterwards. Most tests walk a table of
 * cases on one reel and one fish, so a loop puts back what earlier rows may have changed, applies
 * the row, and calls the step last. Timed steps use the length of the last frame, which a test
 * sets with Frame beforehand. The drag test alone goes through the pointer and the reel's own
 * per-frame step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReelFixture.h"
#include "character/stats/CCharacterStatusInfo.h"
#include "fishing/fight/hud/FightHud.h"
#include "fishing/fight/reel/cReel2.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Runtime.h"

namespace fighttest {
namespace {

class ReelDistanceTest : public ReelFightTest {};

TEST_F(ReelDistanceTest, TheDistanceStepTakesItsBranchesInOrder) {
  struct Case {
    const char* name;
    float d;  // the fish's distance before the step
    S state;
    bool rotate, lock;
    void (*setup)(cReel2&, SharedObject2&, cFish&);
    float moved;  // change of the distance (negative: pulled in)
    bool success;
    int landingFail;  // LANDINGFAIL after the step
    bool failed;      // the loss was reported
    float distens;    // degrees left toward the next pull
  };
  auto none = [](cReel2&, SharedObject2&, cFish&) {};
  // The early rows sit where a later branch would also apply, which is what proves the order: the
  // paused, hiding and held rows stand at 0, where a free fish is won, and the locked row at 60,
  // past the break line of 50. Each row starts with 360 degrees waiting, so the last column tells
  // whether they were used up or left.
  const Case cases[] = {
      {"paused tutorial: nothing at all", 0, S::eFightingFishState_Normal, true, false,
       [](cReel2&, SharedObject2& so, cFish&) {
         so.m_IsTutorial = true;
         so.m_StopIngame = true;
       },
       0, false, 0, false, 360},
      {"a hiding fish blocks the step and eats the degrees", 0, S::eFightingFishState_Hide, true, false, none,
       0, false, 0, false, 0},
      // Hold movement in Rage: 8 x 0.25 x ((strength 200 - attack 100) / 100 + 1) = 4 a second.
      {"held: swims away, no win at 0", 0, S::eFightingFishState_Rage, true, false,
       [](cReel2&, SharedObject2& so, cFish&) { so.m_Holding = true; }, 0.4f, false, 0, false, 360},
      {"locked: no break beyond the line", 60, S::eFightingFishState_Rage, true, true,
       [](cReel2& r, SharedObject2&, cFish&) { r.bSurfaceLock = true; }, 0.4f, false, 0, false, 360},
      {"free at 0: won", 0, S::eFightingFishState_Normal, true, false, none, 0, true, 0, false, 360},
      {"at the break line: lost on distance", 50, S::eFightingFishState_Normal, true, false, none, 0, false,
       6, true, 360},
      {"a guide holds the loss back and the fish stays", 60, S::eFightingFishState_Normal, true, false,
       [](cReel2&, SharedObject2& so, cFish&) { so.g_GBaitGuideStart = true; }, 0, false, 6, false, 360},
      {"super-raid guide at a guided step: lost without a reason", 60, S::eFightingFishState_Normal, true,
       false,
       [](cReel2&, SharedObject2& so, cFish&) {
         // The same distance otherwise gives reason 6; with these three values set the loss is
         // still reported, but LandingFail stays at 0.
         so.g_CurTutorialIndex = "7";
         so.g_SuperRaidGuide = true;
         so.g_SuperRaidGuideFighting = true;
       },
       0, false, 0, true, 360},
      // 360 degrees x 2 / 360 x (1 - 0.5) = 1.
      {"turning pulls by the degrees", 20, S::eFightingFishState_Normal, true, false, none, -1, false, 0,
       false, 0},
      {"pumping multiplies the pull", 20, S::eFightingFishState_Normal, true, false,
       [](cReel2&, SharedObject2&, cFish& f) {
         f.m_FightingObject->GetComponent<cFightingFish>()->bSkillActivity = true;
       },
       -3, false, 0, false, 0},
      {"reeling without turning: still", 20, S::eFightingFishState_Normal, true, true, none, 0, false, 0,
       false, 360},
      {"an exhausted fish comes in by time, the degrees stay", 20, S::eFightingFishState_Grogy, true, false,
       [](cReel2&, SharedObject2&, cFish& f) { f.m_FightingFishInfo.m_fRemainStrength = 0; }, -0.2f, false, 0,
       false, 360},
      {"let go: swims away", 20, S::eFightingFishState_Normal, false, true, none, 0.4f, false, 0, false, 360},
      {"let go, spent: stays", 20, S::eFightingFishState_Normal, false, true,
       [](cReel2&, SharedObject2&, cFish& f) { f.m_FightingFishInfo.m_fRemainStrength = 0; }, 0, false, 0,
       false, 360},
  };
  SharedObject2& so = *SharedObject2::GetInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    so.m_IsTutorial = so.m_StopIngame = so.m_Holding = false;
    so.g_GBaitGuideStart = so.g_SuperRaidGuide = so.g_SuperRaidGuideFighting = false;
    so.g_CurTutorialIndex.clear();
    so.LandingFail = LANDINGFAIL::LANDINGFAIL_DEFAULT;
    reel->bSurfaceLock = reel->m_bFightingSuccess = false;
    reel->m_DistensDegree = 360;
    fish->m_FightingObject->GetComponent<cFightingFish>()->bSkillActivity = false;
    Life() = 1000;
    SetState(c.state);
    PlaceAt(c.d);
    // Runs after the defaults, because the spent-fish rows set the strength to 0 and the reset to
    // 1000 above would undo it.
    c.setup(*reel, so, *fish);
    // Timed moves scale with these 0.1 s: 4 a second swims 0.4 out, and 2 a second brings an
    // exhausted fish 0.2 in. The pull by turning depends on the degrees instead.
    Frame(0.1f);
    engine::LogCapture log;
    reel->CalculationDistance(c.rotate, 0, c.lock);
    EXPECT_NEAR(D() - c.d, c.moved, 1e-4f);
    EXPECT_EQ(reel->m_bFightingSuccess, c.success);
    EXPECT_EQ(static_cast<int>(so.LandingFail), c.landingFail);
    EXPECT_EQ(log.Contains("the fight is lost"), c.failed);
    EXPECT_FLOAT_EQ(reel->m_DistensDegree, c.distens);
  }
}

TEST_F(ReelDistanceTest, ZeroDistanceStartsWithinTheOffsetOverTheScale) {
  // With 2 fight units to a world unit the offset of 3 is 1.5 world units.
  GameDataObject::GetInstance()->m_fDistanceValue = 2;
  struct Case {
    float world;
    bool won;
  };
  // Fight distance is world x 2 - 3: 1.5 gives 0 and 1.0 gives -1, both wins, while 1.6 gives 0.2
  // and the fight goes on.
  for (const Case& c : {Case{1.5f, true}, Case{1.0f, true}, Case{1.6f, false}}) {
    SCOPED_TRACE(c.world);
    reel->m_bFightingSuccess = false;
    // With no degrees waiting nothing is pulled, so the placement alone decides.
    reel->m_DistensDegree = 0;
    fish->m_FightingObject->SetPosition({0, 0, c.world});
    reel->CalculationDistance(true, 0, false);
    EXPECT_EQ(reel->m_bFightingSuccess, c.won);
  }
}

TEST_F(ReelDistanceTest, TheTutorialCapsTheDistanceAndItsFreeSwimAndArmsTheFarPopup) {
  SharedObject2& so = *SharedObject2::GetInstance();
  so.m_IsTutorial = true;
  so.m_StopIngame = false;
  GameObject* tutorial = GameObject::Create("Tutorial");
  GameObject* popup =
      GameObject::Create("popup_alarm", GameObject::Create("Anchor", GameObject::Create("Camera", tutorial)));
  GameObject* range = GameObject::Create("range", popup);
  popup->SetActive(false);
  range->SetActive(false);

  PlaceAt(150);
  Frame(0.1f);
  // Letting go at 20 moves the fish 0.4 out in such a frame; at 150 it stays. Only the stored
  // m_CurFishDistance is cut to 100, the fish itself isn't moved in. Showing the popup also clears
  // m_OverDistancePopup, which stays cleared until the fish is back at 85.
  reel->CalculationDistance(false, 0, true);
  EXPECT_FLOAT_EQ(D(), 150);  // no swim away beyond 100, no break in the tutorial
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_TRUE(range->activeSelf());
  EXPECT_FLOAT_EQ(so.m_CurFishDistance, 100);
  EXPECT_FALSE(reel->m_OverDistancePopup);

  // A held reel still lets it go further out.
  so.m_Holding = true;
  SetState(S::eFightingFishState_Rage);
  reel->CalculationDistance(true, 0, false);
  EXPECT_NEAR(D(), 150.4f, 1e-3f);
  so.m_Holding = false;

  // Between 85 and 90 the popup stays disarmed; at 85 it re-arms.
  SetState(S::eFightingFishState_Normal);
  PlaceAt(87);
  reel->CalculationDistance(true, 0, true);
  EXPECT_FALSE(reel->m_OverDistancePopup);
  PlaceAt(85);
  reel->CalculationDistance(true, 0, true);
  EXPECT_TRUE(reel->m_OverDistancePopup);
}

TEST_F(ReelDistanceTest, AHitIsWorthItsDefenceTensionAndCriticalRoll) {
  // Attack 100 less 20 % defence: 80. High tension: x (0.5 + 0.5 + 1). Critical chance: 10.
  struct Case {
    const char* name;
    S state;
    float fill;  // the tension gauge
    bool windowOpen;
    float roll;
    float life;
    bool raid;
    float value;
    float lifeAfter;
    bool critical;  // the window is open after the hit
    bool high;
    S stateAfter;
  };
  // A critical hit doubles 80 to 160, like high tension, and the chance of 10 counts a roll of 10
  // but not one of 0. 50 - 80 falls below 0, so life is held at 0 and the fish turns Grogy, while
  // 80 - 80 lands on 0 and changes no state. In Grogy the value is 0 and the remaining life of 300
  // drops to 0. A hiding fish is healed by the hit, and a raid fish gets 300 instead of 150.
  const Case cases[] = {
      {"plain", S::eFightingFishState_Normal, 0.5f, false, 50, 1000, false, 80, 920, false, false,
       S::eFightingFishState_Normal},
      {"high tension at equality", S::eFightingFishState_Rage, 0.7f, false, 50, 1000, false, 160, 840, false,
       true, S::eFightingFishState_Rage},
      {"roll at the chance: critical", S::eFightingFishState_Normal, 0.5f, false, 10, 1000, false, 160, 840,
       true, false, S::eFightingFishState_Normal},
      {"roll of 0: not critical", S::eFightingFishState_Normal, 0.5f, false, 0, 1000, false, 80, 920, false,
       false, S::eFightingFishState_Normal},
      {"open window: critical whatever the roll", S::eFightingFishState_Crazy, 0.5f, true, 90, 1000, false,
       160, 840, true, false, S::eFightingFishState_Crazy},
      {"below 0: Grogy at 0", S::eFightingFishState_Normal, 0.5f, false, 50, 50, false, 80, 0, false, false,
       S::eFightingFishState_Grogy},
      {"exactly 0: no switch", S::eFightingFishState_Normal, 0.5f, false, 50, 80, false, 80, 0, false, false,
       S::eFightingFishState_Normal},
      {"Grogy: takes nothing", S::eFightingFishState_Grogy, 0.5f, false, 50, 300, false, 0, 0, false, false,
       S::eFightingFishState_Grogy},
      // 1000 x 0.1 x 1.5 = 150, capped at the maximum of 1000.
      {"Hide heals, capped", S::eFightingFishState_Hide, 0.9f, false, 1, 900, false, 150, 1000, false, false,
       S::eFightingFishState_Hide},
      {"Hide on a raid fish", S::eFightingFishState_Hide, 0.5f, false, 1, 100, true, 300, 400, false, false,
       S::eFightingFishState_Hide},
  };
  SharedObject2& so = *SharedObject2::GetInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FightHud::ResetForTests();
    SetState(c.state);
    SetGauge(c.fill);
    reel->m_CriFlage = c.windowOpen;
    so.g_IsRaidFish = c.raid;
    // Starts as the opposite of the expected value, so the check passes only if the hit writes the
    // flag.
    so.g_IsHeightTensionDamage = !c.high;
    Life() = c.life;
    engine::Random::Script({c.roll});
    EXPECT_FLOAT_EQ(reel->CalculationDamage(false), c.value);
    EXPECT_FLOAT_EQ(Life(), c.lifeAfter);
    EXPECT_EQ(reel->m_CriFlage, c.critical);
    if (c.state != S::eFightingFishState_Hide && c.state != S::eFightingFishState_Grogy) {
      EXPECT_EQ(so.g_IsHeightTensionDamage, c.high);
    }
    EXPECT_EQ(fish->GetFightingFishState(), c.stateAfter);
    // The HUD shows Grogy only when this hit caused the switch, not when the fish was already in
    // it.
    EXPECT_EQ(FightHud::ShownState() == S::eFightingFishState_Grogy,
              c.stateAfter == S::eFightingFishState_Grogy && c.state != S::eFightingFishState_Grogy);
  }
}

TEST_F(ReelDistanceTest, ShortDragsAddUpToABonusHitOnRelease) {
  // The fixture switches the fight off so that steps can be called by hand; here the reel's own
  // step must run to read the pointer.
  SharedObject2::GetInstance()->bFight = true;
  Behaviour(*fish)->SetEnabled(false);
  engine::Random::Script({50, 50, 50});
  // Two drags of 70 and 60 degrees, each below the 90 of a regular hit.
  Down(OnCircle(90));
  // Falling angles turn the reel clockwise, one frame for each 10 degrees: 90 to 20 is 70, below
  // the 90 needed for a hit, so the release keeps it in m_ShortDamageDegree for the next drag.
  for (float at : {80.f, 70.f, 60.f, 50.f, 40.f, 30.f, 20.f}) Move(OnCircle(at));
  Up(OnCircle(20));
  EXPECT_NEAR(reel->m_ShortDamageDegree, 70, 0.1f);
  EXPECT_FLOAT_EQ(Life(), 1000);
  Down(OnCircle(90));
  for (float at : {80.f, 70.f, 60.f, 50.f, 40.f, 30.f}) Move(OnCircle(at));
  Up(OnCircle(30));
  // 70 + 60 = 130 passes 90 and deals one hit of 80. The counter restarts at 0; the 40 over isn't
  // carried on.
  EXPECT_FLOAT_EQ(reel->m_ShortDamageDegree, 0);
  EXPECT_FLOAT_EQ(Life(), 920);
  // Later release frames add nothing: the release clears the hit counter.
  Step(3);
  EXPECT_FLOAT_EQ(Life(), 920);
}

TEST_F(ReelDistanceTest, HealingTimersHealOnceASecondDropTheExcessAndCap) {
  // Steady healing in Rage: 1000 x 0.01 = 10 a second; a hiding fish's: 150.
  struct Case {
    const char* name;
    bool hiding;
    S state;
    bool raid, superRaid, alarm;
    float life;
    float healed;
  };
  // Raid fish heal twice as much. A super raid adds a factor of 3, for steady healing only with
  // the alarm on (10 x 2 x 3 = 60), for a hiding fish without it too (150 x 2 x 3 = 900). That
  // hiding row starts at 100 so that 900 just reaches the maximum of 1000 and the cap cuts
  // nothing.
  const Case cases[] = {
      {"steady", false, S::eFightingFishState_Rage, false, false, false, 500, 10},
      {"steady, raid", false, S::eFightingFishState_Rage, true, false, false, 500, 20},
      {"steady, super raid with alarm", false, S::eFightingFishState_Rage, true, true, true, 500, 60},
      {"steady, super raid without alarm", false, S::eFightingFishState_Rage, true, true, false, 500, 20},
      {"steady, capped", false, S::eFightingFishState_Rage, false, false, false, 995, 5},
      {"steady, Normal heals nothing", false, S::eFightingFishState_Normal, false, false, false, 500, 0},
      {"hiding", true, S::eFightingFishState_Hide, false, false, false, 500, 150},
      {"hiding, super raid", true, S::eFightingFishState_Hide, true, true, false, 100, 900},
      {"hiding, capped", true, S::eFightingFishState_Hide, false, false, false, 900, 100},
  };
  SharedObject2& so = *SharedObject2::GetInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetState(c.state);
    so.g_IsRaidFish = c.raid;
    so.g_IsSuperRaid = c.superRaid;
    so.g_RaidAlarmFlage = c.alarm;
    Life() = c.life;
    reel->m_AllWaysRecoveryLifeTime = reel->m_HoldRecoveryLifeTime = 0;
    float& timer = c.hiding ? reel->m_HoldRecoveryLifeTime : reel->m_AllWaysRecoveryLifeTime;
    auto heal = [&] { c.hiding ? reel->FishHideRecorveryHelthNoHold() : reel->AllWaysRecorveryHelth(); };
    // One frame length serves both calls: each adds 0.6 s, so the first stays under a second and
    // the second crosses it.
    Frame(0.6f);
    heal();
    EXPECT_FLOAT_EQ(Life(), c.life);
    heal();  // 1.2 s: one heal, the 0.2 s beyond dropped
    EXPECT_FLOAT_EQ(Life(), c.life + c.healed);
    EXPECT_FLOAT_EQ(timer, 0);
  }
}

TEST_F(ReelDistanceTest, TheWarningIconShowsFromNinetyPercentWithoutTheOffset) {
  GameObject* icon = reel->m_WarningDist.get();
  ASSERT_NE(icon, nullptr);
  struct Case {
    float world;
    float breakLine;
    bool shown;
  };
  // 45 world units is 42 of fight distance: the icon shows before D reaches 45.
  for (const Case& c : {Case{45, 50, true}, Case{44.9f, 50, false}, Case{60, 50, true}, Case{60, 0, false}}) {
    SCOPED_TRACE(c.world);
    GameDataObject::GetInstance()->m_fBreakLine = c.breakLine;
    fish->m_FightingObject->SetPosition({0, 0, c.world});
    // The expected state flips from row to row, so the call must both show and hide the icon. A
    // break line of 0 switches the warning off, though 60 lies beyond it.
    reel->FishDist();
    EXPECT_EQ(icon->activeSelf(), c.shown);
  }
}

}  // namespace
}  // namespace fighttest
