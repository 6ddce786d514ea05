// The lucky machine's answers, read per answer: a pool's prize list of n entries read into its
// records (each name looked up in the server texts) and sorted, and a draw's won prizes of n
// entries read by kind and turned into the ball machine's ball types, for n = 10, 100 and 1,000,
// the answer's tree already built. Targets: linear in n, n = 10 under 0.5 ms.
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "core/language/LocalHelper.h"
#include "core/resources/ResourceMgrEx.h"
#include "core/resources/ResourcePathConverter.h"
#include "main/ClientRoot.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "shop/luck/LuckAnswers.h"
#include "shop/luck/LuckBallHelper.h"
#include "shop/luck/LuckItemInfoData.h"

namespace {

using nlohmann::json;

// Each size is ten times the one before, so a cost linear in n grows about tenfold from one row of
// a table to the next.
constexpr int kSizes[] = {10, 100, 1000};
// PrizeList picks from these with i % 4, so the modulus and the number of entries have to change
// together; with fewer than four ids the index would run past the end.
constexpr const char* kItems[] = {"hair_001", "hair_002", "top_102", "pants_002"};

// Numbers travel as strings here, like the rest of the answer's members. The varying members cycle
// with periods 4, 3 and 60, so entry i + 60 equals entry i: at n = 100, entries 60 to 99 repeat 0
// to 39, and the sort has to deal with complete ties. Entry 61, for example, is hair_002 with
// parts "6", level "1" and grade "1".
json PrizeList(int n) {
  json list = json::array();
  for (int i = 0; i < n; ++i) {
    const std::string id = kItems[i % 4];
    list.push_back({{"max_dur", "-1"},
                    {"parts", std::to_string(5 + i % 3)},
                    {"req_lvl", std::to_string(i % 60)},
                    {"item_grade", std::to_string(i % 4)},
                    {"bind_type", "0"},
                    {"item_id", id},
                    {"gender", "0"},
                    {"grow_or_ench", "E"},
                    {"max_growth", "0"},
                    {"k_name", "prod_" + id}});
  }
  return list;
}

// Items, supplies and gold in turn, each with the members a draw answer carries.
json WonList(int n) {
  json list = json::array();
  for (int i = 0; i < n; ++i) {
    const std::string grade = std::to_string(i % 4);
    // The remainder decides which members an entry has. With n = 10, entries 0, 3, 6 and 9 are
    // items, 1, 4 and 7 supplies, and 2, 5 and 8 gold.
    if (i % 3 == 0) {
      list.push_back({{"prize", "item"},
                      {"win_lose", "W"},
                      {"item_info",
                       {{"can_equip_yn", "Y"},
                        {"tension_recovery", "0"},
                        {"reel_speed", "0"},
                        {"time_enhance", "0"},
                        {"desc", ""},
                        {"max_dur", "100"},
                        {"repair_cost", "10"},
                        {"curr_equiped_yn", "N"},
                        {"critical", "0"},
                        {"parts", "7"},
                        {"req_lvl", "7"},
                        {"issue_seq", std::to_string(9000 + i)},
                        {"item_grade", grade},
                        {"enchant_lvl", "0"},
                        {"bind_type", "0"},
                        {"sell_cost", "10"},
                        {"attack", "0"},
                        {"exp_inc", "0"},
                        {"item_id", "pants_002"},
                        {"gender", "0"},
                        {"bind", "N"},
                        {"gold_inc", "0"},
                        {"growth", "0"},
                        {"synth_lvl", "0"}}}});
    } else if (i % 3 == 1) {
      // A supply nests its details under supply_info rather than item_info, and carries gain_qty
      // and qty where an item has issue_seq and durability.
      list.push_back({{"prize", "supply"},
                      {"win_lose", "W"},
                      {"supply_info",
                       {{"item_id", "B0002_2_bait_1"},
                        {"gain_qty", "20"},
                        {"can_equip_yn", "Y"},
                        {"tension_recovery", "0"},
                        {"reel_speed", "0"},
                        {"time_enhance", "0"},
                        {"curr_equiped_yn", "N"},
                        {"critical", "0"},
                        {"parts", "2"},
                        {"qty", "40"},
                        {"req_lvl", "1"},
                        {"item_grade", grade},
                        {"attack", "0"},
                        {"exp_inc", "0"},
                        {"gold_inc", "0"},
                        {"desc", ""}}}});
    } else {
      // Gold has no nested object and no grade, and it is the only kind marked "L", so the reader
      // also meets entries that lack the members of the other two.
      list.push_back({{"prize", "gold"}, {"win_lose", "L"}, {"lose_gold", "500"}});
    }
  }
  return list;
}

}  // namespace

int main() {
  engine::Log::SetConsoleEnabled(false);
  InstallClient(10);
  // The cast relies on the RESOURCE_IDX values running from 0 to kResourceIdxCount - 1 without
  // gaps. The bundles are registered before the language is set up and before a prize name is
  // looked up.
  for (int i = 0; i < kResourceIdxCount; ++i) {
    const auto idx = static_cast<RESOURCE_IDX>(i);
    ResourceMgrEx::Instance().AddResourceBundle(idx, ResourcePathConverter::GetBasePath(idx));
  }
  LocalHelper::Init(LOCAL_LANGUAGE::EN);
  // Both tables work on this one component, so the draw table starts with the prize list that the
  // last pool run left in it.
  auto* data = engine::GameObject::Create("LuckData")->AddComponent<LuckItemInfoData>();

  std::printf("a pool answer: n prizes read and sorted (best of 5)\n");
  std::printf("%10s %14s %10s %14s\n", "n", "time (ms)", "ratio", "us per prize");
  double prev = 0;
  for (int n : kSizes) {
    const json list = PrizeList(n);
    // The tree is built before this call and stays out of the time. With no setup step, each of
    // the five runs reads into the list that the previous run filled and sorted.
    const double us = bench::Measure(5, nullptr, [&] {
      luckanswers::ReadPrizeList(list, data->m_LuckItemList);
      data->SortLuckItem();
    });
    bench::PrintScalingRow(n, us, prev);
    // The test is for inequality, so it reports skipped prizes and also a list that grew over the
    // runs: appending instead of replacing would leave 50 prizes at n = 10.
    if (static_cast<int>(data->m_LuckItemList.size()) != n)
      std::printf("  only %zu prizes read\n", data->m_LuckItemList.size());
  }

  std::printf("a draw answer: n won prizes read and turned into ball types (best of 5)\n");
  std::printf("%10s %14s %10s %14s\n", "n", "time (ms)", "ratio", "us per prize");
  // Starting again from zero keeps the first row of this table from being compared with the 1,000
  // row of the pool table.
  prev = 0;
  for (int n : kSizes) {
    const json list = WonList(n);
    // Declared outside the timed lambda so that the count from the last run is still there for the
    // check below.
    size_t balls = 0;
    const double us = bench::Measure(5, nullptr, [&] {
      luckanswers::ReadWonPrizes(list, *data);
      const auto types = LuckBallHelper::GetBallTypesMatchingItem(*data);
      // A null result counts as no balls, so it shows up as a mismatch below instead of being
      // dereferenced.
      balls = types ? types->size() : 0;
    });
    bench::PrintScalingRow(n, us, prev);
    // One ball type is expected for each won prize, gold entries included.
    if (static_cast<int>(balls) != n) std::printf("  only %zu balls\n", balls);
  }
  return 0;
}
