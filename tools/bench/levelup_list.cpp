// The level-up shop's list, rebuilt per answer: one ShowLevUpShop over 10, 100 and 1,000 products
// from the panel template. Targets: linear, 100 products under 5 ms.
#include <cstdio>
#include <string>

#include "BenchSupport.h"
#include "main/ClientRoot.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/UILayout.h"
#include "shop/levelup/LevUpShopDataInfo.h"
#include "shop/levelup/ShowLevupShop.h"

namespace {

constexpr int kSizes[] = {10, 100, 1000};

// The overlay with an empty list grid, and `n` products on offer.
ShowLevupShop* Overlay(int n) {
  engine::Runtime::Reset();
  engine::GameObject* grid = engine::GameObject::Create(ShowLevupShop::kOverlay);
  // Each part becomes the child of the one before, so after the loop grid points at the innermost
  // object, "UIGrid", which then gets the layout component.
  for (const char* part : {"Camera", "Anchor - Center", "Window Root", "UIPanel (Clipped View)", "UIGrid"})
    grid = engine::GameObject::Create(part, grid);
  grid->AddComponent<engine::UIGrid>();
  auto* screen = engine::GameObject::Create("SceneManager")->AddComponent<ShowLevupShop>();
  auto& rows = LevUpShopDataInfo::LevUpShopItemList;
  // The product list is shared state outside the scene objects. Without this clear, repeated calls
  // would pile up rows and a run would measure more than n products.
  rows.clear();
  for (int i = 0; i < n; ++i) {
    LevUpShopItemData row;
    row.m_ProdID = "p_" + std::to_string(i);
    row.m_ProdName = "Product " + std::to_string(i);
    // The varied fields cycle with i: product 35 gets currency "1", required level "5" and grade
    // "3". Prices and the sale stay the same for every row.
    row.m_Currency = i % 2 ? "1" : "0";
    row.m_Price = "12000";
    row.m_ReqLev = std::to_string(i % 30);
    row.m_ItemGrade = std::to_string(i % 4);
    row.m_SalePrice = "8400";
    row.m_SalePer = "30";
    rows.push_back(row);
  }
  return screen;
}

}  // namespace

int main() {
  engine::Log::SetConsoleEnabled(false);
  InstallClient(2);
  std::printf("ShowLevUpShop over n products (best of 5)\n");
  std::printf("%10s %14s %10s %14s\n", "n", "time (ms)", "ratio", "us per product");
  double prev = 0;
  for (int n : kSizes) {
    // Set by the setup function and read by the measured one. Each Overlay call resets the
    // runtime, so a pointer from an earlier call must not be used again.
    ShowLevupShop* screen = nullptr;
    const double us = bench::Measure(
        5, [&] { screen = Overlay(n); }, [&] { screen->ShowLevUpShop(); });
    bench::PrintScalingRow(n, us, prev);
  }
  return 0;
}
