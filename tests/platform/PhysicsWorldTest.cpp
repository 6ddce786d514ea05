/*
 * Checks falling, contacts, forces, hiding and teleporting of bodies in a physics world. Make puts
 * a body on a hidden object, fills in its fields and shows it. Tests then mostly step the world by
 * hand at 0.02 s and read poses, speeds and logged contacts. The last test instead lets the
 * Runtime do the stepping.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/PhysicsBody.h"
#include "platform/PhysicsWorld.h"
#include "platform/Runtime.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Keeps one entry for each contact begun, repeats included, so the size of the list shows whether
// a contact was reported twice.
struct ContactLog : Component, ContactListener {
  std::vector<std::string> met;
  void OnContactBegin(GameObject& other) override { met.push_back(other.name()); }
};

class PhysicsWorldTest : public testenv::EngineTest {
 protected:
  /// A body on a new object at `at`, set up before it is shown.
  template <class B>
  static B* Make(const std::string& name, Vector3 at, Vector3 size = {1, 1, 1}) {
    GameObject* o = GameObject::Create(name);
    // Hidden before the component is added, because body settings are read when the object is
    // shown. Both size and radius are set whatever the type, so B must have both fields.
    o->SetActive(false);
    o->transform.SetLocalPosition(at);
    B* b = o->AddComponent<B>();
    b->size = size;
    b->radius = 0.1f;
    o->SetActive(true);
    return b;
  }
  static PhysicsWorld& World(const Component& c) { return *PhysicsWorld::Of(*c.gameObject()); }
  static void Steps(PhysicsWorld& w, int n) {
    for (int i = 0; i < n; ++i) w.Step(0.02f);
  }
};

TEST_F(PhysicsWorldTest, ABallFallsOntoAFloorAndBothHearOfTheContactOnceAfterTheStep) {
  StaticBox* floor = Make<StaticBox>("floor", {0, 0, 0}, {2, 0.2f, 2});
  SphereBody* ball = Make<SphereBody>("ball", {0, 0.5f, 0});
  auto* floorLog = floor->gameObject()->AddComponent<ContactLog>();
  auto* ballLog = ball->gameObject()->AddComponent<ContactLog>();
  PhysicsWorld& w = World(*ball);
  EXPECT_LT(w.gravity().y, 0);

  // The limit of 100 steps, two seconds, turns a contact that never comes into a failure instead
  // of an endless loop.
  int steps = 0;
  while (ballLog->met.empty() && steps < 100) w.Step(0.02f), ++steps;
  EXPECT_LT(steps, 100);
  EXPECT_EQ(ballLog->met, std::vector<std::string>{"floor"});
  EXPECT_EQ(floorLog->met, std::vector<std::string>{"ball"});
  EXPECT_LT(ball->transform().localPosition().y, 0.5f) << "the pose is written back";
  Steps(w, 50);
  EXPECT_EQ(ballLog->met.size(), 1u) << "resting is no new contact";
  // The floor is 0.2 thick around y = 0, so its top is at 0.1; with the ball's radius of 0.1 the
  // centre rests at 0.2.
  EXPECT_NEAR(ball->transform().localPosition().y, 0.2f, 0.02f);
}

TEST_F(PhysicsWorldTest, AForceActsForOneStepOnly) {
  SphereBody* ball = Make<SphereBody>("ball", {0, 5, 0});
  ball->mass = 2;  // read when shown: show it again
  ball->gameObject()->SetActive(false);
  ball->gameObject()->SetActive(true);
  PhysicsWorld& w = World(*ball);
  w.Step(0.02f);
  // The speed gained from gravity in one step, used below as the unit, so the test does not depend
  // on the strength of gravity.
  const float fall = ball->velocity().y;
  ball->AddForce({0, 100, 0});
  EXPECT_EQ(ball->pendingForce(), (Vector3{0, 100, 0}));
  w.Step(0.02f);
  // The force adds 100 * 0.02 / 2 = 1.0 to two steps of gravity. The third step adds gravity
  // alone, which shows that the force was used up.
  EXPECT_NEAR(ball->velocity().y, 2 * fall + 100 * 0.02f / 2, 1e-4f);  // gravity again, plus F dt / m
  EXPECT_EQ(ball->pendingForce(), (Vector3{}));
  w.Step(0.02f);
  EXPECT_NEAR(ball->velocity().y, 3 * fall + 1.0f, 1e-4f);
}

TEST_F(PhysicsWorldTest, AHiddenBodyLeavesAndComesBackAtItsObjectsPoseAtRest) {
  SphereBody* ball = Make<SphereBody>("ball", {0, 5, 0});
  StaticBox* wall = Make<StaticBox>("wall", {0, 2, 0}, {1, 0.2f, 1});
  auto* log = wall->gameObject()->AddComponent<ContactLog>();
  PhysicsWorld& w = World(*ball);
  Steps(w, 10);
  // Makes sure the ball is really falling before the wall is hidden; otherwise an empty contact
  // log would prove little.
  ASSERT_LT(ball->velocity().y, -1);
  const std::size_t bodies = w.activeBodyCount();

  wall->gameObject()->SetActive(false);
  // The count drops inside SetActive, without a step.
  EXPECT_EQ(w.activeBodyCount(), bodies - 1);
  Steps(w, 60);
  EXPECT_TRUE(log->met.empty()) << "fell through where the hidden wall stood";
  EXPECT_LT(ball->transform().localPosition().y, 0);

  ball->gameObject()->SetActive(false);
  const Vector3 parked = ball->transform().localPosition();
  Steps(w, 10);
  EXPECT_EQ(ball->transform().localPosition(), parked) << "no motion while hidden";
  ball->transform().SetLocalPosition({3, 1, 0});
  ball->gameObject()->SetActive(true);
  // The ball comes back with no speed. Had it kept one above 1, the next step would take it at
  // least 0.02 down, and the check for a height above 0.99 would fail.
  EXPECT_EQ(ball->velocity(), (Vector3{}));
  w.Step(0.02f);
  EXPECT_NEAR(ball->transform().localPosition().x, 3, 1e-5f);
  EXPECT_GT(ball->transform().localPosition().y, 0.99f);

  // Moved from code while shown: a teleport, its speed dropped.
  Steps(w, 20);
  ball->transform().SetLocalPosition({-3, 4, 0});
  w.Step(0.02f);
  // Leaves room for the speed gained in a single step. The 20 steps before the move had built up
  // far more, since ten were enough to pass 1 earlier.
  EXPECT_GT(ball->velocity().y, -0.25f);
  EXPECT_NEAR(ball->transform().localPosition().x, -3, 1e-5f);
}

TEST_F(PhysicsWorldTest, AKinematicBoxFollowsItsObjectAndThrowsABallUp) {
  KinematicBody* paddle = Make<KinematicBody>("paddle", {0, 0, 0}, {2, 0.2f, 2});
  // Touching height is 0.2, so the ball starts 0.01 above the paddle and has ten steps to settle.
  SphereBody* ball = Make<SphereBody>("ball", {0, 0.21f, 0});
  PhysicsWorld& w = World(*ball);
  Steps(w, 10);
  for (int i = 0; i < 5; ++i) {
    // 0.1 up per 0.02 s step moves the paddle at 5 units a second, and the ball must pick up more
    // than 1 of that.
    paddle->transform().SetLocalPosition({0, 0.1f * static_cast<float>(i + 1), 0});
    w.Step(0.02f);
  }
  EXPECT_GT(ball->velocity().y, 1) << "the moving box carries the ball";
}

TEST_F(PhysicsWorldTest, TheRuntimeStepsAWorldOnlyWhileItSimulates) {
  SphereBody* ball = Make<SphereBody>("ball", {0, 5, 0});
  PhysicsWorld& w = World(*ball);
  Runtime::Get().StepFrames(30);
  // Exactly 5: frames alone do not move a body until its world is set to simulate. The direct Step
  // calls in the other tests need no such switch.
  EXPECT_EQ(ball->transform().localPosition().y, 5);
  w.SetSimulating(true);
  Runtime::Get().StepFrames(30);
  EXPECT_LT(ball->transform().localPosition().y, 4.5f);

  // A world whose bodies are all gone goes with them.
  const int scene = ball->gameObject()->sceneId();
  // The scene id was read beforehand because the ball is gone after this call. The lookup goes by
  // that id, as w must not be used once its world is gone.
  DestroyImmediate(ball->gameObject());
  Runtime::Get().StepFrames(2);  // the next fixed step
  EXPECT_EQ(PhysicsWorld::Find(scene), nullptr);
}

}  // namespace
