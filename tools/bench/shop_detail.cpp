// The shop's package detail popup: one build of its rows (ShowPackageDetailList) for a package of
// 10, 100 and 1,000 items. Target: linear, 100 rows under 5 ms.
#include <cstdio>
#include <string>

#include "BenchSupport.h"
#include "main/ClientRoot.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/UILayout.h"
#include "shop/scene/CMyShopManager.h"

namespace {

constexpr int kSizes[] = {10, 100, 1000};

// The controller with the package popup, its row grid and a package of `n` items.
CMyShopManager* Shop(int n) {
  engine::Runtime::Reset();
  auto* shop = engine::GameObject::Create(CMyShopManager::kObjectName)->AddComponent<CMyShopManager>();
  engine::GameObject* popup = engine::GameObject::Create("Panel_Package_popup");
  engine::GameObject* block = engine::GameObject::Create("Myinfo_itemblock_supply", popup);
  engine::GameObject::Create("Label_desc", block);
  engine::GameObject* grid = engine::GameObject::Create("UIGrid", popup);
  grid->AddComponent<engine::UIGrid>();
  shop->m_ItemDetailPakageItem = popup;
  shop->m_PackageItemParent = grid;
  for (int i = 0; i < n; ++i) {
    MyShopDetailInfo item;
    item.ItemId = "item_" + std::to_string(i);
    item.KName = "Item " + std::to_string(i);
    item.Qty = "10";
    item.NeedLV = "5";
    item.m_Parts = std::to_string(i % 9);
    item.Grade = std::to_string(i % 4);
    item.MaxDur = "100";
    shop->LShopDetail.push_back(item);
  }
  return shop;
}

}  // namespace

int main() {
  engine::Log::SetConsoleEnabled(false);
  InstallClient(2);
  std::printf("package detail rows: one build of n rows from the template (best of 3)\n");
  std::printf("%10s %14s %10s %14s\n", "n", "time (ms)", "ratio", "us per row");
  double prev = 0;
  for (int n : kSizes) {
    CMyShopManager* shop = nullptr;
    const double us = bench::Measure(
        3, [&] { shop = Shop(n); }, [&] { shop->ShowPackageDetailList(); });
    bench::PrintScalingRow(n, us, prev);
  }
  return 0;
}
