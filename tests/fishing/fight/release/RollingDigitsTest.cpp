/*
 * Checks the weight readout of a result panel, where five sprites roll like a counter and settle
 * on the digits of the landed fish's weight. The fixture shares one fish with `GameDataObject`,
 * `Build` assembles and shows the panel, and the first `Frame` runs its start, which reads that
 * fish, so a test must change the fish before that frame. Two clocks are involved: real time
 * starts the digits and paces their steps, while scaled frame time decides when a digit stops. The
 * tests move the clocks separately to tell which one drives a result.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/state/GameDataObject.h"
#include "fishing/fight/fish/cFish.h"
#include "fishing/fight/fish/cFishAnimation.h"
#include "fishing/fight/release/Result.h"
#include "fishing/fight/release/RollingLength.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/Time.h"
#include "platform/UIWidgets.h"
#include "support/ClientTest.h"

namespace {

using engine::GameObject;

// No scene carries the panel: the fixture builds one inside a hidden holder, the panel's own
// component first, and shows it in one step, so every digit's first-activation reset runs before
// the panel's start.
class RollingDigits : public testenv::ClientTest {
 protected:
  // The fish goes into the singleton before a panel exists because the panel looks it up there at
  // start. The model is placed away from the origin so that a later local position of zero proves
  // the panel moved it.
  void SetUp() override {
    ClientTest::SetUp();
    engine::Random::Seed(5);
    fish = std::make_shared<cFish>();
    fish->m_FishInfo = std::make_shared<cFishInfo>();
    fish->m_FishInfo->m_sKName = "Pike";
    fish->m_FightingFishInfo.m_fWeight = 1234.56f;
    fish->m_FightingFishInfo.m_iRate = 3;
    GameDataObject::GetInstance()->m_Fish = fish;
    model = GameObject::Create("pike");
    fish->SetLandingFish(*model);
    model->transform.SetLocalPosition({4, 5, 6});
  }

  /// The panel, shown; its start runs on the first frame.
  void Build() {
    holder = GameObject::Create("ResultHolder");
    holder->SetActive(false);
    panel = GameObject::Create("ResultPanel", holder)->AddComponent<Result>();
    GameObject::Create("Panel_fishsize", holder);
    for (int i = 1; i <= 5; ++i) {
      GameObject* digit = GameObject::Create("num_" + std::to_string(i), holder);
      digit->AddComponent<engine::UISprite>();
      digit->AddComponent<RollingLength>();
      GameObject::Create("star" + std::to_string(i), holder)->AddComponent<engine::UISprite>();
    }
    GameObject::Create("Label_fishname", holder)->AddComponent<engine::UILabel>();
    GameObject::Create("ResultPos", holder);
    holder->SetActive(true);
  }

  /// Digit `place` (0 thousands .. 4 tenths).
  RollingLength* Digit(int place) const {
    // Object names count from the right while places count from the left: place 0 reads `num_5`
    // and place 4 reads `num_1`.
    return holder->Child("num_" + std::to_string(5 - place))->GetComponent<RollingLength>();
  }
  std::string Shows(int place) const {
    return holder->Child("num_" + std::to_string(5 - place))->GetComponent<engine::UISprite>()->spriteName;
  }
  std::string Star(int i) const {
    return holder->Child("star" + std::to_string(i))->GetComponent<engine::UISprite>()->spriteName;
  }
  void Frame(float dt) { engine::Runtime::Get().Step(dt); }

  std::shared_ptr<cFish> fish;
  GameObject* model = nullptr;
  GameObject* holder = nullptr;
  Result* panel = nullptr;
};

TEST_F(RollingDigits, TheWeightSplitsIntoTruncatedDigits) {
  struct Case {
    float weight;
    std::array<int, 5> digits;
    bool logged;
  };
  // The tenth is cut off, not rounded: 1234.56 ends in 5. 45.3f and 0.7f are stored slightly below
  // their decimal values, so scaling must not lose a tenth and give 2 or 6. 9999.9 is the largest
  // weight that fits; above it the digits clamp to nines, and below zero to zeros.
  const std::vector<Case> cases = {
      {1234.56f, {1, 2, 3, 4, 5}, false}, {7.0f, {0, 0, 0, 7, 0}, false},
      {45.3f, {0, 0, 4, 5, 3}, false},    {0.7f, {0, 0, 0, 0, 7}, false},
      {9999.9f, {9, 9, 9, 9, 9}, false},  {10000.0f, {9, 9, 9, 9, 9}, true},
      {123456.0f, {9, 9, 9, 9, 9}, true}, {-3.0f, {0, 0, 0, 0, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weight);
    engine::LogCapture log;
    EXPECT_EQ(Result::WeightDigits(c.weight), c.digits);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "result panel: the weight"), c.logged ? 1 : 0);
  }
  // This repeats a weight the loop has already reported, so it relies on running after the loop.
  // The loop expects one warning for each of its three out-of-range weights, so one reported
  // weight does not silence another.
  engine::LogCapture log;
  Result::WeightDigits(10000.0f);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << "logged once";
}

TEST_F(RollingDigits, StarsNameAndModelShowTheLandedFish) {
  struct Case {
    int rate;
    int yellow;
  };
  // Rate 7 shows that the yellow stars stop at five. The panel sees the new rate because the
  // singleton holds the same fish object that the test edits.
  for (const Case& c : std::vector<Case>{{0, 0}, {3, 3}, {5, 5}, {7, 5}}) {
    SCOPED_TRACE(c.rate);
    fish->m_FightingFishInfo.m_iRate = c.rate;
    Build();
    Frame(0.01f);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(Star(i), i <= c.yellow ? "icon_staryellow" : "icon_stargray") << i;
    EXPECT_EQ(holder->Child("Label_fishname")->GetComponent<engine::UILabel>()->text, "Pike");
    ASSERT_NE(model->parent(), nullptr);
    EXPECT_EQ(model->parent()->name(), "ResultPos");
    EXPECT_EQ(model->transform.localPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(model->GetComponent<cFishAnimation>()->m_iPlayIndex, 1);
    // The model hangs under `ResultPos`, so it has to be detached before the holder is destroyed
    // or it would go with it. Moving it off the origin again keeps the next pass from succeeding
    // on the position left by this one.
    model->SetParent(nullptr);
    model->transform.SetLocalPosition({4, 5, 6});
    engine::DestroyImmediate(holder);
  }
}

TEST_F(RollingDigits, TheFirstDigitStartsAtOnceTheOthersHalfASecondLaterOnePerFrame) {
  Build();
  Frame(0.01f);
  EXPECT_EQ(panel->m_iStartCount, 1) << "a started digit is not reset";
  EXPECT_TRUE(Digit(0)->m_bStart);
  EXPECT_FALSE(Digit(1)->m_bStart);
  EXPECT_EQ(Shows(1), "num_size_0");
  // Real time alone moves the start; frame time is what a digit rolls for.
  engine::Time::AdvanceRealtime(0.5);
  // Such short frames keep the total frame time far below the one second a digit rolls for, so the
  // digits started first are still rolling when the last one starts.
  Frame(0.0001f);
  EXPECT_EQ(panel->m_iStartCount, 2);
  for (int started = 3; started <= 5; ++started) {
    Frame(0.0001f);
    EXPECT_EQ(panel->m_iStartCount, started);
  }
  // The panel's flag drops once the fifth digit has been started, although the digits' own flags
  // are still up.
  EXPECT_FALSE(panel->m_bStart);
  for (int place = 0; place < 5; ++place) EXPECT_TRUE(Digit(place)->m_bStart) << place;
}

TEST_F(RollingDigits, ADigitStepsOnRealTimeAndStopsOnFrameTime) {
  Build();
  Frame(0.01f);
  RollingLength* first = Digit(0);
  ASSERT_TRUE(first->m_bStart);
  // A range is checked, and the loop below takes the count found here as its starting point, so
  // the test does not depend on one particular first digit.
  EXPECT_GE(first->m_iCount, 0);
  EXPECT_LE(first->m_iCount, 8);
  // Half-speed frames: 0.05 s of frame time per 0.1 s of real time, so about twenty steps
  // before the second of frame time is rolled.
  engine::Time::SetTimeScale(0.5f);
  int steps = 0;
  int shown = first->m_iCount;
  // A frame of 0.1001 s just passes the 0.1 s step and adds 0.05005 s of frame time. Nineteen
  // frames add about 0.951 s; the twentieth passes one second and stops the digit, so it is not
  // counted and 19 steps remain. The limit of 100 ends the loop if the digit does not stop.
  while (first->m_bStart && steps < 100) {
    Frame(0.1001f);
    if (first->m_bStart) {
      EXPECT_EQ(first->m_iCount, (shown + 1) % 10) << "9 is followed by 0";
      shown = first->m_iCount;
      EXPECT_EQ(Shows(0), "num_size_" + std::to_string(shown));
      ++steps;
    }
  }
  // The scale is global, so it goes back to normal here; the 30 frames below then give the other
  // digits 3 s of frame time to finish.
  engine::Time::SetTimeScale(1.0f);
  EXPECT_EQ(steps, 19);
  EXPECT_EQ(Shows(0), "num_size_1");
  EXPECT_FALSE(first->m_bStart);
  // Every digit ends on the weight's.
  for (int i = 0; i < 30; ++i) Frame(0.1f);
  std::string digits;
  for (int place = 0; place < 5; ++place) digits += Shows(place).back();
  EXPECT_EQ(digits, "12345");
}

TEST_F(RollingDigits, WithoutAFishThePanelStaysAsItIs) {
  // `SetUp` has already registered a fish, so it must be taken out before the first frame runs the
  // panel's start.
  GameDataObject::GetInstance()->m_Fish.reset();
  engine::LogCapture log;
  Build();
  Frame(0.01f);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no fish is being fought"), 1);
  EXPECT_FALSE(Digit(0)->m_bStart);
}

}  // namespace
