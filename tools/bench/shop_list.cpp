// The shop's product list: (a) the row window's frame over a list of 50, 500 and 5,000 blocks,
// scrolled so that the blocks far from the window change state and then left still; (b) one build
// of the same lists from the template. Targets: the window's frame allocates nothing and stays
// linear, under 0.1 us per block; a build of 500 blocks under 20 ms.

// Counting replacements of the global allocation functions; g++ cannot see that malloc and free
// pair up across them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#define TW_BENCH_COUNT_ALLOCATIONS
#include <cstdio>
#include <string>

#include "BenchSupport.h"
#include "main/ClientRoot.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/UIScrollView.h"
#include "shop/list/ShopChildOptimize.h"
#include "shop/scene/CMyShopManager.h"

namespace {

constexpr int kSizes[] = {50, 500, 5000};
constexpr int kFrames = 200;

struct List {
  engine::GameObject* grid;
  engine::UIPanel* clip;
  ShopChildOptimize* window;
};

// A clipping panel with a grid of `n` blocks 120 apart under it.
List Window(int n) {
  engine::Runtime::Reset();
  engine::GameObject* view = engine::GameObject::Create("UIPanel (Clipped View)");
  auto* clip = view->AddComponent<engine::UIPanel>();
  clip->SetClipRegion({0, 0}, {600, 480});
  engine::GameObject* grid = engine::GameObject::Create("UIGrid", view);
  auto* window = grid->AddComponent<ShopChildOptimize>();
  for (int i = 0; i < n; ++i)
    engine::GameObject::Create("b" + std::to_string(i), grid)
        ->transform.SetLocalPosition({0, -120.0f * i, 0});
  return {grid, clip, window};
}

// The shop's controller over an empty grid, with `n` products of every category.
CMyShopManager* Shop(int n) {
  engine::Runtime::Reset();
  engine::GameObject* view = engine::GameObject::Create("UIPanel (Clipped View)");
  view->AddComponent<engine::UIPanel>();
  view->AddComponent<engine::UIScrollView>();
  engine::GameObject* grid = engine::GameObject::Create("UIGrid", view);
  auto* shop = engine::GameObject::Create(CMyShopManager::kObjectName)->AddComponent<CMyShopManager>();
  shop->m_ItemListPenal = grid;
  shop->mPanel = view;
  for (int i = 0; i < n; ++i) {
    MyShopListInfo row;
    row.ProdId = "p_" + std::to_string(i);
    row.ProdName = "Product " + std::to_string(i);
    row.Currency = i % 2 ? "1" : "0";
    row.Price = "100";
    row.Desc = "";
    row.m_ReqLev = std::to_string(i % 30);
    row.m_ItemGrade = std::to_string(i % 4);
    row.m_Parts = std::to_string(i % 9);
    shop->LShopInfo.push_back(row);
  }
  return shop;
}

}  // namespace

int main() {
  engine::Log::SetConsoleEnabled(false);
  InstallClient(2);
  std::printf("(a) the row window's frame over n blocks (best of 5 runs of %d frames)\n", kFrames);
  std::printf("%10s %14s %10s %14s %14s\n", "n", "us per frame", "ratio", "ns per block", "allocations");
  double prev = 0;
  for (int n : kSizes) {
    List l = Window(n);
    long long allocations = 0;
    const double us = bench::Measure(5, nullptr, [&] {
      const long long before = bench::gAllocations;
      for (int f = 0; f < kFrames; ++f) {
        // Every other frame the list has scrolled a screen: the blocks near either window switch.
        l.clip->clipOffset.y = (f / 2) % 2 ? -600.0f : 0.0f;
        l.window->Update();
      }
      allocations = bench::gAllocations - before;
    });
    const double frame = us / kFrames;
    if (prev > 0)
      std::printf("%10d %14.3f %10.2f %14.2f %14lld\n", n, frame, frame / prev, frame * 1000 / n,
                  allocations);
    else
      std::printf("%10d %14.3f %10s %14.2f %14lld\n", n, frame, "-", frame * 1000 / n, allocations);
    prev = frame;
  }

  std::printf("\n(b) one build of n blocks from the template (best of 3)\n");
  std::printf("%10s %14s %10s %14s\n", "n", "time (ms)", "ratio", "us per block");
  prev = 0;
  for (int n : kSizes) {
    CMyShopManager* shop = nullptr;
    const double us = bench::Measure(
        3, [&] { shop = Shop(n); }, [&] { shop->ResourceLoading(); });
    bench::PrintScalingRow(n, us, prev);
  }
  return 0;
}
