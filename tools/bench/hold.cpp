// The perfect hold in the shipped fishing scene over the sample tables: one hold frame (the
// standard time, the gauge, the guide and the hold sound) and one release judgement (the grade,
// the 19 combo factors, the combo hit on the fish with its health display, the recovery and the
// cool time), with n extra rows in the global table ahead of nothing the hold asks for. Target:
// each under 10 us. "allocs" counts allocations per call.
#include <benchmark/benchmark.h>

// Counting replacements of the global allocation functions; g++ cannot see that malloc and free
// pair up across them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#define TW_BENCH_COUNT_ALLOCATIONS
#include <memory>
#include <string>

#include "BenchSupport.h"
#include "FishingSceneBench.h"
#include "character/stats/CCharacterStatusInfo.h"
#include "core/sound/SoundScript.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "data/csv/CSVReader.h"
#include "data/fishing/GlobalTable.h"
#include "fishing/fight/fish/cFightingFish.h"
#include "fishing/fight/fish/cFish.h"
#include "fishing/fight/hold/PerpectHoldingSystem.h"
#include "fishing/fight/reel/cReel2.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/UIControls.h"

namespace {

PerpectHoldingSystem* Setup(int extraRows) {
  if (!bench::OpenFishingScene()) return nullptr;
  std::string rows = "name,value\n";
  for (int i = 0; i < extraRows; ++i) rows += "Bench_Filler_" + std::to_string(i) + ",1\n";
  CSVReader reader;
  reader.parse(rows, false);
  GlobalTable::AppendRows(reader);

  SharedObject2& so = *SharedObject2::GetInstance();
  so.m_FishInfo = std::make_shared<cFishInfo>();
  so.m_FishInfo->m_FishType = "1";
  so.m_FishInfo->m_FishDef = "0.2";
  so.m_CurFishStrength = 150;
  so.m_CurFishMaxTension = 200;
  so.m_TensionRecovery = 4;
  CCharacterStatusInfo::Total.Atk = "100";
  CCharacterStatusInfo::Total.m_HoldTimeEnhance = "3";
  auto fish = std::make_shared<cFish>();
  fish->m_FightingFishInfo.m_fStrength = 1e12f;
  fish->m_FightingFishInfo.m_fRemainStrength = 1e12f;
  engine::GameObject* object = engine::GameObject::Create(cFishBase::kFightingName);
  object->AddComponent<cFightingFish>()->SetEnabled(false);
  fish->m_FightingObject = object;
  GameDataObject::GetInstance()->m_Fish = fish;
  // The sounds document hands the hold sound its clip in the game.
  if (SoundScript* sounds = SoundScript::Find())
    if (engine::AudioSource* source = sounds->Source(43))
      source->clip = std::make_shared<engine::AudioClip>(engine::AudioClip{"hold", 1});
  return PerpectHoldingSystem::Find();
}

void Report(benchmark::State& state, long long allocs) {
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
}

void BM_HoldFrame(benchmark::State& state) {
  PerpectHoldingSystem* hold = Setup(static_cast<int>(state.range(0)));
  if (!hold) {
    state.SkipWithError("the fishing scene did not open");
    return;
  }
  hold->InitHoldGage();
  hold->PerfectHolding();  // the sound starts once
  const long long before = bench::gAllocations;
  for (auto _ : state) {
    hold->PerfectHolding();
    benchmark::DoNotOptimize(hold->IsHoldingOver());
  }
  Report(state, bench::gAllocations - before);
  GameDataObject::GetInstance()->m_Fish.reset();
}
BENCHMARK(BM_HoldFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_ReleaseJudgement(benchmark::State& state) {
  PerpectHoldingSystem* hold = Setup(static_cast<int>(state.range(0)));
  cReel2* reel = cReel2::Find();
  Ingame* scene = Ingame::Current();
  if (!hold || !reel || !scene) {
    state.SkipWithError("the fishing scene did not open");
    return;
  }
  engine::UIProgressBar* gauge = hold->m_PerfectHoldProgress1->GetComponent<engine::UIProgressBar>();
  long long allocs = 0;
  for (auto _ : state) {
    // A perfect in the middle of a streak, so every step of the judgement runs.
    state.PauseTiming();
    reel->Initialize();  // drops the success effects made so far
    for (auto& number : scene->m_DamageEffectList_Perfect)
      if (number.m_EffectObj_Perfect) engine::Destroy(number.m_EffectObj_Perfect.get());
    scene->m_DamageEffectList_Perfect.clear();
    hold->InitProgressBar();
    hold->counter_perfect_holding = 5;
    gauge->SetValue(0.95f);
    hold->m_PerfectHolding = true;
    const long long before = bench::gAllocations;
    state.ResumeTiming();
    hold->CheckPerfectHolding();
    allocs += bench::gAllocations - before;
  }
  Report(state, allocs);
  GameDataObject::GetInstance()->m_Fish.reset();
}
BENCHMARK(BM_ReleaseJudgement)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
