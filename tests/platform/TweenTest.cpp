/*
 * Starts tweens on a scene object, advances the engine frame by frame and checks where the object
 * is and when and how often completion is reported. The first group covers the UITweener kinds,
 * whose callbacks are delegates added to the tween that Begin returns. The second covers iTween,
 * which takes a struct of arguments and reports completion by sending a named message to a
 * component on the moved object. In both, the starting call moves nothing: change comes with Step
 * or StepSeconds, so a check made before the first step still sees the old state. Fifteen plain
 * steps make 0.25 s.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "platform/UIScrollView.h"
#include "platform/WidgetFixture.h"

using namespace engine;

namespace {

class TweenTest : public WidgetTest {
 protected:
  void SetUp() override {
    // The base set-up resets the runtime, so it has to run before the object is created.
    WidgetTest::SetUp();
    obj = GameObject::Create("Panel_Questbtn");
    obj->transform.SetLocalPosition({100, 40, 0});
  }
  Vector3 Pos() const { return obj->transform.localPosition(); }
  GameObject* obj = nullptr;
};

TEST_F(TweenTest, ZeroDurationTweensFinishOnTheNextFrameNeverInTheStartingCall) {
  // The alpha and colour cases need a widget on the object to act on; position and scale use its
  // transform.
  auto* label = obj->AddComponent<UILabel>();
  struct Case {
    const char* kind;
    std::function<UITweener*()> begin;
    std::function<bool()> atEnd;
  };
  const Case cases[] = {
      {"position",
       [&] {
         return TweenPosition::Begin(obj, 0, {316, 40, 0});
       },
       [&] {
         return Pos() == Vector3{316, 40, 0};
       }},
      {"scale",
       [&] {
         return TweenScale::Begin(obj, 0, {2, 2, 2});
       },
       [&] {
         return obj->transform.localScale() == Vector3{2, 2, 2};
       }},
      {"alpha", [&] { return TweenAlpha::Begin(obj, 0, 0.3f); }, [&] { return label->alpha() == 0.3f; }},
      {"colour",
       [&] {
         return TweenColor::Begin(obj, 0, Color{1, 0, 0, 1});
       },
       [&] {
         return label->color == Color{1, 0, 0, 1};
       }},
  };
  for (const Case& c : cases) {
    int finished = 0;
    UITweener* t = c.begin();
    // Adding the callback after Begin is early enough even at zero duration, because the tween
    // cannot finish inside Begin.
    EventDelegate::Add(t->onFinished, EventDelegate("count", [&] { ++finished; }));
    EXPECT_FALSE(c.atEnd()) << c.kind;
    EXPECT_EQ(finished, 0) << c.kind;
    Step();
    EXPECT_TRUE(c.atEnd()) << c.kind;
    EXPECT_EQ(finished, 1) << c.kind;
    EXPECT_FALSE(t->enabled()) << c.kind;
    // Three more frames would show a finished tween that kept calling back.
    Step(3);
    EXPECT_EQ(finished, 1) << c.kind;
  }
}

/// Starts a zero-duration tween from its update, which runs before the tween's own.
struct Starter : Component {
  GameObject* target = nullptr;
  // Stays -1 until the tween's callback has run.
  long long finishedFrame = -1;
  bool go = false;
  void Update() override {
    if (!go) return;
    // Cleared before the tween starts, so that later frames do not begin it again.
    go = false;
    auto* t = TweenPosition::Begin(target, 0, {0, 0, 0});
    EventDelegate::Add(t->onFinished,
                       EventDelegate(this, "done", [this] { finishedFrame = Time::frameCount(); }));
  }
};

TEST_F(TweenTest, AZeroDurationTweenStartedMidFrameWaitsForTheNextFrame) {
  auto* starter = GameObject::Create("Starter")->AddComponent<Starter>();
  starter->target = obj;
  TweenPosition::Begin(obj, 0, Pos());  // the tween component exists and updates after the starter
  Step();
  starter->go = true;
  Step();
  // Read after the step, this is the number of the frame in which the starter's Update ran. Had
  // the tween, which updates later in that same frame, moved on at once, finishedFrame would
  // already hold this number instead of -1.
  const long long started = Time::frameCount();
  EXPECT_EQ(starter->finishedFrame, -1);
  Step();
  EXPECT_EQ(starter->finishedFrame, started + 1);
}

TEST_F(TweenTest, ASecondBeginStartsFromWhereTheFirstLeft) {
  // The quest list slides 0.5 s to x + 386; toggled again half-way it slides back from there.
  TweenPosition* t = TweenPosition::Begin(obj, 0.5f, Pos() + Vector3{386, 0, 0});
  EXPECT_EQ(t->from, (Vector3{100, 40, 0}));
  Step(15);  // 0.25 s of 0.5
  EXPECT_NEAR(Pos().x, 100 + 386 * 0.5f, 0.01);
  // About x = 293, half of 386 on from 100. The second Begin takes this as its start, so it ends
  // near 293 - 386 = -93.
  const Vector3 midway = Pos();
  TweenPosition* again = TweenPosition::Begin(obj, 0.5f, midway - Vector3{386, 0, 0});
  EXPECT_EQ(again, t);  // one tween per object, restarted
  EXPECT_EQ(t->from, midway);
  // Thirty frames make up the 0.5 s; one more keeps rounding in the summed frame times from
  // leaving it just short.
  Step(31);
  EXPECT_NEAR(Pos().x, midway.x - 386, 0.01);
  EXPECT_EQ(Pos().y, 40);
  EXPECT_FALSE(t->enabled());
}

TEST_F(TweenTest, TimeScaleStopsOnlyTweensOnGameTime) {
  TweenPosition* t = TweenPosition::Begin(obj, 1, {200, 40, 0});
  t->ignoreTimeScale = false;
  Time::SetTimeScale(0);
  Step(30);
  // Half a second of frames has passed with the time scale at 0, and none of it may count.
  EXPECT_EQ(Pos().x, 100);
  t->ignoreTimeScale = true;
  Step(30);
  // The next half second counts in full: half of the way from 100 to 200. Progress kept from the
  // stopped frames would put x beyond 150.
  EXPECT_NEAR(Pos().x, 150, 0.01);
}

TEST_F(TweenTest, EasingKeepsTheEndsAndCurvesTheMiddle) {
  struct Case {
    UITweener::Method method;
    float atQuarter;  // factor shown a quarter of the way
  };
  const Case cases[] = {
      {UITweener::Method::Linear, 0.25f},
      {UITweener::Method::EaseIn, 1 - std::sin(0.5f * 3.14159265f * 0.75f)},
      {UITweener::Method::EaseOut, std::sin(0.5f * 3.14159265f * 0.25f)},
      {UITweener::Method::EaseInOut, 0.25f - std::sin(0.25f * 2 * 3.14159265f) / (2 * 3.14159265f)},
  };
  for (const Case& c : cases) {
    // Begin starts from the current position, and the case before left x at 100. Without this the
    // tween would run from 100 to 100 and each curve would look the same.
    obj->transform.SetLocalPosition({0, 0, 0});
    TweenPosition* t = TweenPosition::Begin(obj, 1, {100, 0, 0});
    t->method = c.method;
    // Sample applies a given point of the curve directly, with no frame run. At a quarter x is 25
    // for Linear, about 7.6 for EaseIn, 38.3 for EaseOut and 9.1 for EaseInOut.
    t->Sample(0.25f, false);
    EXPECT_NEAR(Pos().x, 100 * c.atQuarter, 1e-3) << static_cast<int>(c.method);
    t->Sample(1, true);
    EXPECT_NEAR(Pos().x, 100, 1e-4);
  }
}

TEST_F(TweenTest, ColourSetAfterAColourTweenStays) {
  auto* label = obj->AddComponent<UILabel>();
  TweenColor* t = TweenColor::Begin(obj, 0.3f, Color{1, 0, 0, 1});
  std::string who;
  // The running tween is read inside the callback, which is how a handler learns which object's
  // tween has finished.
  EventDelegate::Add(t->onFinished, EventDelegate("who", [&] { who = UITweener::current()->name(); }));
  Runtime::Get().StepSeconds(0.4);
  EXPECT_EQ(label->color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(who, "Panel_Questbtn");
  label->color = Color::FromBytes(255, 255, 255);
  // A finished tween that still wrote its end colour would turn the label red again in these
  // frames.
  Step(5);
  EXPECT_EQ(label->color, (Color{1, 1, 1, 1}));
}

TEST_F(TweenTest, AlphaTweenFadesAPanelWithoutAWidget) {
  auto* panel = obj->AddComponent<UIPanel>();
  TweenAlpha::Begin(obj, 0.5f, 0);
  Runtime::Get().StepSeconds(0.25);
  EXPECT_NEAR(panel->alpha(), 0.5f, 0.02);
  Runtime::Get().StepSeconds(0.3);
  // 0.55 s have passed in all, beyond the 0.5 s duration, so the end value is exact.
  EXPECT_EQ(panel->alpha(), 0);
}

TEST_F(TweenTest, PlayReverseGoesBackAndLoopsRepeat) {
  TweenPosition* t = TweenPosition::Begin(obj, 0.5f, {200, 40, 0});
  Runtime::Get().StepSeconds(1);
  EXPECT_EQ(Pos().x, 200);
  t->PlayReverse();
  EXPECT_EQ(Pos().x, 200);  // nothing moves inside the call
  Runtime::Get().StepSeconds(1);
  EXPECT_EQ(Pos().x, 100);
  t->style = UITweener::Style::Loop;
  t->PlayForward();
  // 1.25 s is two and a half rounds of 0.5 s, so x is half way from 100 to 200 again, and the loop
  // keeps the tween enabled.
  Runtime::Get().StepSeconds(1.25);
  EXPECT_TRUE(t->enabled());
  EXPECT_NEAR(Pos().x, 150, 1.0);
}

/// Receives the value-tween package's completion messages.
struct PathMover : Component {
  std::vector<std::string> steps;
  std::function<void()> onStep;
  PathMover() {
    // Registered in the constructor, so the message can be received as soon as the component
    // exists. The argument is kept as text: the number 7 arrives as "7".
    RegisterMessage("PathMoveStep", [this](const Value& arg) {
      steps.push_back(arg.ToText());
      // Tests that only look at the recorded steps leave onStep empty, and calling an empty
      // std::function throws.
      if (onStep) onStep();
    });
  }
};

class ValueTweenTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    fish = GameObject::Create("Fish01");
    mover = fish->AddComponent<PathMover>();
  }
  GameObject* fish = nullptr;
  PathMover* mover = nullptr;
};

TEST_F(ValueTweenTest, MoveAtSpeedEasesInAndOutAndCallsBackOnce) {
  iTween::MoveArgs args;
  args.position = {0, 0, 12};
  args.speed = 4;  // 12 units: 3 s
  args.onComplete = "PathMoveStep";
  args.onCompleteParams = 7;
  iTween* t = iTween::MoveTo(fish, args);
  EXPECT_FLOAT_EQ(t->duration(), 3);
  Runtime::Get().StepSeconds(0.75);  // a quarter: 2 * 0.25^2 of the way
  EXPECT_NEAR(fish->position().z, 12 * 0.125f, 0.05);
  Runtime::Get().StepSeconds(0.75);
  EXPECT_NEAR(fish->position().z, 6, 0.05);
  EXPECT_TRUE(mover->steps.empty());
  // 3.1 s in total, just beyond the 3 s the move takes.
  Runtime::Get().StepSeconds(1.6);
  EXPECT_EQ(fish->position(), (Vector3{0, 0, 12}));
  EXPECT_EQ(mover->steps, (std::vector<std::string>{"7"}));
  EXPECT_EQ(iTween::Count(fish), 0);
}

TEST_F(ValueTweenTest, ZeroLengthMoveCallsBackNextFrameAndMayStartTheNextMove) {
  int calls = 0;
  mover->onStep = [&] {
    ++calls;
    // Only the first completion starts a move. The second would otherwise begin a move to where
    // the fish already is, which completes a frame later and raises the count again.
    if (calls == 1) {
      iTween::MoveArgs next;
      next.position = {6, 0, 0};
      next.speed = 60;  // 0.1 s
      next.onComplete = "PathMoveStep";
      iTween::MoveTo(fish, next);
    }
  };
  iTween::MoveArgs args;
  args.position = fish->position();  // already there
  args.speed = 1;
  args.onComplete = "PathMoveStep";
  iTween::MoveTo(fish, args);
  EXPECT_EQ(calls, 0);
  Step();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(iTween::Count(fish), 1);  // the move started from the callback
  Runtime::Get().StepSeconds(0.2);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(fish->position(), (Vector3{6, 0, 0}));
}

TEST_F(ValueTweenTest, ImmediateTurnHappensNextFrame) {
  fish->SetRotation(Quaternion::Euler({0, 30, 0}));
  iTween::RotateArgs args;
  args.rotation = {0, -30, 0};
  args.onComplete = "PathMoveStep";
  iTween::RotateTo(fish, args);
  EXPECT_NEAR(fish->rotation().EulerAngles().y, 30, 1e-3);
  Step();
  // The angle is read back as 330, not -30.
  EXPECT_NEAR(fish->rotation().EulerAngles().y, 330, 1e-3);
  EXPECT_EQ(mover->steps.size(), 1u);
}

TEST_F(ValueTweenTest, TurnTakesTheShortWayRound) {
  fish->SetRotation(Quaternion::Euler({0, 350, 0}));
  iTween::RotateArgs args;
  args.rotation = {0, 10, 0};
  args.time = 1;
  args.easeType = iTween::EaseType::Linear;
  iTween::RotateTo(fish, args);
  Runtime::Get().StepSeconds(0.5);
  float y = fish->rotation().EulerAngles().y;
  // From 350 to 10 the short way is 20 degrees through 0, so half-way is 0, which rounding may
  // show as just under 360. The long way would be at 180.
  EXPECT_TRUE(std::fabs(y) < 0.5f || std::fabs(y - 360) < 0.5f) << y;
}

TEST_F(ValueTweenTest, OrientToPathTurnsAboutYOnly) {
  fish->SetRotation(Quaternion::Euler({10, 0, 0}));
  iTween::MoveArgs args;
  args.position = {5, 3, 5};
  args.time = 1;
  args.orientToPath = true;
  iTween::MoveTo(fish, args);
  Runtime::Get().StepSeconds(0.5);
  Vector3 e = fish->rotation().EulerAngles();
  // The path runs equally along x and z, hence 45 degrees about y. Its climb of 3 must not tilt
  // the fish: x keeps its 10.
  EXPECT_NEAR(e.y, 45, 0.01);
  EXPECT_NEAR(e.x, 10, 0.01);
}

TEST_F(ValueTweenTest, ANewMoveReplacesARunningOneAndStopEndsSilently) {
  iTween::MoveArgs a;
  a.position = {10, 0, 0};
  a.time = 1;
  a.onComplete = "PathMoveStep";
  iTween::MoveTo(fish, a);
  Step(10);
  iTween::MoveArgs b = a;
  // The copy keeps the completion message, so either move would leave a step behind if it reached
  // its end.
  b.position = {-10, 0, 0};
  iTween::MoveTo(fish, b);
  Step();
  EXPECT_EQ(iTween::Count(fish), 1);
  iTween::Stop(fish);
  // Longer than either move's 1 s, so a move that had survived would have completed and reported
  // by now.
  Runtime::Get().StepSeconds(2);
  EXPECT_TRUE(mover->steps.empty());
}

TEST_F(ValueTweenTest, NoSpeedNeverArrivesAndSaysSo) {
  LogCapture log;
  iTween::MoveArgs args;
  args.position = {3, 0, 0};
  args.speed = 0;
  args.onComplete = "PathMoveStep";
  iTween::MoveTo(fish, args);
  // The warning is given by MoveTo itself, before a frame has run.
  EXPECT_EQ(log.Count(LogLevel::Warning, "never arrives"), 1);
  Runtime::Get().StepSeconds(5);
  EXPECT_EQ(fish->position(), (Vector3{0, 0, 0}));
  EXPECT_TRUE(mover->steps.empty());
}

}  // namespace
