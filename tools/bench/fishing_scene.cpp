// Frames of the shipped fishing scene (with the persistent scene beside it) in the ready phase and
// during a fight, with n damage numbers on screen that are not yet due. Target: a frame under
// 20 us with 100 damage numbers, and no allocation in a frame where nothing is due ("allocs"
// counts them per iteration). "Step" times the controller's per-frame step alone, "Frame" the
// whole engine frame of both scenes.
#include <benchmark/benchmark.h>

#include <string>

// Counting replacements of the global allocation functions; g++ cannot see that malloc and free
// pair up across them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
// Counting replacements of the global allocation functions; g++ cannot see that malloc and free
// pair up across them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#define TW_BENCH_COUNT_ALLOCATIONS
#include "BenchSupport.h"
#include "core/language/LocalHelper.h"
#include "core/resources/ResourceMgrEx.h"
#include "core/resources/ResourcePathConverter.h"
#include "core/state/SharedObject2.h"
#include "fishing/session/ingame/Ingame.h"
#include "fishing/session/stage/cStage.h"
#include "main/ClientRoot.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Scenes.h"
#include "platform/Time.h"

namespace {

bool LoadScene(const char* name) {
  auto op = engine::Scenes::LoadSceneAsync(name);
  for (int i = 0; i < 20 && !op->isDone; ++i) engine::Runtime::Get().Step();
  return op->succeeded;
}

/// The fishing scene after its start, in the phase asked for, with `damageNumbers` on screen.
Ingame* OpenScene(bool fighting, int damageNumbers) {
  static bool installed = false;
  if (!installed) {
    engine::Log::SetConsoleEnabled(false);
    InstallClient();
    for (int i = 0; i < kResourceIdxCount; ++i) {
      const auto idx = static_cast<RESOURCE_IDX>(i);
      ResourceMgrEx::Instance().AddResourceBundle(idx, ResourcePathConverter::GetBasePath(idx));
    }
    LocalHelper::Init(LOCAL_LANGUAGE::EN);
    installed = true;
  }
  engine::Runtime::Reset();
  ResetClientState();
  if (!LoadScene("SceneManager")) return nullptr;
  SharedObject2& so = *SharedObject2::GetInstance();
  so.m_IsTutorial = false;
  so.m_StopIngame = false;
  if (!LoadScene("Scene_Ingame")) return nullptr;
  for (int i = 0; i < 200; ++i) engine::Runtime::Get().Step();  // past the loading cover and the opening
  Ingame* ingame = Ingame::Current();
  if (!ingame) return nullptr;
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
  const long long before = bench::gAllocations;
  for (auto _ : state) {
    if (wholeFrame) {
      engine::Runtime::Get().Step();
    } else {
      ingame->Update();
    }
  }
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(bench::gAllocations - before),
                                                benchmark::Counter::kAvgIterations);
  state.counters["fighting"] = cStage::GetInstance().m_eGameState == eIngameState::eIngameState_Fighting;
}

void BM_ReadyStep(benchmark::State& state) { Run(state, false, false); }
void BM_FightingStep(benchmark::State& state) { Run(state, true, false); }
void BM_ReadyFrame(benchmark::State& state) { Run(state, false, true); }
void BM_FightingFrame(benchmark::State& state) { Run(state, true, true); }
BENCHMARK(BM_ReadyStep)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FightingStep)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadyFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FightingFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
