// One frame of the fight's rage gauge: the reel's four reports (per second, one-shot, hold,
// damage), the gauge's frame step and one tension-decay lookup, over a rage value table and a
// "gage_down" table of n rows each, the rows asked for last. Target: under 10 us at 200 rows, and
// no allocation in the frame ("allocs" counts them per iteration).
#include <benchmark/benchmark.h>

#include <string>

// g++ cannot see that malloc and free pair up across the counting allocation functions.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#define TW_BENCH_COUNT_ALLOCATIONS
#include "BenchSupport.h"
#include "data/csv/CSVReader.h"
#include "data/fishing/tuning/RageValueTable.h"
#include "data/fishing/tuning/TensionDownValue.h"
#include "fishing/fight/rage/RageSystem.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace {

CSVReader Parsed(const std::string& text) {
  CSVReader reader;
  reader.parse(text, false);
  return reader;
}

RageSystem* Setup(int rows) {
  engine::Runtime::Reset();
  std::string values = "type,meter,value,plusminus\n";
  for (int i = 0; i < rows - 4; ++i)
    values += "Fish_Filler_" + std::to_string(i % 7) + "," + std::to_string(i) + ",0.01,1\n";
  values +=
      "Fish_Distance_Rage_Inc,12,0.002,1\nFish_Distancedec_Rage_Inc,0,0.001,1\n"
      "Fish_Holding_Rage_Inc,0,0.002,0\nFish_Attack_Rage_Inc,0,0.001,1\n";
  engine::GameObject::Create("SceneManager")->AddComponent<RageValueTable>()->LoadRows(Parsed(values));

  std::string decay = "min,max,value\n";
  for (int i = 0; i < rows - 1; ++i)
    decay += std::to_string(1000 + i) + "," + std::to_string(1000 + i) + ",1\n";
  decay += "0,200,1.5\n";
  TensionDownValue::LoadRows(Parsed(decay));

  RageSystem* rage = engine::GameObject::Create("Ingame")->AddComponent<RageSystem>();
  rage->Start();
  return rage;
}

void BM_RageFrame(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  RageSystem* rage = Setup(static_cast<int>(state.range(0)));
  const std::string tension = "57.25";
  auto frame = [&] {
    rage->CalculationRageGageByOneSecond("Fish_Distance_Rage_Inc", 12.2f);
    rage->CalculationRageGageByWallWays("Fish_Distancedec_Rage_Inc", 0);
    rage->CalculationRageGageByHold("Fish_Holding_Rage_Inc", 0);
    rage->CalculationRageGageByDamage("Fish_Attack_Rage_Inc", 0);
    rage->Update();
    benchmark::DoNotOptimize(TensionDownValue::GetTensionDownValueByCurrTension(tension));
  };
  frame();  // the slots take their texts once
  const long long before = bench::gAllocations;
  for (auto _ : state) frame();
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(bench::gAllocations - before),
                                                benchmark::Counter::kAvgIterations);
  TensionDownValue::ResetForTests();
}
BENCHMARK(BM_RageFrame)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
