// One frame of the catch result's reveal on the shipped fishing scene: the size digits rolling,
// the experience step and the pending grade, with n extra objects in the scene. Target: a reveal
// frame under 20 us; "allocs" counts allocations per frame (none are due while the digits roll).
#include <benchmark/benchmark.h>

// Counting replacements of the global allocation functions; g++ cannot see that malloc and free
// pair up across them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#define TW_BENCH_COUNT_ALLOCATIONS
#include "BenchSupport.h"
#include "FishingSceneBench.h"
#include "core/state/SharedObject2.h"
#include "fishing/fight/results/IngameResult.h"
#include "fishing/session/ingame/Ingame.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Time.h"

namespace {

/// The fishing scene with its result screen opened on a catch and `extra` more objects in the UI.
IngameResult* OpenResult(int extra) {
  Ingame* ingame = bench::OpenFishingScene();
  SharedObject2& so = *SharedObject2::GetInstance();
  engine::GameObject* panel = ingame ? ingame->ResultUI.get() : nullptr;
  auto* result = panel ? panel->GetComponent<IngameResult>() : nullptr;
  if (!result) return nullptr;
  engine::GameObject* ui = engine::GameObject::Find("UI Root (2D)");
  for (int i = 0; i < extra; ++i) engine::GameObject::Create("filler", ui);
  so.curFishType = "fish";
  so.curFishRarity = 4;
  so.curFishGrade = 3;
  so.strHeight = "45.3";
  so.GoldPerHour = "120.7";
  so.curAddExp = "1000000";
  so.m_SendPacketList.clear();
  panel->SetActive(true);
  result->SetLandingInfo();
  result->m_ExpAniValue = 1;
  engine::Runtime::Get().StepFrames(4, 0.25f);  // 1 s: the digits roll until 1.75 s
  return result;
}

void BM_RevealFrame(benchmark::State& state) {
  IngameResult* result = OpenResult(static_cast<int>(state.range(0)));
  if (!result) {
    state.SkipWithError("the result screen did not open");
    return;
  }
  const long long before = bench::gAllocations;
  for (auto _ : state) {
    // Keep the digits rolling and the grade pending.
    result->m_ShowSizeTime = 0;
    result->fResultStartTime = engine::Time::realtimeSinceStartup();
    result->Update();
  }
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(bench::gAllocations - before),
                                                benchmark::Counter::kAvgIterations);
  state.counters["rolling"] = result->m_ShowFishSizeFlage;
}
BENCHMARK(BM_RevealFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
