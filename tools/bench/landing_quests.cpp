// The landing's quest checks: the catch read from the fish record, then n main and n daily quests
// in progress, every third of them met by the catch, each main quest with its table row. Target: under 200 us
// at n = 100. Beside it the report routine of an event (a purchase: kind "4" with the item as the
// condition) over n main and n daily quests, each main quest's row found through the quest
// table's own index in a table of 10n rows, the lists read in place.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "core/interfaces/IQuests.h"
#include "core/state/GameDataObject.h"
#include "fishing/fight/results/LandingQuests.h"
#include "progress/quest/QuestExec.h"
#include "progress/quest/QuestInfos.h"

namespace {

// Answers from prepared lists and counts the reports, as the quest subsystem would send them.
class PreparedQuests final : public IQuests {
 public:
  explicit PreparedQuests(int n) {
    const char* types[] = {"8", "9", "10", "11", "12", "13"};
    for (int i = 0; i < n; ++i) {
      const std::string type = types[i % 6];
      const bool met = i % 3 == 0;
      const std::string num = std::to_string(i);
      main_.push_back({std::to_string(1000 + i), "2", "4", num, type});
      QuestInfo row;
      row.world = "2";
      row.stage = "4";
      row.num = num;
      row.comp_cond = met ? Meeting(type) : "999";
      rows_.push_back(row);
      daily_.push_back(SubQuestInfo{.quest_seq = std::to_string(5000 + i),
                                    .comp_type = type,
                                    .comp_cond = met ? Meeting(type) : "999",
                                    .success = i % 7 ? "N" : "Y",
                                    .region_stage = "2_4"});
    }
  }
  int reports = 0;

  std::vector<EnableQuestInfo> EnableQuestlist() override { return main_; }
  std::vector<SubQuestInfo> EnableSubQuestlist() override { return daily_; }
  std::optional<QuestInfo> GetMainQuestInfo(const std::string&, const std::string&,
                                            const std::string& num) override {
    // The rows are numbered by their place here.
    const std::size_t i = std::stoul(num);
    return i < rows_.size() ? std::optional<QuestInfo>(rows_[i]) : std::nullopt;
  }
  void SendQuestExec(eScene, int, const std::string&) override { ++reports; }
  void SendSubQuestExec(int, const std::string&) override { ++reports; }
  void CheckCompQuest() override {}
  void SetQuestIcon() override {}
  void CheckNextQuest() override {}
  void QuestButtonMove() override {}
  void ShowMainQuest(const std::string&, const std::string&, const std::string&) override {}
  void SendQuestInfo() override {}

 private:
  static std::string Meeting(const std::string& type) {
    if (type == "8") return "12";
    if (type == "9") return "3";
    if (type == "12") return "rain";
    if (type == "13") return "2_4";
    return "2";
  }
  std::vector<EnableQuestInfo> main_;
  std::vector<SubQuestInfo> daily_;
  std::vector<QuestInfo> rows_;
};

void BM_LandingQuests(benchmark::State& state) {
  PreparedQuests quests(static_cast<int>(state.range(0)));
  GameDataObject& data = *GameDataObject::GetInstance();
  data.m_iMapID = 2;
  data.m_iSelectedStage = 4;
  data.m_strStageWeather = "rain";
  cFishInfo fish;
  fish.m_iIndex = 12;
  fish.m_eCategoty = static_cast<eFishCategory>(3);
  fish.m_iRarity = 3;
  for (auto _ : state) {
    // As the result's opening does: the catch is read once per landing.
    const LandingQuests::Catch c = LandingQuests::Of(fish, 3);
    LandingQuests::Daily(c, quests);
    LandingQuests::Main(c, quests);
  }
  state.counters["reports"] =
      benchmark::Counter(static_cast<double>(quests.reports), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LandingQuests)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The quest table and lists filled in place; the reports are only counted.
class TableQuests final : public IQuests {
 public:
  explicit TableQuests(int n) {
    QuestInfos::Reset();
    for (int i = 0; i < 10 * n; ++i) {
      QuestInfo row;
      row.world = "2";
      row.stage = "4";
      row.num = std::to_string(i);
      row.comp_type = "4";
      row.comp_cond = i % 3 == 0 ? "shop_1" : "shop_2";
      QuestInfos::Questlist.push_back(row);
    }
    QuestInfos::Reindex();
    for (int i = 0; i < n; ++i) {
      // The quests in progress are spread over the table.
      const std::string num = std::to_string(i * 10 + i % 10);
      QuestInfos::EnableQuestlist.push_back(EnableQuestInfo{.quest_id = std::to_string(1000 + i),
                                                            .region_id = "2",
                                                            .stage_id = "4",
                                                            .quest_num = num,
                                                            .comp_type = "4",
                                                            .comp_cond = "NULL",
                                                            .success = i % 7 ? "N" : "Y"});
      QuestInfos::EnableSubQuestlist.push_back(SubQuestInfo{.quest_seq = std::to_string(5000 + i),
                                                            .comp_type = "4",
                                                            .comp_cond = i % 3 ? "shop_2" : "shop_1",
                                                            .success = i % 7 ? "N" : "Y",
                                                            .region_stage = "2_4"});
    }
  }
  ~TableQuests() override { QuestInfos::Reset(); }
  int reports = 0;

  void SendQuestExec(eScene, int, const std::string&) override { ++reports; }
  void SendSubQuestExec(int, const std::string&) override { ++reports; }
};

void BM_QuestExec(benchmark::State& state) {
  TableQuests quests(static_cast<int>(state.range(0)));
  for (auto _ : state) QuestExec::Report("4", true, "shop_1", quests);
  state.counters["reports"] =
      benchmark::Counter(static_cast<double>(quests.reports), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_QuestExec)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
