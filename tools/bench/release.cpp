// One frame of the release scene on the shipped fishing scene with all four growth bars running,
// with n extra objects in the scene. Target: a release frame under 10 us; "allocs" counts
// allocations per frame.
#include <benchmark/benchmark.h>

// Counting replacements of the global allocation functions; g++ cannot see that malloc and free
// pair up across them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#define TW_BENCH_COUNT_ALLOCATIONS
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "FishingSceneBench.h"
#include "core/records/GrowCostumeData.h"
#include "core/state/SharedObject2.h"
#include "data/xml/XmlDatabase.h"
#include "fishing/fight/release/ClickFishReleaseBtn.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"

namespace {

GrowCostumeData Part(const char* code) {
  GrowCostumeData e;
  e.m_Parts = code;
  e.m_PrevGrowth = "1";
  e.m_CurrGrowth = "1000000";  // a bar to fill 400 frames per level: the bars keep running
  e.m_MaxGrowth = "2000000";
  e.m_PrevExp = "10";
  e.m_CurrExp = "90";
  e.m_CurrMaxExp = "1000000";
  e.m_PrevMaxExp = "1000000";
  return e;
}

/// The release scene shown with four running bars and `extra` more objects in the UI.
ClickFishReleaseBtn* OpenRelease(int extra) {
  if (!bench::OpenFishingScene()) return nullptr;
  SharedObject2& so = *SharedObject2::GetInstance();
  engine::GameObject* ui = engine::GameObject::Find("UI Root (2D)");
  for (int i = 0; i < extra; ++i) engine::GameObject::Create("filler", ui);
  auto record = std::make_shared<cFishInfo>();
  record->m_iRarity = 3;
  record->m_sKName = "Bass";
  so.m_FishInfo = record;
  so.curFishHeight = 45.3f;
  so.curFishGrade = 3;
  so.curFishSellCost = "300";
  so.currentAuto = false;
  so.m_SendPacketList.clear();
  // The scene's controller itself: the shared opening leaves the roles to their stand-ins.
  ClickFishReleaseBtn* release = ClickFishReleaseBtn::InScene();
  if (!release) return nullptr;
  release->m_GrowCostumeDataList = {Part("5"), Part("6"), Part("7"), Part("8")};
  release->SetReleaseFishScene();
  engine::Runtime::Get().StepFrames(4, 0.25f);  // past the bars' wait
  return release && release->m_StartExpAni ? release : nullptr;
}

void BM_ReleaseFrame(benchmark::State& state) {
  ClickFishReleaseBtn* release = OpenRelease(static_cast<int>(state.range(0)));
  if (!release) {
    state.SkipWithError("the release scene did not open");
    return;
  }
  const long long before = bench::gAllocations;
  for (auto _ : state) release->Update();
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(bench::gAllocations - before),
                                                benchmark::Counter::kAvgIterations);
  state.counters["running"] = !release->m_HairGrowMax && !release->m_AccGrowMax && !release->m_PantsGrowMax &&
                              !release->m_UpperGrowMax;
}
BENCHMARK(BM_ReleaseFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
