/*
 * Drives the fight behaviour of a hooked fish with scripted random draws and checks the state it
 * picks, how it swims sideways, and how a jerk pulls it in. The fish is made by StartFight and
 * kept in GameDataObject, while SharedObject2, the HUD and the movement rows carry the rest of the
 * state. Draws are consumed in order, so a script must list the movement roll before the state
 * roll. Tests either call Update and the smaller steps directly, or let Runtime step the whole
 * frame in tenths of a second.
 */
#include <gtest/gtest.h>

#include "FightFixture.h"
#include "character/model/cCharacter.h"
#include "fishing/fight/hud/FightHud.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Time.h"

namespace fighttest {
namespace {

using S = eFightingFishState;
using engine::Random;
using engine::Vector3;

// Holds one running fight for each test. Both pointers are borrowed: GameDataObject owns the fish,
// and the fighting object owns the behaviour, so starting or destroying another fight inside a
// test can leave them dangling.
class FightingFishTest : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    fish = &StartFight();
    behaviour = Behaviour(*fish);
    // A fatal failure in SetUp keeps gtest from running the test body, so the tests use behaviour
    // without checking it again.
    ASSERT_NE(behaviour, nullptr);
    // Far enough out that the side limit (z x 9 / 48.8 = 9) is never reached by accident.
    fish->m_FightingObject->SetPosition({0, 0, 48.8f});
  }
  /// One behaviour step with the period over, a pause roll first so nothing moves.
  S Roll(float roll) {
    Random::Script({0, roll});
    // Game time starts near 0, so a start of -100 leaves at least 100 seconds elapsed, more than
    // the longest period used here (7).
    behaviour->m_fStartPatternTime = -100;
    behaviour->Update();
    return behaviour->GetFishState();
  }
  cFish* fish = nullptr;
  cFightingFish* behaviour = nullptr;
};

// The weights add up to upper bounds, and a roll equal to a bound still belongs to the lower band.
// With 40, 30, 20, 10 the bounds are 40, 70, 90 and 100, so 40 is Normal and 40.01 is Rage. With
// -10 first they begin at -10 and 20, so a roll of 0 skips Normal and 20.5 is already Crazy.
TEST_F(FightingFishTest, TheStateRollTakesBandsWithTheirUpperEdges) {
  struct Case {
    float n, r, c, h;
    float roll;
    S want;
    // The fixture gives each state equal minimum and maximum times (2, 3, 4, 5), so the drawn
    // period tells which state was entered.
    float period;
  };
  const Case cases[] = {
      {40, 30, 20, 10, 0, S::eFightingFishState_Normal, 2},
      {40, 30, 20, 10, 40, S::eFightingFishState_Normal, 2},
      {40, 30, 20, 10, 40.01f, S::eFightingFishState_Rage, 3},
      {40, 30, 20, 10, 70, S::eFightingFishState_Rage, 3},
      {40, 30, 20, 10, 90, S::eFightingFishState_Crazy, 4},
      {40, 30, 20, 10, 100, S::eFightingFishState_Hide, 5},
      // A negative Normal weight: Normal cannot be drawn, Rage starts at that bound.
      {-10, 30, 20, 10, 0, S::eFightingFishState_Rage, 3},
      {-10, 30, 20, 10, 20, S::eFightingFishState_Rage, 3},
      {-10, 30, 20, 10, 20.5f, S::eFightingFishState_Crazy, 4},
      // Weights short of 100: a roll above them keeps the state and its period.
      {10, 10, 10, 10, 95, S::eFightingFishState_Crazy, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + " roll " + std::to_string(c.roll));
    behaviour->m_stFishPattern.m_fNormalPercent = c.n;
    behaviour->m_stFishPattern.m_fRagePercent = c.r;
    behaviour->m_stFishPattern.m_fCrazyPercent = c.c;
    behaviour->m_stFishPattern.m_fHidePercent = c.h;
    // Crazy with a period of 7 is a pair no draw can give, since a drawn Crazy lasts 4. The last
    // case can therefore tell a kept state from one drawn again.
    behaviour->m_eFishState = S::eFightingFishState_Crazy;
    behaviour->m_fEndPatternTime = 7;
    EXPECT_EQ(Roll(c.roll), c.want);
    EXPECT_FLOAT_EQ(behaviour->m_fEndPatternTime, c.period);
    // The start time is renewed even when the roll keeps the state, so the next roll waits for a
    // whole period again.
    EXPECT_FLOAT_EQ(behaviour->m_fStartPatternTime, static_cast<float>(engine::Time::time()));
    EXPECT_EQ(FightHud::ShownState(), c.want);
  }
}

TEST_F(FightingFishTest, AStateWaitsForItsPeriodAndGrogyIsFinal) {
  behaviour->m_fStartPatternTime = static_cast<float>(engine::Time::time());
  behaviour->m_fEndPatternTime = 2;
  // A state roll of 90 would give Crazy with the fixture's weights, so staying Normal shows that
  // the period of 2 had not run out.
  Random::Script({0, 90});
  behaviour->Update();
  EXPECT_EQ(behaviour->GetFishState(), S::eFightingFishState_Normal);
  behaviour->m_eFishState = S::eFightingFishState_Grogy;
  // None serves as a marker: if the Grogy step wrote to the HUD, the check below would find
  // another state.
  FightHud::SetFishPatternUI(S::eFightingFishState_None);
  EXPECT_EQ(Roll(90), S::eFightingFishState_Grogy);
  EXPECT_EQ(FightHud::ShownState(), S::eFightingFishState_None);
}

// In the tutorial the state follows remaining strength against full strength instead of a roll. Of
// 100, 80 and 63 give Rage, while 90 and everything listed from 62 down give Normal. No time
// passes between the cases, so the change does not wait for the period either.
TEST_F(FightingFishTest, TutorialStatesFollowTheHealthBands) {
  SharedObject2::GetInstance()->m_IsTutorial = true;
  struct Case {
    float remaining;  // of a full strength of 100
    S want;
  };
  const Case cases[] = {{90, S::eFightingFishState_Normal},    {80, S::eFightingFishState_Rage},
                        {63, S::eFightingFishState_Rage},      {62, S::eFightingFishState_Normal},
                        {60.5f, S::eFightingFishState_Normal}, {60, S::eFightingFishState_Normal},
                        {10, S::eFightingFishState_Normal}};
  fish->m_FightingFishInfo.m_fStrength = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remaining);
    fish->m_FightingFishInfo.m_fRemainStrength = c.remaining;
    // Only the movement roll is scripted; 0 pauses the fish.
    Random::Script({0});
    behaviour->Update();
    EXPECT_EQ(behaviour->GetFishState(), c.want);
    EXPECT_EQ(FightHud::ShownState(), c.want);
  }
  // Strength left but an empty gauge: Grogy.
  fish->m_FightingFishInfo.m_fStrength = -1;
  // Remaining strength has to stay above 0 here, because a step without any left does nothing and
  // would not reach Grogy.
  fish->m_FightingFishInfo.m_fRemainStrength = 5;
  Random::Script({0});
  behaviour->Update();
  EXPECT_EQ(behaviour->GetFishState(), S::eFightingFishState_Grogy);
}

// At half strength in chapter "2" one step opens the text box camera, hides the alarm and its
// range, stops the game and switches the reel off. The objects are built with their parents before
// Update, so that the step finds them.
TEST_F(FightingFishTest, TheTutorialSkillTipShowsOnceInChapterTwo) {
  SharedObject2& shared = *SharedObject2::GetInstance();
  shared.m_IsTutorial = true;
  shared.g_TutorialNum = "2";
  shared.m_StopIngame = false;
  shared.m_TutorialReel = true;
  GameObject* textBox = GameObject::Create("Tutorial_TextBox");
  GameObject* camera = GameObject::Create("Camera", textBox);
  // Created objects start active, so the camera is switched off first; otherwise the check would
  // pass without the tip being shown.
  camera->SetActive(false);
  GameObject* tutorial = GameObject::Create("Tutorial");
  GameObject* alarm =
      GameObject::Create("popup_alarm", GameObject::Create("Anchor", GameObject::Create("Camera", tutorial)));
  GameObject* range = GameObject::Create("range", alarm);
  fish->m_FightingFishInfo.m_fStrength = 100;
  fish->m_FightingFishInfo.m_fRemainStrength = 50;
  Random::Script({0});
  behaviour->Update();
  EXPECT_TRUE(camera->activeSelf());
  EXPECT_FALSE(alarm->activeSelf());
  EXPECT_FALSE(range->activeSelf());
  EXPECT_FALSE(behaviour->m_SkillTutorial);
  EXPECT_TRUE(shared.m_StopIngame);
  EXPECT_FALSE(shared.m_TutorialReel);
  // Once only: a hidden box stays hidden.
  camera->SetActive(false);
  Random::Script({0});
  behaviour->Update();
  EXPECT_FALSE(camera->activeSelf());
}

// With stay 20 and reverse 60, a swimming fish pauses on a roll up to 20, turns round from 21 to
// 60 and keeps its direction above that. A paused fish takes its side from the roll instead: 50
// goes left, 51 goes right.
TEST_F(FightingFishTest, TheMovementRollPausesKeepsAndReverses) {
  MoveRow("20", "60", "2", "5");
  struct Case {
    const char* name;
    bool stay, left;
    int r;
    bool wantStay, wantLeft;
  };
  // The first case also shows that a pause clears the left flag, although the fish was swimming
  // left.
  const Case cases[] = {
      {"low roll pauses", false, true, 20, true, false},
      {"paused, above 50 swims right", true, false, 51, false, false},
      {"paused, 50 swims left", true, false, 50, false, true},
      {"left reverses to right", false, true, 60, false, false},
      {"right reverses to left", false, false, 21, false, true},
      {"above both keeps left", false, true, 61, false, true},
      {"above both keeps right", false, false, 99, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    behaviour->m_FishStayFlage = c.stay;
    behaviour->m_FishMoveLeft = c.left;
    // The second value is the length of the movement, inside the row's range of 2 to 5.
    Random::Script({static_cast<double>(c.r), 3});
    behaviour->SetFishPatten();
    EXPECT_EQ(behaviour->m_FishStayFlage, c.wantStay);
    EXPECT_EQ(behaviour->m_FishMoveLeft, c.wantLeft);
    EXPECT_FLOAT_EQ(behaviour->m_FishPattenTime, 3);
  }
  // No movement row: length 0, and only a roll of 0 pauses.
  FishMovePatten::m_FishMovePattenList.clear();
  behaviour->m_FishStayFlage = false;
  Random::Script({1});
  behaviour->SetFishPatten();
  EXPECT_FALSE(behaviour->m_FishStayFlage);
  EXPECT_FLOAT_EQ(behaviour->m_FishPattenTime, 0);
}

TEST_F(FightingFishTest, SidewaysMovementIsClampedAtTheLimitAndRerolls) {
  MoveRow("0", "0", "6", "6");
  // Normal type "1": speed 2 x M = 8 a second.
  behaviour->m_FishStayFlage = false;
  behaviour->m_FishMoveLeft = false;
  // The direct calls below need a frame time, and this step sets it to 0.1 s. It also runs the
  // behaviour, which may roll a movement, so the flags are set again afterwards.
  engine::Runtime::Get().Step(0.1f);
  behaviour->m_FishStayFlage = false;
  behaviour->m_FishMoveLeft = false;
  behaviour->m_FishPattenTime = 1;
  // One frame covers 8 x 0.1 = 0.8, so 8.9 would become 9.7 and is held at 9.
  fish->m_FightingObject->SetPosition({8.9f, 1, 48.8f});
  behaviour->FightingFishMove();
  EXPECT_FLOAT_EQ(fish->GetFightingFishPos().x, 9);
  EXPECT_FLOAT_EQ(fish->GetFightingFishPos().y, 1);
  EXPECT_FLOAT_EQ(behaviour->m_FishPattenTime, 6);  // rolled again at the edge

  fish->m_FightingObject->SetPosition({0, 0, 48.8f});
  // The roll at the edge may have paused or turned the fish, so both flags are set before each
  // further move.
  behaviour->m_FishStayFlage = false;
  behaviour->m_FishMoveLeft = true;
  behaviour->FightingFishMove();
  EXPECT_NEAR(fish->GetFightingFishPos().x, -0.8f, 1e-4);
  // A fish at z 0 is held at x 0.
  fish->m_FightingObject->SetPosition({0.5f, 0, 0});
  behaviour->m_FishStayFlage = false;
  behaviour->m_FishMoveLeft = true;
  behaviour->FightingFishMove();
  EXPECT_FLOAT_EQ(fish->GetFightingFishPos().x, 0);
  // Hide has no type data: the fish holds still.
  fish->m_FightingObject->SetPosition({1, 0, 48.8f});
  behaviour->m_eFishState = S::eFightingFishState_Hide;
  behaviour->FightingFishMove();
  EXPECT_FLOAT_EQ(fish->GetFightingFishPos().x, 1);
}

// With frames of 0.1 s and a length of 0.25, two calls reach 0.2 and the third reaches 0.3. That
// one raises the start flag and puts the timer back to 0.
TEST_F(FightingFishTest, ThePatternTimerStartsANewRollWhenItRunsOut) {
  engine::Runtime::Get().Step(0.1f);
  // Set after the step, because the step runs the behaviour and can change these fields.
  behaviour->m_FishPattenStart = false;
  behaviour->m_FishPattenTimer = 0;
  behaviour->m_FishPattenTime = 0.25f;
  behaviour->TimeChecker();
  behaviour->TimeChecker();
  EXPECT_FALSE(behaviour->m_FishPattenStart);
  behaviour->TimeChecker();
  EXPECT_TRUE(behaviour->m_FishPattenStart);
  EXPECT_FLOAT_EQ(behaviour->m_FishPattenTimer, 0);
}

TEST_F(FightingFishTest, TheJerkPullsTheFishInOverOneSecondSharingThePumpingWindow) {
  auto character = cCharacter::Create();
  GameDataObject::GetInstance()->m_MyCharacter = character;
  character->SetCharacterObject(GameObject::Create("CharacterModel"));
  character->GetCharacterObject()->SetPosition({0, 0, 0});
  fish->m_FightingObject->SetPosition({0, 3, 20});
  GameDataObject::GetInstance()->m_fDistanceValue = 2;
  behaviour->SetSkillEffectTime(5);
  // The distance scale of 2 turns 10 into 10 / 2 = 5, so the scale must be set before this call.
  behaviour->StartSkillEffectDistance(10);  // 5 world units
  EXPECT_TRUE(behaviour->GetSkillDistance());
  EXPECT_FLOAT_EQ(behaviour->OffsetDistance, 5);
  const S before = behaviour->GetFishState();
  behaviour->m_fStartPatternTime = -100;  // a state change is due, but the pull holds it
  for (int i = 0; i < 10; ++i) engine::Runtime::Get().Step(0.1f);
  EXPECT_EQ(behaviour->GetFishState(), before);
  // Horizontal only: of the 5 units towards the angler, the part along z, short by at most a frame.
  const Vector3 at = fish->GetFightingFishPos();
  // From (0, 3, 20) to the origin is about 20.22, so z takes 20 / 20.22, or 0.99, of the 5 units:
  // at most 4.95. The factor 0.85 leaves room for the frame that may be missing, so z ends between
  // 15.05 and 15.79.
  EXPECT_GT(at.z, 20 - 5 * 0.99f);
  EXPECT_LT(at.z, 20 - 5 * 0.99f * 0.85f);
  EXPECT_FLOAT_EQ(at.y, 3);
  engine::Runtime::Get().Step(0.1f);
  EXPECT_FALSE(behaviour->GetSkillDistance());
  EXPECT_FLOAT_EQ(fish->GetFightingFishPos().z, at.z);  // the ending step moves nothing
  // Only 1.2 s have passed since the skill began, well short of the 5 set for the pumping.
  engine::Runtime::Get().Step(0.1f);
  // The pull's one second replaced the pumping's five.
  EXPECT_FALSE(behaviour->GetSkillActivity());
}

TEST_F(FightingFishTest, AJerkWithoutADistanceScaleDoesNotDivide) {
  GameDataObject::GetInstance()->m_fDistanceValue = 0;
  engine::LogCapture log;
  behaviour->StartSkillEffectDistance(10);
  // A scale of 0 leaves the offset at 0 and logs one line, so no infinite distance reaches the
  // position.
  EXPECT_FLOAT_EQ(behaviour->OffsetDistance, 0);
  EXPECT_EQ(log.Count("division by 0"), 1);
}

// Every trigger is armed, with a movement roll requested and a state change due, yet five frames
// leave position, flag, state and HUD as they were.
TEST_F(FightingFishTest, NoStrengthLeftDoesNothing) {
  fish->m_FightingFishInfo.m_fRemainStrength = 0;
  fish->m_FightingObject->SetPosition({1, 0, 48.8f});
  behaviour->m_FishStayFlage = false;
  behaviour->m_FishPattenStart = true;
  FightHud::SetFishPatternUI(S::eFightingFishState_None);
  behaviour->m_fStartPatternTime = -100;
  for (int i = 0; i < 5; ++i) engine::Runtime::Get().Step(0.1f);
  EXPECT_EQ(fish->GetFightingFishPos(), (Vector3{1, 0, 48.8f}));
  EXPECT_TRUE(behaviour->m_FishPattenStart);
  EXPECT_EQ(behaviour->GetFishState(), S::eFightingFishState_Normal);
  EXPECT_EQ(FightHud::ShownState(), S::eFightingFishState_None);
}

}  // namespace
}  // namespace fighttest
