// Rebuilding the my-info item grid from an owned-item answer of 100, 300 and 900 records: the
// old blocks go, every record gets a filled block with its data and click handler, then the free
// slots and the extension offer, and one frame lays the name-sorted grid out. Target: linear
// (ratio near 3 per step), 300 records under 5 ms. The allocations of one rebuild are counted
// too: they do not vary with the machine's load.
#define TW_BENCH_COUNT_ALLOCATIONS
#include <cstdio>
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

// Thread CPU time: a shared machine stretches wall time.
bench::Rebuilt Rebuild(int n) {
  engine::GameObject* grid = Setup(n);
  const CurSlotInfo slots{.m_Occupied = std::to_string(n), .m_Capacity = std::to_string(n + 20)};
  const NextSlotData next{.m_SlotLev = "2", .m_Currency = "0", .m_Price = "500", .m_Desc = "More"};
  return bench::MeasureRebuild([&] {
    itemgrid::CreateItemPenal(grid, slots, next);
    engine::Runtime::Get().Step();
  });
}

}  // namespace

int main() {
  engine::Log::SetConsoleEnabled(false);
  engine::RegisterBuiltinComponents();
  std::printf("my-info grid rebuild from n owned items (+20 free slots, 1 offer)\n");
  std::printf("%10s %14s %10s %14s %18s\n", "n", "time (us)", "ratio", "us per block", "allocs per block");
  double prev = 0;
  for (int n : kSizes) {
    const bench::Rebuilt r = Rebuild(n);
    const double us = r.us;
    const double allocs = static_cast<double>(r.allocs) / (n + 20);
    if (prev > 0)
      std::printf("%10d %14.1f %10.2f %14.2f %18.1f\n", n, us, us / prev, us / (n + 20), allocs);
    else
      std::printf("%10d %14.1f %10s %14.2f %18.1f\n", n, us, "-", us / (n + 20), allocs);
    prev = us;
  }
  return 0;
}
