// The fishing scene's quest buttons on the shipped scene: one fill with n main quests in
// progress (one per stage, the stage being fished among them), n daily quests and a table of 10n
// rows; and the two per-frame checks while nothing is due. Target: the fill linear, the 100 case
// under 100 us; the idle checks allocate nothing ("allocs" per frame).
#include <benchmark/benchmark.h>

// Counting replacements of the global allocation functions; g++ cannot see that malloc and free
// pair up across them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#define TW_BENCH_COUNT_ALLOCATIONS
#include <string>

#include "BenchSupport.h"
#include "FishingSceneBench.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "progress/quest/NextQuestPopup.h"
#include "progress/quest/QuestInfos.h"
#include "progress/quest/buttons/QuestButtons.h"
#include "progress/quest/popups/CompQuestPopup.h"

namespace {

constexpr int kStage = 7;  // the stage being fished, of map 1

// n stages of map 1 with ten quests each, one main quest in progress on each, n daily quests.
void FillLists(int n) {
  QuestInfos::Reset();
  for (int i = 0; i < 10 * n; ++i) {
    QuestInfo row;
    row.idx = std::to_string(i);
    row.world = "1";
    row.stage = std::to_string(i / 10);
    row.num = std::to_string(i % 10 + 1);
    row.condition = "Land " + std::to_string(i % 10 + 1) + " fish";
    row.comp_num = "3";
    QuestInfos::Questlist.push_back(row);
  }
  QuestInfos::Reindex();
  for (int s = 0; s < n; ++s) {
    EnableQuestInfo e;
    e.quest_id = std::to_string(10 * s);
    e.region_id = "1";
    e.stage_id = std::to_string(s);
    e.quest_num = "1";
    e.curr_num = "1";
    QuestInfos::EnableQuestlist.push_back(e);
    SubQuestInfo d;
    d.quest_seq = std::to_string(3000 + s);
    d.quest_id = s % 2 ? "d1" : "d2";
    d.curr_num = "1";
    d.success = s % 3 ? "N" : "Y";
    QuestInfos::EnableSubQuestlist.push_back(d);
  }
}

void BM_SetQuestIcon(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  if (!bench::OpenFishingScene()) {
    state.SkipWithError("the fishing scene did not open");
    return;
  }
  GameDataObject::GetInstance()->m_iMapID = 1;
  GameDataObject::GetInstance()->m_iSelectedStage = kStage;
  SharedObject2& so = *SharedObject2::GetInstance();
  so.g_TutorialNum = "0";
  FillLists(n);
  for (auto _ : state) {
    QuestButtons::SetQuestIcon();
    state.PauseTiming();
    so.m_SendPacketList.clear();
    state.ResumeTiming();
  }
  if (so.g_CompQuestStageID != std::to_string(kStage))
    state.SkipWithError("the stage's quest was not recorded");
  QuestInfos::Reset();
}
BENCHMARK(BM_SetQuestIcon)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The scene manager's completion check and the fishing scene's next-quest check with nothing due.
void BM_IdleChecks(benchmark::State& state) {
  if (!bench::OpenFishingScene()) {
    state.SkipWithError("the fishing scene did not open");
    return;
  }
  SharedObject2& so = *SharedObject2::GetInstance();
  so.compQuestQue.clear();
  so.g_NextQuestShowFlage = false;
  const long long before = bench::gAllocations;
  for (auto _ : state) {
    CompQuestPopup::CheckCompQuest();
    NextQuestPopup::CheckNextQuest();
  }
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(bench::gAllocations - before),
                                                benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_IdleChecks)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
