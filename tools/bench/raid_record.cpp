// The raid record window: answers with n rank and n reward entries (n = 10, 100, 1,000) built to
// the end, one rank row and one reward row a pass; the reward order over 100, 1,000 and 10,000
// rewards; and an idle frame of the open window. Targets: linear passes, n log n for the order,
// and the idle frame allocates nothing.

// Counting replacements of the global allocation functions; g++ cannot see that malloc and free
// pair up across them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#define TW_BENCH_COUNT_ALLOCATIONS
#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "ClientSceneBench.h"
#include "core/state/SharedObject2.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "progress/raid/RaidRewardOrder.h"
#include "progress/raid/SuperRaidRecordList.h"

namespace {

using nlohmann::json;

constexpr int kSizes[] = {10, 100, 1000};
// For n log n the ratio should be about 15 from 100 to 1,000 (10 x 3/2) and about 13.3 from 1,000
// to 10,000 (10 x 4/3).
constexpr int kSortSizes[] = {100, 1000, 10000};
constexpr const char* kItems[] = {"bait_004", "B3010_2_Bait_1", "A1000_0_rod_1", "float_001"};

// The fields cycle with different periods (4, 11 and 50), so the input is not already in order.
// Entry 8, for example, is a supply with parts 8, level 56 % 50 = 6 and grade 0. The whole pattern
// repeats after 1,100 entries, so the 10,000 case also holds exact duplicates.
json Rewards(int n) {
  json rewards = json::array();
  for (int i = 0; i < n; ++i) {
    rewards.push_back({{"reward_type", i % 4 ? "item" : "supply"},
                       {"reward_id", kItems[i % 4]},
                       {"reward_qty", "1"},
                       {"parts", std::to_string(i % 11)},
                       {"req_lvl", std::to_string((i * 7) % 50)},
                       {"item_grade", std::to_string(i % 4)}});
  }
  return rewards;
}

// Ranks count up from 1 while the damage falls from 100000, so the rows arrive in rank order. The
// result is dumped to text, because the measured path starts from the answer's text.
std::string RecordAnswer(int n) {
  json rank = json::array();
  for (int i = 0; i < n; ++i) {
    rank.push_back({{"rank", std::to_string(i + 1)},
                    {"deal", std::to_string(100000 - i)},
                    {"deal_cnt", "3"},
                    {"char_id", "Angler" + std::to_string(i)},
                    {"char_lvl", "9"},
                    {"friend_flag", "N"}});
  }
  json info = {{"remain_sec", "600"}, {"max_sec", "7200"}, {"enable_reward_yn", "Y"},
               {"owner_id", "Mika"},  {"height", "88.5"},  {"fish_id", "1003"},
               {"grade", "4"}};
  return json{
      {"category", "Fnd"}, {"res_id", "super_raid_info_ok"},
      {"rank", rank},      {"reward_list", Rewards(n)},
      {"info", info},      {"chum", {{"casting_type", "2"}, {"chum_id", "bait_004"}, {"item_grade", "1"}}}}
      .dump();
}

}  // namespace

int main() {
  engine::Log::SetConsoleEnabled(false);
  if (!bench::OpenClientScene("Scene_main")) {
    std::printf("the main menu did not open\n");
    return 1;
  }
  SuperRaidRecordList* window = SuperRaidRecordList::Find();
  engine::Runtime& rt = engine::Runtime::Get();
  SharedObject2& so = *SharedObject2::GetInstance();
  // The answer built above has no hit point fields, so both values are set here before the first
  // one is handled.
  so.g_RaidMaxHP = "5000";
  so.g_RaidCurHP = "3200";

  std::printf("Raid record window: an answer of n ranks and n rewards built to the end (best of 5)\n");
  std::printf("%10s %14s %10s %14s %10s\n", "n", "time (ms)", "ratio", "us per entry", "passes");
  double prev = 0;
  int frames = 0;
  for (int n : kSizes) {
    const std::string text = RecordAnswer(n);
    bool ok = true;
    const bench::Rebuilt r = bench::MeasureRebuild([&] {
      // After a failure the short circuit skips the remaining repeats' answers, and the check
      // below ends the run.
      ok = ok && bench::HandleAnswer("super_raid_info_ok", text);
      frames = 0;
      // At least one frame runs before the lists are looked at. The loop then goes on until both
      // queues are empty and the create flag is down; a zero step lets no time pass for the
      // countdown.
      do {
        rt.Step(0);
        ++frames;
      } while (!window->m_SuperRaidInfoList.empty() || !window->m_SuperRaidRewardList.empty() ||
               window->m_CreateFlage);
      so.m_SendPacketList.clear();
    });
    // Exactly n rows also shows that the rows of the previous repeat and size are gone, not added
    // to.
    if (!ok || window->m_RankObjParent->childCount() != n) {
      std::printf("the window was not built\n");
      return 1;
    }
    // An answer holds n ranks and n rewards, so the time per entry is taken over 2 * n: 20 entries
    // for n = 10.
    bench::PrintScalingRow(n, r.us, prev, 2 * n, frames);
  }

  std::printf("\nReward order: n rewards sorted (best of 5)\n");
  std::printf("%10s %14s %10s %14s\n", "n", "time (ms)", "ratio", "us per reward");
  prev = 0;
  for (int n : kSortSizes) {
    const json list = Rewards(n);
    std::vector<SuperRaidRewardInfoData> base;
    // The json fields become strings here, outside the measurement, so the sort is timed on plain
    // structs.
    for (const json& e : list) {
      base.push_back(
          {e["reward_type"], e["reward_id"], e["reward_qty"], e["parts"], e["req_lvl"], e["item_grade"]});
    }
    std::vector<SuperRaidRewardInfoData> rewards;
    const double us = bench::Measure(
        5, [&] { rewards = base; },
        [&] {
          std::stable_sort(rewards.begin(), rewards.end(),
                           [](const auto& a, const auto& b) { return SortSuperRaidRewardList(a, b) < 0; });
        });
    bench::PrintScalingRow(n, us, prev);
  }

  // The window open with its countdown running, short of a second, and no pass due.
  rt.Step(0.001f);
  constexpr int kFrames = 100000;
  const long long before = bench::gAllocations;
  const double us = bench::Measure(1, nullptr, [&] {
    for (int f = 0; f < kFrames; ++f) {
      // Zeroed before each call, so the time gathered over 100,000 calls cannot add up to a full
      // second and bring on the once-a-second work.
      window->m_RemainTime = 0;
      window->Update();
    }
  });
  std::printf("\nAn idle frame of the open window: %.3f us, %.2f allocations per frame\n", us / kFrames,
              static_cast<double>(bench::gAllocations - before) / kFrames);
  return 0;
}
