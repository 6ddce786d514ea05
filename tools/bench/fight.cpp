// One frame of the fighting fish's behaviour plus four type-data reads (the reel's steps read it
// several times a frame), over a "Global_Table" of n rows. Target: under 2 us, flat in n, and no
// allocation in the frame ("allocs" counts them per iteration).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "data/csv/CSVReader.h"
#include "data/fish/FishMovePatten.h"
#include "data/fishing/GlobalTable.h"
#include "fishing/fight/fish/cFightingFish.h"
#include "fishing/fight/fish/cFish.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace {
std::atomic<long long> g_allocs{0};
}  // namespace

// Counting replacements of the global allocation functions; g++ cannot see that malloc and free
// pair up across them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
  g_allocs.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

void Setup(int rows) {
  engine::Runtime::Reset();
  GlobalTable::ResetForTests();
  FishMovePatten::ResetForTests();
  std::string text = "name,value\n";
  for (int i = 0; i < rows - 4; ++i)
    text += "Filler_Key_" + std::to_string(i) + "," + std::to_string(i) + "\n";
  text +=
      "Normal_Fish_Rage_Str_Inc,0.5\nNormal_Fish_Rage_Movement_Inc,1\n"
      "Normal_Fish_Rage_Liferecovery_Inc,0.01\nNormal_Fish_Rage_HoldMovement_Inc,0.25\n";
  CSVReader reader;
  reader.parse(text, false);
  GlobalTable::AppendRows(reader);
  FishMovePatten::m_FishMovePattenList.push_back({"1", "60", "20", "2", "5"});

  SharedObject2& shared = *SharedObject2::GetInstance();
  shared.m_FishInfo = std::make_shared<cFishInfo>();
  shared.m_FishInfo->m_FishType = "1";
  shared.m_IsTutorial = false;
  shared.m_CurFishStrength = 200;
  shared.m_CurFishBasicMoveValue = 4;
  shared.curFisHp = 1000;

  auto fish = std::make_shared<cFish>();
  fish->m_FightingFishInfo.m_fStrength = 1000;
  fish->m_FightingFishInfo.m_fRemainStrength = 900;
  engine::GameObject* object = engine::GameObject::Create(cFishBase::kFightingName);
  object->SetPosition({0, 0, 48.8f});
  cFightingFish* behaviour = object->AddComponent<cFightingFish>();
  behaviour->m_eFishState = eFightingFishState::eFightingFishState_Rage;
  behaviour->m_fStartPatternTime = 1e9f;  // the bench times the frame, not the state roll
  fish->m_FightingObject = object;
  GameDataObject::GetInstance()->m_Fish = fish;
}

void BM_FishFrame(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  Setup(static_cast<int>(state.range(0)));
  cFish& fish = *GameDataObject::GetInstance()->m_Fish;
  cFightingFish* behaviour = fish.m_FightingObject->GetComponent<cFightingFish>();
  const engine::OptText& type = SharedObject2::GetInstance()->m_FishInfo->m_FishType;
  behaviour->Update();  // warm the once-only paths
  const long long before = g_allocs.load();
  for (auto _ : state) {
    behaviour->Update();
    for (int i = 0; i < 4; ++i) benchmark::DoNotOptimize(fish.GetFishTypeData(type));
  }
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(g_allocs.load() - before), benchmark::Counter::kAvgIterations);
  GameDataObject::GetInstance()->m_Fish.reset();
}
BENCHMARK(BM_FishFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
