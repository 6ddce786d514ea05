// The super-raid list: answers of n raids (n = 10, 100, 1,000) queued and built to the end, one
// entry per frame, the old entries removed first; then a frame of 1,000 entries ticking without
// a second boundary. Targets: linear in n, one entry built per frame, and the tick frame
// allocates nothing.

// Counting replacements of the global allocation functions; g++ cannot see that malloc and free
// pair up across them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#define TW_BENCH_COUNT_ALLOCATIONS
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
#include "progress/raid/ClickRaidFishListBtn.h"
#include "progress/raid/RaidData.h"

namespace {

using nlohmann::json;

constexpr int kSizes[] = {10, 100, 1000};

std::string ListAnswer(int n) {
  json raids = json::array();
  for (int i = 0; i < n; ++i) {
    raids.push_back({{"super_raid_seq", std::to_string(9000 + i)},
                     {"owner_id", "Mika"},
                     {"fish_id", std::to_string(1001 + i % 9)},
                     {"max_hp", "5000"},
                     {"remain_hp", i % 3 ? "3200" : "0"},
                     {"height", "88.5"},
                     {"weight", "7.5"},
                     {"grade", std::to_string(1 + i % 5)},
                     {"rarity", "2"},
                     {"factor", "1.0"},
                     {"remain_sec", std::to_string(600 + i)},
                     {"enable_reward_yn", "N"},
                     {"region_id", "1"},
                     {"stage_id", "1"},
                     {"time_limit", "8"},
                     {"max_sec", "7200"},
                     {"fish_class", "4"}});
  }
  return json{{"category", "Fnd"}, {"res_id", "super_raid_list_ok"}, {"super_raid_list", raids}}.dump();
}

engine::GameObject* Grid() {
  return engine::GameObject::Find("UI")->Child(
      "Camera/Anchor/Window Root_Request/UIPanel (Clipped View)/UIGrid");
}

}  // namespace

int main() {
  engine::Log::SetConsoleEnabled(false);
  if (!bench::OpenClientScene("Scene_main")) {
    std::printf("the main menu did not open\n");
    return 1;
  }
  engine::GameObject* button =
      engine::GameObject::Find("UI")->Child("Camera/Anchor/Panel_mainbutton/ButtonSuperRaid");
  button->SetActive(true);
  auto* raids = button->GetComponent<ClickRaidFishListBtn>();
  engine::Runtime& rt = engine::Runtime::Get();
  SharedObject2& so = *SharedObject2::GetInstance();

  std::printf("Super-raid list: an answer of n raids built to the end, one entry a frame (best of 5)\n");
  std::printf("%10s %14s %10s %14s %10s\n", "n", "time (ms)", "ratio", "us per raid", "frames");
  double prev = 0;
  int frames = 0;
  for (int n : kSizes) {
    const std::string text = ListAnswer(n);
    bool ok = true;
    const bench::Rebuilt r = bench::MeasureRebuild([&] {
      raids->SetRaidListInMenu();
      ok = ok && bench::HandleAnswer("super_raid_list_ok", text);
      frames = 0;
      while (!raids->m_RaidList.empty() || raids->m_RaidListCreate) {
        rt.Step(0);
        ++frames;
      }
      so.m_SendPacketList.clear();
    });
    if (!ok || Grid()->childCount() != n) {
      std::printf("the list was not built\n");
      return 1;
    }
    bench::PrintScalingRow(n, r.us, prev, n, frames);
  }

  // 1,000 entries on screen; each of their per-frame steps gathers time short of a second.
  rt.Step(0.001f);
  std::vector<RaidData*> entries = Grid()->GetComponentsInChildren<RaidData>(true);
  constexpr int kFrames = 100;
  const long long before = bench::gAllocations;
  const double us = bench::Measure(1, nullptr, [&] {
    for (int f = 0; f < kFrames; ++f)
      for (RaidData* e : entries) e->Update();
  });
  std::printf("A frame of %zu entries ticking short of a second: %.3f us, %.2f allocations per frame\n",
              entries.size(), us / kFrames, static_cast<double>(bench::gAllocations - before) / kFrames);
  return 0;
}
