// The dispatcher's frame in the shipped fishing scene while n requests wait for their answers:
// within the reply time-out (the waiting indicator up), and past it (the network error popup
// shown again each frame, duplicates dropped, its server-status re-check already under way).
// Target: under 10 us a frame. "allocs" counts allocations per frame: none is due on either.
#include <benchmark/benchmark.h>

// Counting replacements of the global allocation functions; g++ cannot see that malloc and free
// pair up across them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#define TW_BENCH_COUNT_ALLOCATIONS
#include <string>

#include "BenchSupport.h"
#include "FishingSceneBench.h"
#include "core/state/GLOBAL.h"
#include "core/state/SharedObject2.h"
#include "data/CConvertKorean.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "platform/GameObject.h"
#include "platform/Settings.h"

namespace {

/// The scene's dispatcher with `pending` requests that have waited `waited` seconds, after the
/// frame that reached that wait (the indicator shown; past the time-out its report written and
/// the re-check started, against an address that refuses it).
PacketAnalyzer_fishing* Setup(int pending, float waited) {
  if (!bench::OpenFishingScene()) return nullptr;
  engine::Settings::Set(std::string(GLOBAL::kStatusUrlSetting), "https://127.0.0.1:9/");
  // The popup's texts, as long as the shipped ones, whatever the loaded table holds.
  for (const char* n : {"24", "25", "26"}) {
    CConvertKorean::KoreaHashTable[n] = std::string("the popup's numbered text ") + n;
  }
  engine::GameObject* host = engine::GameObject::Find("SceneManager/PacketAnalyzer");
  PacketAnalyzer_fishing* analyzer = host ? host->GetComponent<PacketAnalyzer_fishing>() : nullptr;
  if (!analyzer) return nullptr;
  SharedObject2& so = *SharedObject2::GetInstance();
  so.m_SendPacketList.clear();
  for (int i = 0; i < pending; ++i) {
    so.m_SendPacketList.push_back(PacketData{"request_" + std::to_string(i), "{}", true, {}});
  }
  so.m_PacketWaitTime = waited;
  analyzer->Update();
  return analyzer;
}

void Run(benchmark::State& state, float waited) {
  PacketAnalyzer_fishing* analyzer = Setup(static_cast<int>(state.range(0)), waited);
  if (!analyzer) {
    state.SkipWithError("the fishing scene or its dispatcher did not load");
    return;
  }
  SharedObject2& so = *SharedObject2::GetInstance();
  const long long before = bench::gAllocations;
  for (auto _ : state) {
    so.m_PacketWaitTime = waited;
    analyzer->Update();
  }
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(bench::gAllocations - before),
                                                benchmark::Counter::kAvgIterations);
  so.m_SendPacketList.clear();
}

void BM_Waiting(benchmark::State& state) { Run(state, 5); }
BENCHMARK(BM_Waiting)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_TimedOut(benchmark::State& state) { Run(state, 25); }
BENCHMARK(BM_TimedOut)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
