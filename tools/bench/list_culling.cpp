// The my-info list culling: one pass over the open list of 100, 300 and 900 rows, scrolled so that
// all but the rows near the window change state, and the per-frame check when the list has not
// moved by a whole unit. Targets: 900 rows under 100 us, the idle check under 1 us and allocating
// nothing.
#define TW_BENCH_COUNT_ALLOCATIONS
#include <cstdio>
#include <string>

#include "BenchSupport.h"
#include "inventory/myinfo/cMyRoomPanel.h"
#include "inventory/tabs/cMyChildOptimize.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/UIScrollView.h"

namespace {

constexpr int kSizes[] = {100, 300, 900};
constexpr int kIdleChecks = 10000;

struct List {
  engine::GameObject* grid;
  engine::UIPanel* clip;
  cMyChildOptimize* culling;
};

// The my-info controller with the equipment tab open and its list of `n` rows 80 apart.
List Setup(int n) {
  engine::Runtime::Reset();
  engine::GameObject* manager = engine::GameObject::Create(cMyRoomPanel::kObjectName);
  auto* panel = manager->AddComponent<cMyRoomPanel>();
  engine::GameObject* list = engine::GameObject::Create("EquipPanel");
  auto* clip = list->AddComponent<engine::UIPanel>();
  clip->SetClipRegion({0, 0}, {600, 480});
  engine::GameObject* grid = engine::GameObject::Create("UIGrid", list);
  for (int i = 0; i < n; ++i)
    engine::GameObject::Create("row" + std::to_string(i), grid)
        ->transform.SetLocalPosition({0, -80.0f * i, 0});
  panel->EquipPanel = list;
  panel->OEquip = engine::GameObject::Create("EquipSelect");
  auto* culling = engine::GameObject::Create("Panel_List")->AddComponent<cMyChildOptimize>();
  return {grid, clip, culling};
}

void ShowAll(engine::GameObject& grid) {
  for (engine::GameObject* row : grid.children()) row->SetActive(true);
}

}  // namespace

int main() {
  engine::Log::SetConsoleEnabled(false);
  engine::RegisterBuiltinComponents();
  std::printf("my-info list culling: one pass over n rows, all but the window's rows hidden\n");
  std::printf("%10s %14s %10s %14s\n", "n", "time (us)", "ratio", "ns per row");
  double prev = 0;
  for (int n : kSizes) {
    List l = Setup(n);
    const double us = bench::Measure(
        20, [&] { ShowAll(*l.grid); }, [&] { l.culling->Optimize(*l.grid); });
    if (prev > 0)
      std::printf("%10d %14.2f %10.2f %14.1f\n", n, us, us / prev, us * 1000 / n);
    else
      std::printf("%10d %14.2f %10s %14.1f\n", n, us, "-", us * 1000 / n);
    prev = us;
  }

  std::printf("\nper-frame check, the list not moved by a whole unit (%d checks)\n", kIdleChecks);
  std::printf("%10s %14s %14s\n", "n", "us per check", "allocations");
  for (int n : kSizes) {
    List l = Setup(n);
    l.clip->clipOffset.y = -120.4f;
    l.culling->Update();  // culls once at the new position
    long long allocations = 0;
    const double us = bench::Measure(5, nullptr, [&] {
      const long long before = bench::gAllocations;
      for (int i = 0; i < kIdleChecks; ++i) {
        l.clip->clipOffset.y = i % 2 ? -120.4f : -120.9f;
        l.culling->Update();
      }
      allocations = bench::gAllocations - before;
    });
    std::printf("%10d %14.4f %14lld\n", n, us / kIdleChecks, allocations);
  }
  return 0;
}
