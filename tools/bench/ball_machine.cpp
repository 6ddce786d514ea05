// The lucky ball machine's physics step: one fixed step of the world with 20, 200 and 2,000
// stirring balls in a housing, the stirring box rocking through them and the twelve prize balls
// present (one of them falling), after the heap has settled for a second. Then frames without a
// draw: the world stands still and a frame allocates nothing.
// Target: the scene's heap of 30 under 0.5 ms per step.
#include <cmath>
#include <cstdio>
#include <string>

#include "BenchSupport.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/PhysicsBody.h"
#include "platform/PhysicsWorld.h"
#include "platform/Runtime.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr int kSizes[] = {20, 30, 200, 2000};  // 30: the scene's heap
constexpr float kBall = 0.08f;                 // the scene's ball radius in world units
constexpr int kSteps = 200;

template <class B>
B* Body(const std::string& name, GameObject* parent, Vector3 at, bool shown = true) {
  GameObject* o = GameObject::Create(name, parent);
  o->SetActive(false);
  o->transform.SetLocalPosition(at);
  B* b = o->AddComponent<B>();
  b->radius = kBall;
  b->mass = 0.01f;
  o->SetActive(shown);
  return b;
}

// A housing wide enough for ten by ten balls a layer, the heap in layers above the box.
engine::KinematicBody* Machine(int n) {
  engine::Runtime::Reset();
  const int layers = (n + 99) / 100;
  const float side = 10 * 2.5f * kBall, height = layers * 2.5f * kBall + 1;
  auto wall = [](const char* name, Vector3 at, Vector3 size) {
    GameObject* o = GameObject::Create(name);
    o->SetActive(false);
    o->transform.SetLocalPosition(at);
    o->AddComponent<engine::StaticBox>()->size = size;
    o->SetActive(true);
  };
  wall("Floor", {0, -0.05f, 0}, {side + 0.2f, 0.1f, side + 0.2f});
  wall("Wall_L", {-side / 2 - 0.05f, height / 2, 0}, {0.1f, height, side + 0.2f});
  wall("Wall_R", {side / 2 + 0.05f, height / 2, 0}, {0.1f, height, side + 0.2f});
  wall("Wall_B", {0, height / 2, -side / 2 - 0.05f}, {side + 0.2f, height, 0.1f});
  wall("Wall_F", {0, height / 2, side / 2 + 0.05f}, {side + 0.2f, height, 0.1f});
  wall("Catcher", {0, -1, side}, {0.4f, 0.1f, 0.4f});
  GameObject* boxObj = GameObject::Create("BallCtrlBox");
  boxObj->SetActive(false);
  boxObj->transform.SetLocalPosition({0, 0.12f, 0});
  auto* box = boxObj->AddComponent<engine::KinematicBody>();
  box->size = {side * 0.6f, 0.08f, 0.3f};
  boxObj->SetActive(true);
  GameObject* heap = GameObject::Create("Balls");
  for (int i = 0; i < n; ++i) {
    const int layer = i / 100, cell = i % 100;
    const Vector3 at{(static_cast<float>(cell % 10) - 4.5f) * 2.5f * kBall, 0.4f + layer * 2.5f * kBall,
                     (static_cast<float>(cell / 10) - 4.5f) * 2.5f * kBall};
    Body<engine::SphereBody>("Ball_" + std::to_string(i), heap, at);
  }
  GameObject* prizes = GameObject::Create("CreateLuckBall");
  for (int i = 0; i < 12; ++i)
    Body<engine::SphereBody>("ball_" + std::to_string(i), prizes, {0, -0.05f, side * 0.9f}, i == 0);
  return box;
}

void Rock(engine::KinematicBody& box, int step) {
  const float degrees = 25 * std::sin(static_cast<float>(step) * 0.02f * 6.2831853f);
  box.transform().SetLocalRotation(engine::Quaternion::AngleAxis(degrees, {0, 0, 1}));
}

}  // namespace

int main() {
  engine::Log::SetConsoleEnabled(false);
  std::printf("One physics step with n stirring balls, the box rocking (mean of %d steps, best of 3)\n",
              kSteps);
  std::printf("%10s %14s %10s %14s\n", "n", "time (ms)", "ratio", "us per ball");
  double prev = 0;
  for (int n : kSizes) {
    engine::KinematicBody* box = nullptr;
    engine::PhysicsWorld* world = nullptr;
    int step = 0;
    const double us = bench::Measure(
        3,
        [&] {
          box = Machine(n);
          world = engine::PhysicsWorld::Of(*box->gameObject());
          for (step = 0; step < 50; ++step) Rock(*box, step), world->Step(0.02f);  // settle
        },
        [&] {
          for (int i = 0; i < kSteps; ++i, ++step) Rock(*box, step), world->Step(0.02f);
        });
    const double perStep = us / kSteps;
    bench::PrintScalingRow(n, perStep, prev);
  }

  // No draw: the world is not simulating, frames step nothing and allocate nothing.
  Machine(30);
  engine::Runtime& rt = engine::Runtime::Get();
  rt.StepFrames(10);
  GameObject* first = engine::GameObject::Find("Balls")->GetChild(0);
  const Vector3 before = first->transform.localPosition();
  const long long allocs = bench::gAllocations;
  rt.StepFrames(600);
  std::printf("600 frames without a draw, heap of 30: %lld allocations, first ball %s\n",
              bench::gAllocations - allocs, first->transform.localPosition() == before ? "unmoved" : "MOVED");
  return 0;
}
