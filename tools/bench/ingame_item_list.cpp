// Rebuilding the fishing scene's owned-item list from an owned-item answer of 100, 300 and 900
// records, a third of them of the category on show and not worn: the old rows go, each listed
// record gets a filled row with its tap data and icon, and one frame lays the list out.
// Target: linear (ratio near 3 per step), 300 records under 2 ms. The allocations of one rebuild
// are counted too: they do not vary with the machine's load.
#define TW_BENCH_COUNT_ALLOCATIONS
#include <cstdio>
#include <string>

#include "BenchSupport.h"
#include "OwnedItems.h"
#include "character/ingame/InvenList.h"
#include "character/lists/MyItemdataSetting.h"
#include "core/state/SharedObject2.h"
#include "inventory/InstallInventory.h"
#include "inventory/ingame/SelectInventoryItem.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/UILayout.h"

namespace {

constexpr int kSizes[] = {100, 300, 900};

// A third of the records are rods, the category on show.
MyItemData Record(int i) {
  MyItemData d = bench::OwnedItem(i);
  d.m_Parts = i % 3 ? "4" : "0";
  return d;
}

SelectInventoryItem* Setup(int n) {
  engine::Runtime::Reset();
  SharedObject2& so = *SharedObject2::GetInstance();
  so.equipList.resize(2);
  so.equipList[1].Item_Category = "0";
  so.equipList[1].Item_Icon = "rod_icon";
  so.HashTableEquip.clear();
  engine::GameObject* manager = engine::GameObject::Create("SceneManager");
  auto* setting = manager->AddComponent<MyItemdataSetting>();
  for (int i = 0; i < n; ++i) {
    setting->m_MyItemList.push_back(Record(i));
    so.HashTableEquip[setting->m_MyItemList.back().m_ItemID] = "1";
  }
  so.SelectItemCtg = "0";
  engine::GameObject* popup = engine::GameObject::Create("Popup");
  engine::GameObject::Create("InvenList")->AddComponent<InvenList>()->Popup = popup;
  engine::GameObject* grid = engine::GameObject::Create("UIGrid");
  grid->AddComponent<engine::UIGrid>();
  auto* panel = engine::GameObject::Create("PanelRod")->AddComponent<SelectInventoryItem>();
  panel->Popup = popup;
  panel->Grid = grid;
  engine::Runtime::Get().Step();
  return panel;
}

bench::Rebuilt Rebuild(int n) {
  SelectInventoryItem* panel = Setup(n);
  return bench::MeasureRebuild([&] {
    panel->CreateIngameItemPenal();
    engine::Runtime::Get().Step();
  });
}

}  // namespace

int main() {
  engine::Log::SetConsoleEnabled(false);
  engine::RegisterBuiltinComponents();
  InstallInventory();
  std::printf("fishing-scene owned-item list rebuild from n owned items, a third listed\n");
  std::printf("%10s %10s %14s %10s %14s %16s\n", "n", "rows", "time (us)", "ratio", "us per row",
              "allocs per row");
  double prev = 0;
  for (int n : kSizes) {
    const bench::Rebuilt r = Rebuild(n);
    const double us = r.us;
    int rows = 0;
    for (int i = 0; i < n; ++i) {
      const MyItemData d = Record(i);
      rows += d.m_Parts == "0" && d.m_CurEquiped == "N";
    }
    const double allocs = static_cast<double>(r.allocs) / rows;
    if (prev > 0)
      std::printf("%10d %10d %14.1f %10.2f %14.2f %16.1f\n", n, rows, us, us / prev, us / rows, allocs);
    else
      std::printf("%10d %10d %14.1f %10s %14.2f %16.1f\n", n, rows, us, "-", us / rows, allocs);
    prev = us;
  }
  return 0;
}
