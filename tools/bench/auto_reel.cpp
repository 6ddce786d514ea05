// Auto-reeling fight frames: the reel's frame step (distance warning, healing, the auto step with
// its tension, pull and hits, the fight HUD's distance and health calls and the fish panel) and
// the fighting fish's own step. Each iteration runs n frames; the time per frame
// is "per_frame". Target: under 20 us a frame, flat in n. "allocs" counts allocations per
// frame, "hits" the frames with a hit per frame (a frame deals at most one).
#include <benchmark/benchmark.h>

// Counting replacements of the global allocation functions; g++ cannot see that malloc and free
// pair up across them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#define TW_BENCH_COUNT_ALLOCATIONS
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "BenchSupport.h"
#include "ReelBench.h"
#include "character/stats/CCharacterStatusInfo.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "fishing/fight/InstallFight.h"
#include "fishing/fight/fish/cFightingFish.h"
#include "fishing/fight/fish/cFish.h"
#include "fishing/fight/hud/IngameFightUI.h"
#include "fishing/fight/rage/RageSystem.h"
#include "fishing/fight/reel/cReel2.h"
#include "platform/Log.h"
#include "platform/Models.h"
#include "platform/Runtime.h"
#include "platform/Scenes.h"

namespace {

struct Fight {
  cReel2* reel = nullptr;
  cFightingFish* behaviour = nullptr;
  cFish* fish = nullptr;
};

/// A fight that neither ends nor turns Grogy however long it runs: the fish far out with a far
/// break line, a tension limit out of reach and a fish that cannot be worn down. The reel's
/// widget, the distance warning and the fight HUD's component stand as in the fishing scene.
Fight StartFight() {
  Fight fight;
  engine::Log::SetConsoleEnabled(false);
  reelbench::OpenReelUi("bench auto reel");
  engine::GameObject* ingame = engine::GameObject::Create("Ingame");
  ingame->AddComponent<RageSystem>();
  ingame->AddComponent<IngameFightUI>();
  SharedObject2& so = *SharedObject2::GetInstance();
  GameDataObject& data = *GameDataObject::GetInstance();
  so.m_FishInfo = std::make_shared<cFishInfo>();
  so.m_FishInfo->m_FishType = "1";
  so.m_FishInfo->m_FishDef = "0.2";
  so.m_FishInfo->m_FishReelRes = "0.1";
  so.m_IsTutorial = false;
  so.m_StopIngame = false;
  so.m_TutorialHp = false;
  so.currentAuto = true;
  so.bFight = true;
  so.m_PlayerCurTension = 100;
  so.m_CurFishMaxTension = 200;
  so.m_BasicTensionGrow = 36;
  so.m_TensionRecovery = 600;
  so.m_CurReelingSpeed = 0.001f;
  so.m_CurFishStrength = 200;
  so.curFishMaxHP = 1e8f;
  so.curFisHp = 1e8f;
  data.m_ReelDamageAngle = 90;
  data.m_ReelSpeed = 45;
  data.m_fDistanceValue = 1;
  data.m_fBreakLine = 1e9f;
  data.m_TensionMaxValue = 3;
  data.m_TensionMinValue = 0.5f;
  data.m_HighTensionValue = 0.7f;
  data.m_CriTimer = 1;
  CCharacterStatusInfo::Total.Atk = "100";
  CCharacterStatusInfo::Total.Cri_Per = "10";
  CCharacterStatusInfo::Total.m_TensionResist = "0";
  CCharacterStatusInfo::Total.m_HighTensionResist = "0";

  fight.behaviour = reelbench::HookFish(1e8f, 1e8f, 1000);
  fight.fish = data.m_Fish.get();
  engine::Runtime::Get().StepFrames(1);

  fight.reel = cReel2::Find();
  if (!fight.reel) return fight;
  fight.reel->m_TensionMaxPer = 1e6f;
  fight.reel->Initialize();
  // From here the bench runs the two steps itself.
  fight.reel->SetEnabled(false);
  fight.behaviour->SetEnabled(false);
  return fight;
}

void BM_AutoReelFrames(benchmark::State& state) {
  const int frames = static_cast<int>(state.range(0));
  Fight fight = StartFight();
  if (!fight.reel) {
    state.SkipWithError("the reel did not load");
    return;
  }
  engine::Runtime::Get().StepFrames(1, 1.0f / 60);  // the frame time every step reads
  long long allocs = 0;
  long long hits = 0;
  float& life = fight.fish->m_FightingFishInfo.m_fRemainStrength;
  for (auto _ : state) {
    const long long before = bench::gAllocations;
    for (int i = 0; i < frames; ++i) {
      const float was = life;
      fight.reel->Update();
      fight.behaviour->Update();
      hits += life < was;
    }
    allocs += bench::gAllocations - before;
  }
  const double total = static_cast<double>(frames) * static_cast<double>(state.iterations());
  state.counters["per_frame"] =
      benchmark::Counter(total, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocs) / total);
  state.counters["hits"] = benchmark::Counter(static_cast<double>(hits) / total);
  GameDataObject::GetInstance()->m_Fish.reset();
}
BENCHMARK(BM_AutoReelFrames)->Arg(600)->Arg(6000)->Arg(60000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
