// Frames of the shipped fishing scene (with the persistent scene beside it) in the ready phase and
// during a fight, with n damage numbers on screen that are not yet due; the fight HUD's calls of
// a frame, and hits at one a frame. Target: a frame under
// 20 us with 100 damage numbers, and no allocation in a frame where nothing is due ("allocs"
// counts them per iteration). "Step" times the controller's per-frame step alone, "Frame" the
// whole engine frame of both scenes.
#include <benchmark/benchmark.h>

#include <string>

// Counting replacements of the global allocation functions; g++ cannot see that malloc and free
// pair up across them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#define TW_BENCH_COUNT_ALLOCATIONS
#include "BenchSupport.h"
#include "FishingSceneBench.h"
#include "character/supply/FishingSupplyInfo.h"
#include "core/state/SharedObject2.h"
#include "data/fishing/AutoBaitTable.h"
#include "fishing/fight/hud/IngameFightUI.h"
#include "fishing/session/ingame/Ingame.h"
#include "fishing/session/stage/cStage.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Time.h"

namespace {

bool Fighting() { return cStage::GetInstance().m_eGameState == eIngameState::eIngameState_Fighting; }

/// The fishing scene after its start, in the phase asked for, with `damageNumbers` on screen.
Ingame* OpenScene(bool fighting, int damageNumbers) {
  Ingame* ingame = bench::OpenFishingScene();
  if (!ingame) return nullptr;
  SharedObject2& so = *SharedObject2::GetInstance();
  if (fighting) {
    so.time_limit = "100000000";  // no time-out within the run
    so.g_Retry = true;            // the fighting camera is up: the fight is a retry's
    ingame->StartFighting(15);
  }
  engine::GameObject* parent = ingame->m_DamageEffectParent.get();
  const float shown = static_cast<float>(engine::Time::time()) + 1e6f;  // never due in the run
  for (int i = 0; i < damageNumbers; ++i)
    ingame->m_DamageEffectList.push_back({engine::GameObject::Create("damage", parent), shown});
  // Every request answered: no reply wait is running, as in a scene whose answers have come.
  so.m_SendPacketList.clear();
  for (int i = 0; i < 5; ++i) engine::Runtime::Get().Step();  // the once-only paths
  return ingame;
}

void Run(benchmark::State& state, bool fighting, bool wholeFrame) {
  Ingame* ingame = OpenScene(fighting, static_cast<int>(state.range(0)));
  if (!ingame) {
    state.SkipWithError("the fishing scene did not load");
    return;
  }
  if (fighting && !Fighting()) {
    state.SkipWithError("no fight is running");
    return;
  }
  // A long run outlasts one fight: when it ends, the scene is opened again with a new fight
  // outside the timing, and those allocations are left out of the count.
  long long setupAllocations = 0;
  int fights = fighting ? 1 : 0;
  const long long before = bench::gAllocations;
  for (auto _ : state) {
    if (fighting && !Fighting()) {
      state.PauseTiming();
      const long long at = bench::gAllocations;
      ingame = OpenScene(true, static_cast<int>(state.range(0)));
      setupAllocations += bench::gAllocations - at;
      ++fights;
      state.ResumeTiming();
      if (!ingame || !Fighting()) {
        state.SkipWithError("the fight could not be started again");
        return;
      }
    }
    if (wholeFrame) {
      engine::Runtime::Get().Step();
    } else {
      ingame->Update();
    }
  }
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(bench::gAllocations - before - setupAllocations),
                         benchmark::Counter::kAvgIterations);
  state.counters["fights"] = fights;
}

void BM_ReadyStep(benchmark::State& state) { Run(state, false, false); }
void BM_FightingStep(benchmark::State& state) { Run(state, true, false); }
void BM_ReadyFrame(benchmark::State& state) { Run(state, false, true); }
void BM_FightingFrame(benchmark::State& state) { Run(state, true, true); }
// One fight frame's HUD calls (tension, distance, label, the fish panel, the gauges' reads, the
// banners) with n damage numbers on screen. Target: under 5 us.
void BM_FightHudCalls(benchmark::State& state) {
  Ingame* ingame = OpenScene(true, static_cast<int>(state.range(0)));
  IngameFightUI* hud = ingame ? IngameFightUI::Find() : nullptr;
  if (!hud) {
    state.SkipWithError("the fishing scene did not load");
    return;
  }
  const std::string distance = "12.50";
  float tension = 0;
  const long long before = bench::gAllocations;
  for (auto _ : state) {
    tension = tension > 90 ? 0 : tension + 0.5f;
    benchmark::DoNotOptimize(hud->SetTensionUI(tension));
    hud->SetFishDistance(distance);
    hud->SetFishDistanceLabel(distance);
    hud->UpdateFishUI({0, 0, 10});
    benchmark::DoNotOptimize(hud->GetCurTensionPer() + hud->GetCurFishHelth());
    hud->CheckSkillEffectTime();
  }
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(bench::gAllocations - before),
                                                benchmark::Counter::kAvgIterations);
}

// n hits at one a frame: each makes a number from its template, the step expires them after
// 0.3 s. "live" is the list's length at the end, which stays at the window's numbers.
void BM_HitsAtOneAFrame(benchmark::State& state) {
  const int hits = static_cast<int>(state.range(0));
  size_t live = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Ingame* ingame = OpenScene(true, 0);
    IngameFightUI* hud = ingame ? IngameFightUI::Find() : nullptr;
    state.ResumeTiming();
    if (!hud) {
      state.SkipWithError("the fishing scene did not load");
      return;
    }
    for (int i = 0; i < hits; ++i) {
      hud->SetFishHealthUI(eFightingFishState::eFightingFishState_Normal, 100, 5, false, false);
      engine::Runtime::Get().Step();
    }
    live = ingame->m_DamageEffectList.size();
  }
  state.counters["live"] = static_cast<double>(live);
  state.counters["us_per_hit"] = benchmark::Counter(
      static_cast<double>(hits), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The round's own phases with n damage numbers on screen: the casting bar running (auto off), the
// float out waiting for its bite (auto off), and auto fishing's float waiting with the driver at
// work. The whole engine frame of both scenes; the second argument 0 takes the auto driver out
// of the scene, as it was before the driver existed.
enum class Round { CastingBar, FloatOut, AutoWaiting };

void RunRound(benchmark::State& state, Round round, int damageNumbers, int autoBaitRows) {
  Ingame* ingame = OpenScene(false, damageNumbers);
  if (!ingame) {
    state.SkipWithError("the fishing scene did not load");
    return;
  }
  if (state.range(1) == 0)
    if (engine::GameObject* driver = engine::GameObject::Find("AutoChecker")) driver->SetActive(false);
  SharedObject2& so = *SharedObject2::GetInstance();
  // The auto bait is the table's last row: a scan would walk all of them.
  for (int i = 0; i < autoBaitRows; ++i)
    AutoBaitTable::AddForTests({.ID = "bench_bait_" + std::to_string(i)});
  const std::string bait = "bench_bait_" + std::to_string(autoBaitRows - 1);
  FishingSupplyInfo::m_LineQty = "50";
  FishingSupplyInfo::m_BaitID = bait;
  FishingSupplyInfo::m_BaitQty = "20";
  so.SavedBaitID = bait;
  so.SavedBaitQty = "20";
  ingame->StartCasting();  // the bar runs, phase Casting
  if (round != Round::CastingBar) {
    ingame->CheckCastingArea();  // the float out, phase Waiting
    so.currentAuto = round == Round::AutoWaiting;
  }
  so.m_SendPacketList.clear();
  for (int i = 0; i < 5; ++i) engine::Runtime::Get().Step();
  const long long before = bench::gAllocations;
  for (auto _ : state) {
    engine::Runtime::Get().Step();
    // The bite never comes within the run.
    so.FloatSink = false;
  }
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(bench::gAllocations - before),
                                                benchmark::Counter::kAvgIterations);
  state.counters["phase"] = static_cast<double>(cStage::GetInstance().m_eGameState);
}

void BM_CastingBarFrame(benchmark::State& state) {
  RunRound(state, Round::CastingBar, static_cast<int>(state.range(0)), 1);
}
void BM_FloatOutFrame(benchmark::State& state) {
  RunRound(state, Round::FloatOut, static_cast<int>(state.range(0)), 1);
}
void BM_AutoWaitingFrame(benchmark::State& state) {
  RunRound(state, Round::AutoWaiting, static_cast<int>(state.range(0)), 1);
}
// Auto fishing's waiting frame with 100 damage numbers and n rows in the auto-bait table.
void BM_AutoWaitingFrameByBaitRows(benchmark::State& state) {
  RunRound(state, Round::AutoWaiting, 100, static_cast<int>(state.range(0)));
}

BENCHMARK(BM_CastingBarFrame)->ArgsProduct({{100, 1000, 10000}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloatOutFrame)->ArgsProduct({{100, 1000, 10000}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AutoWaitingFrame)->ArgsProduct({{100, 1000, 10000}, {1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AutoWaitingFrameByBaitRows)
    ->ArgsProduct({{100, 1000, 10000}, {1}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FightHudCalls)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HitsAtOneAFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ReadyStep)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FightingStep)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadyFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FightingFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
