// One drag frame of the reel with a fish on the line (the two ray tests, the hold test, the reel
// angle and turn, the tension step, the pose step, the distance step and a hit every few
// frames), with n other colliders in the scene that the rays must pass over: roots, or rows of
// lists. Target: under 20 us. "allocs" counts allocations per frame. The rays look again only at
// boxes that moved: two more tables move one list, or every list, in each frame.
#include <benchmark/benchmark.h>

// Counting replacements of the global allocation functions; g++ cannot see that malloc and free
// pair up across them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#define TW_BENCH_COUNT_ALLOCATIONS
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "ReelBench.h"
#include "character/stats/CCharacterStatusInfo.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "fishing/fight/InstallFight.h"
#include "fishing/fight/fish/cFightingFish.h"
#include "fishing/fight/fish/cFish.h"
#include "fishing/fight/reel/cReel2.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Models.h"
#include "platform/Runtime.h"
#include "platform/Scenes.h"

namespace {

engine::Vector2 OnCircle(float degrees) {
  const float r = degrees * 3.14159265f / 180.0f;
  return {400 + 40 * std::cos(r), 300 + 40 * std::sin(r)};
}

std::vector<engine::GameObject*> gScrollViews;

// Lists of 100 rows, each list four levels below a root, as a screen's scroll lists are.
engine::GameObject* ListOf(int list) {
  engine::GameObject* at = engine::GameObject::Create("Panel_List");
  at->transform.SetLocalScale({0.5f, 0.5f, 1});
  for (const char* name : {"Scroll View", "UIPanel (Clipped View)", "Grid"}) {
    at = engine::GameObject::Create(name, at);
    at->transform.SetLocalPosition({40, static_cast<float>(2 * list), 0});
    if (at->parent()->parent() == nullptr) gScrollViews.push_back(at);
  }
  return at;
}

cReel2* Setup(int colliders, bool inLists) {
  reelbench::OpenReelUi("bench reel");
  gScrollViews.clear();
  // Other widgets beside the reel: the rays test each of them and pass.
  engine::GameObject* list = nullptr;
  for (int i = 0; i < colliders; ++i) {
    if (inLists && i % 100 == 0) list = ListOf(i / 100);
    engine::GameObject* other = engine::GameObject::Create("Widget", list);
    other->transform.SetLocalPosition({20.0f + static_cast<float>(i % 100), static_cast<float>(i / 100), 0});
    other->AddComponent<engine::Collider>();
  }
  SharedObject2& so = *SharedObject2::GetInstance();
  so.m_FishInfo = std::make_shared<cFishInfo>();
  so.m_FishInfo->m_FishType = "1";
  so.m_IsTutorial = false;
  so.m_StopIngame = false;
  so.m_TutorialHp = false;
  so.bFight = true;
  so.m_PlayerCurTension = 100;
  so.m_CurFishMaxTension = 1e9f;
  so.m_BasicTensionGrow = 1;
  so.m_CurFishStrength = 200;
  GameDataObject& data = *GameDataObject::GetInstance();
  data.m_ReelDamageAngle = 5;
  data.m_ReelSpeed = 1e9f;
  data.m_HoldAngle = 0.1f;
  data.m_TensionMaxValue = 3;
  data.m_TensionMinValue = 0.5f;
  data.m_HighTensionValue = 0.7f;
  CCharacterStatusInfo::Total.Atk = "100";
  CCharacterStatusInfo::Total.m_TensionResist = "0";
  CCharacterStatusInfo::Total.m_HighTensionResist = "0";

  reelbench::HookFish(1000, 900, 48.8f)->SetEnabled(false);

  engine::Runtime::Get().StepFrames(1);
  cReel2* reel = cReel2::Find();
  reel->m_TensionMaxPer = 1;
  reel->Initialize();
  engine::Input::PointerDown(0, OnCircle(90));
  engine::Runtime::Get().StepFrames(1);
  reel->SetEnabled(false);  // from here the frames only deliver the pointer; the bench runs the step
  return reel;
}

enum class Scrolling { None, OneList, EveryList };

void DragFrames(benchmark::State& state, bool inLists, Scrolling scrolling = Scrolling::None) {
  engine::Log::SetConsoleEnabled(false);
  cReel2* reel = Setup(static_cast<int>(state.range(0)), inLists);
  engine::GameObject* fish = GameDataObject::GetInstance()->m_Fish->m_FightingObject.get();
  float at = 90;
  // The pointer is moved between timed frames; the frame itself is the reel's step.
  auto moveOn = [&] {
    at -= 1;
    engine::Input::PointerMove(OnCircle(at));
    engine::Runtime::Get().StepFrames(1);
  };
  moveOn();
  long long allocs = 0;
  const std::size_t scrolled = scrolling == Scrolling::EveryList ? gScrollViews.size() : 1;
  float offset = 0;
  for (auto _ : state) {
    state.PauseTiming();
    moveOn();
    reel->m_fAccumTension = 50;
    const long long before = bench::gAllocations;
    state.ResumeTiming();
    if (scrolling != Scrolling::None) {
      offset = offset > 10 ? 0 : offset + 0.25f;
      for (std::size_t i = 0; i < scrolled; ++i) {
        gScrollViews[i]->transform.SetLocalPosition({40, static_cast<float>(2 * i) + offset, 0});
      }
    }
    reel->InputRotate(fish);
    allocs += bench::gAllocations - before;
  }
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
  GameDataObject::GetInstance()->m_Fish.reset();
}
void BM_ReelDragFrame(benchmark::State& state) { DragFrames(state, false); }
BENCHMARK(BM_ReelDragFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same with the other colliders as rows of lists, four levels down.
void BM_ReelDragFrameOverLists(benchmark::State& state) { DragFrames(state, true); }
BENCHMARK(BM_ReelDragFrameOverLists)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Over lists while one list of 100 rows scrolls, or every list does, a step each frame.
void BM_ReelDragFrameOneListScrolling(benchmark::State& state) {
  DragFrames(state, true, Scrolling::OneList);
}
BENCHMARK(BM_ReelDragFrameOneListScrolling)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
void BM_ReelDragFrameEveryListScrolling(benchmark::State& state) {
  DragFrames(state, true, Scrolling::EveryList);
}
BENCHMARK(BM_ReelDragFrameEveryListScrolling)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
