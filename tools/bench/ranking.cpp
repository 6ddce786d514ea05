// The ranking answers rebuilt: in the ranking scene a term ranking of n rows, a prize list of n
// prizes and the previous week's standings of n rows; in the event aquarium its ranking of n rows
// and its prize list of n prizes (n = 50, 500, 5,000), each handled from its text, the old rows
// removed first. Targets: linear in n, 50 rows under 2 ms.

// Counting replacements of the global allocation functions; g++ cannot see that malloc and free
// pair up across them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#define TW_BENCH_COUNT_ALLOCATIONS
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "BenchSupport.h"
#include "ClientSceneBench.h"
#include "core/language/LocalHelper.h"
#include "core/resources/ResourceMgrEx.h"
#include "core/resources/ResourcePathConverter.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "main/ClientRoot.h"
#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "net/dispatch/PacketReply.h"
#include "platform/AnswerDocument.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Scenes.h"

namespace {

using nlohmann::json;

constexpr int kSizes[] = {50, 500, 5000};
constexpr const char* kFlags[] = {"X", "K", "F", ""};
constexpr const char* kTypes[] = {"cash", "gold", "item", "supply", "coupon"};
constexpr const char* kIds[] = {"", "", "A0999_0_rod_1", "B1000_1_Fishinggut_1", "coupon_gold"};

std::string StandingsAnswer(const char* resId, int n) {
  json rows = json::array();
  for (int i = 0; i < n; ++i) {
    rows.push_back({{"rank", std::to_string(i + 1)},
                    {"char_id", "player" + std::to_string(i)},
                    {"char_lvl", std::to_string(1 + i % 60)},
                    {"rank_point", std::to_string(1000000 - i * 7)},
                    {"friend_flag", kFlags[i % 4]}});
  }
  return json{{"category", "Fnd"},
              {"res_id", resId},
              {"ranking", rows},
              {"my_rank", {{"rank", "12"}, {"rank_point", "5400"}}}}
      .dump();
}

std::string TermAnswer(int n) { return StandingsAnswer("ranking_curr_ok", n); }
std::string PrevAnswer(int n) { return StandingsAnswer("ranking_prev_ok", n); }

// n prizes in bands of five.
std::string PrizeAnswer(int n) {
  json bands = json::array();
  for (int i = 0; i < n; i += 5) {
    json rewards = json::array();
    for (int t = 0; t < 5 && i + t < n; ++t)
      rewards.push_back({{"reward_type", kTypes[t]},
                         {"reward_id", kIds[t]},
                         {"reward_qty", std::to_string(100 + i)},
                         {"reward_grade", std::to_string(t % 4)}});
    bands.push_back(
        {{"rank", i < 15 ? std::to_string(i / 5 + 1) : std::to_string(i) + "\\n" + std::to_string(i + 4)},
         {"reward", rewards}});
  }
  return json{{"category", "Fnd"}, {"res_id", "ranking_curr_prize_ok"}, {"prize_list", bands}}.dump();
}

bool Table(const char* title, const char* resId, std::string (*answerOf)(int), eScene asked) {
  std::printf("%s: one answer of n rows handled, the old rows removed (best of 5)\n", title);
  std::printf("%10s %14s %10s %14s %14s\n", "n", "time (ms)", "ratio", "us per row", "allocs per row");
  double prev = 0;
  for (int n : kSizes) {
    const std::string text = answerOf(n);
    bool ok = true;
    const bench::Rebuilt r = bench::MeasureRebuild([&] {
      ok = ok && bench::HandleAnswer(resId, text, asked);
      SharedObject2::GetInstance()->m_SendPacketList.clear();
    });
    if (!ok) {
      std::printf("the answer was not handled\n");
      return false;
    }
    engine::Runtime::Get().Step();
    const double ms = r.us / 1000;
    char ratio[16] = "-";
    if (prev > 0) std::snprintf(ratio, sizeof ratio, "%.2f", ms / prev);
    std::printf("%10d %14.3f %10s %14.2f %14.1f\n", n, ms, ratio, r.us / n,
                static_cast<double>(r.allocs) / n);
    prev = ms;
  }
  return true;
}

}  // namespace

int main() {
  engine::Log::SetConsoleEnabled(false);
  constexpr eScene kScene = eScene::SCENE_RANKING_INFO;
  constexpr eScene kEvent = eScene::SCENE_EVENT_AQUA_RANKING;
  if (!bench::OpenClientScene("Scene_Ranking")) {
    std::printf("the ranking scene did not open\n");
    return 1;
  }
  if (!Table("Term ranking", "ranking_curr_ok", TermAnswer, kScene)) return 1;
  if (!Table("Prize list", "ranking_curr_prize_ok", PrizeAnswer, kScene)) return 1;
  if (!Table("Previous week", "ranking_prev_ok", PrevAnswer, kScene)) return 1;
  SharedObject2::GetInstance()->IsMissionAqua = true;
  if (!bench::LoadScene("Scene_Aquarium")) {
    std::printf("the event aquarium did not open\n");
    return 1;
  }
  if (!Table("Event ranking", "ranking_curr_ok", TermAnswer, kEvent)) return 1;
  if (!Table("Event prize list", "ranking_curr_prize_ok", PrizeAnswer, kEvent)) return 1;
  return 0;
}
