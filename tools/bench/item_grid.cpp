// Rebuilding the my-info item grid from an owned-item answer of 100, 300 and 900 records: the
// old blocks go, every record gets a filled block with its data and click handler, then the free
// slots and the extension offer, and one frame lays the name-sorted grid out. Target: linear
// (ratio near 3 per step), 300 records under 5 ms. The allocations of one rebuild are counted
// too: they do not vary with the machine's load. "steady" is a rebuild among many in a row.
#define TW_BENCH_COUNT_ALLOCATIONS
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "BenchSupport.h"
#include "OwnedItems.h"
#include "character/basic/CharacterInfoEx.h"
#include "character/lists/MyItemdataSetting.h"
#include "core/state/SharedObject2.h"
#include "inventory/grid/ItemGrid.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/UILayout.h"

namespace {

constexpr int kSizes[] = {100, 300, 900};

engine::GameObject* Setup(int n) {
  engine::Runtime::Reset();
  engine::GameObject* manager = engine::GameObject::Create("SceneManager");
  auto* setting = manager->AddComponent<MyItemdataSetting>();
  for (int i = 0; i < n; ++i) setting->m_MyItemList.push_back(bench::OwnedItem(i));
  manager->AddComponent<CharacterInfoEx>()->lvl = "12";
  engine::GameObject* grid = engine::GameObject::Create("UIGrid");
  grid->AddComponent<engine::UIGrid>()->sorting = engine::UIWidgetContainer::Sorting::Alphabetic;
  engine::Runtime::Get().Step();
  return grid;
}

// One rebuild of a grid holding n owned items: CreateItemPenal and the frame after it.
std::function<void()> Rebuilder(int n) {
  engine::GameObject* grid = Setup(n);
  const CurSlotInfo slots{.m_Occupied = std::to_string(n), .m_Capacity = std::to_string(n + 20)};
  const NextSlotData next{.m_SlotLev = "2", .m_Currency = "0", .m_Price = "500", .m_Desc = "More"};
  return [=] {
    itemgrid::CreateItemPenal(grid, slots, next);
    engine::Runtime::Get().Step();
  };
}

double Micros(bench::Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// A screen rebuilt again and again: the mean of rebuilds 21 to 60 in a row. The allocator's free
// lists are well mixed by then.
double Steady(const std::function<void()>& rebuild) {
  for (int i = 0; i < 20; ++i) rebuild();
  const auto t0 = bench::Clock::now();
  for (int i = 0; i < 40; ++i) rebuild();
  return Micros(bench::Clock::now() - t0) / 40;
}

}  // namespace

int main(int argc, char** argv) {
  engine::Log::SetConsoleEnabled(false);
  engine::RegisterBuiltinComponents();
  // "bench_item_grid N R": R rebuilds of N records in a row, each one's time on a line (thread
  // CPU, microseconds): for a profiler, and to see a screen rebuilt again and again.
  if (argc == 3) {
    const auto rebuild = Rebuilder(std::atoi(argv[1]));
    for (int i = std::atoi(argv[2]); i > 0; --i) {
      const auto t0 = bench::Clock::now();
      rebuild();
      std::printf("%.0f\n", Micros(bench::Clock::now() - t0));
    }
    return 0;
  }
  std::printf("my-info grid rebuild from n owned items (+20 free slots, 1 offer)\n");
  std::printf("%10s %14s %10s %14s %18s %14s\n", "n", "time (us)", "ratio", "us per block",
              "allocs per block", "steady (us)");
  double prev = 0;
  for (int n : kSizes) {
    const auto rebuild = Rebuilder(n);
    const bench::Rebuilt r = bench::MeasureRebuild(rebuild);
    const double steady = Steady(rebuild);
    const double us = r.us;
    const double allocs = static_cast<double>(r.allocs) / (n + 20);
    char ratio[16] = "-";
    if (prev > 0) std::snprintf(ratio, sizeof ratio, "%.2f", us / prev);
    std::printf("%10d %14.1f %10s %14.2f %18.1f %14.1f\n", n, us, ratio, us / (n + 20), allocs, steady);
    prev = us;
  }
  return 0;
}
