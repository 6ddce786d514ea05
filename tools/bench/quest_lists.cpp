// The quest lists: the progress answer with n main and n daily quests, the stage-count answer
// with n stages in a shuffled order (the sort included), each handled from its tree; and
// n main-quest lookups in a table of n rows. Target: linear (n log n with the sort), the 1,000
// cases under 1 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "core/language/LocalHelper.h"
#include "core/resources/ResourceMgrEx.h"
#include "core/resources/ResourcePathConverter.h"
#include "core/state/SharedObject2.h"
#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "platform/AnswerDocument.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "progress/quest/QuestAnswers.h"
#include "progress/quest/QuestInfos.h"

namespace {

using nlohmann::json;

PacketAnalyzer_fishing& Analyzer() {
  static PacketAnalyzer_fishing* analyzer =
      engine::GameObject::Create("PacketAnalyzer")->AddComponent<PacketAnalyzer_fishing>();
  return *analyzer;
}

// Runs `handler` on an answer whose tree the dispatcher has built (the tree is the dispatcher's
// cost, and an answer of 10,000 entries is beyond what it takes in).
void Handle(const engine::AnswerDocument& answer, const std::string& resId,
            void (*handler)(const PacketReply&)) {
  static const std::string text;
  const DispatchRow& row = *DispatchTable::Find(resId);
  handler(PacketReply{Analyzer(), answer, text, resId, row});
}

engine::AnswerDocument ProgressAnswer(int n) {
  json mains = json::array();
  json subs = json::array();
  for (int i = 0; i < n; ++i) {
    const std::string k = std::to_string(i);
    mains.push_back({{"success_yn", i % 3 ? "N" : "Y"},
                     {"region_id", "1"},
                     {"stage_id", "1"},
                     {"quest_num", k},
                     {"quest_id", k},
                     {"comp_type", "8"},
                     {"comp_cond", i % 2 ? "" : "12"},
                     {"curr_num", "0"},
                     {"comp_yn", "N"},
                     {"reward_item_qty", "1"},
                     {"reward_item_grade", "1"}});
    subs.push_back({{"comp_type", "8"},
                    {"quest_seq", k},
                    {"success_yn", i % 4 ? "N" : "Y"},
                    {"squest_id", "d1"},
                    {"comp_cond", ""},
                    {"immediate_cash", "5"},
                    {"curr_num", "0"},
                    {"comp_num", "3"},
                    {"reward_exp", "50"},
                    {"region_stage", "1_1"}});
  }
  return engine::AnswerDocument(json{{"res_id", "quest_in_progress_ok"},
                                     {"quest_in_progress_main", mains},
                                     {"quest_in_progress_sub", subs}});
}

engine::AnswerDocument StageAnswer(int n) {
  const char* regions[] = {"1", "2", "3", "4", "101", "102", "5", "6", "7"};
  json stages = json::array();
  for (int i = 0; i < n; ++i)
    stages.push_back({{"region_id", regions[i % 9]},
                      {"stage_id", std::to_string(i / 9)},
                      {"all", "3"},
                      {"comp", std::to_string(i % 4)},
                      {"stage_nm", i % 2 ? "stage_001" : "stage_002"},
                      {"reward_enable", "N"}});
  std::mt19937 rng(5);
  std::shuffle(stages.begin(), stages.end(), rng);
  return engine::AnswerDocument(json{{"res_id", "quest_stage_ok"}, {"quest_stage", stages}});
}

void BM_ProgressAnswer(benchmark::State& state) {
  questanswers::Bind();
  const engine::AnswerDocument text = ProgressAnswer(static_cast<int>(state.range(0)));
  SharedObject2::GetInstance()->m_IsTutorial = false;
  for (auto _ : state) Handle(text, "quest_in_progress_ok", questanswers::RecvQuestProgressOK);
  benchmark::DoNotOptimize(QuestInfos::EnableQuestlist.size());
  DispatchTable::UnbindAll();
}
BENCHMARK(BM_ProgressAnswer)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_StageAnswer(benchmark::State& state) {
  questanswers::Bind();
  const engine::AnswerDocument text = StageAnswer(static_cast<int>(state.range(0)));
  for (auto _ : state) Handle(text, "quest_stage_ok", questanswers::RecvQuestStageOK);
  if (QuestInfos::WorldComplist.empty() || QuestInfos::WorldComplist.front().nm.empty())
    state.SkipWithError("the stage names were not found");
  DispatchTable::UnbindAll();
}
BENCHMARK(BM_StageAnswer)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// n lookups, each of a row of the table, spread over the table.
void BM_MainQuestLookups(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  QuestInfos::Reset();
  // The rows as the loader leaves them.
  for (int i = 0; i < n; ++i) {
    QuestInfo row;
    row.idx = std::to_string(i);
    row.world = "1";
    row.stage = std::to_string(i / 10);
    row.num = std::to_string(i % 10);
    QuestInfos::Questlist.push_back(row);
  }
  QuestInfos::Reindex();
  std::vector<std::string> stages, nums;
  for (int i = 0; i < n; ++i) {
    const int at = (i * 7919) % n;
    stages.push_back(std::to_string(at / 10));
    nums.push_back(std::to_string(at % 10));
  }
  for (auto _ : state) {
    int found = 0;
    for (int i = 0; i < n; ++i) found += QuestInfos::GetMainQuestInfo("1", stages[i], nums[i]) != nullptr;
    benchmark::DoNotOptimize(found);
  }
  QuestInfos::Reset();
}
BENCHMARK(BM_MainQuestLookups)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

// The sample texts in English, so that each stage's name is found as in a real answer.
int main(int argc, char** argv) {
  engine::Log::SetConsoleEnabled(false);
  for (int i = 0; i < kResourceIdxCount; ++i) {
    const auto idx = static_cast<RESOURCE_IDX>(i);
    ResourceMgrEx::Instance().AddResourceBundle(idx, ResourcePathConverter::GetBasePath(idx));
  }
  LocalHelper::Init(LOCAL_LANGUAGE::EN);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
