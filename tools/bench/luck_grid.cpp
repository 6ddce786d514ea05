// The lucky machine's prize grid, sorted and rebuilt per pool answer: SortLuckItem then
// SetLuckItemList over 50, 500 and 5,000 prizes from the block template, and the sort alone.
// Targets: n log n for the sort, 500 prizes under 10 ms in all.
#include <cstdio>
#include <string>

#include "BenchSupport.h"
#include "main/ClientRoot.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/UILayout.h"
#include "platform/UIScrollView.h"
#include "shop/luck/LuckDataSetting.h"
#include "shop/luck/LuckItemInfoData.h"

namespace {

constexpr int kSizes[] = {50, 500, 5000};

// A fresh lucky screen with an empty grid in its scroll view and `n` prizes in answer order.
LuckDataSetting* Screen(int n) {
  engine::Runtime::Reset();
  engine::GameObject* view = engine::GameObject::Create("Scroll View");
  view->AddComponent<engine::UIScrollView>();
  engine::GameObject* grid = engine::GameObject::Create("Grid", view);
  grid->AddComponent<engine::UIGrid>();
  engine::GameObject* data = engine::GameObject::Create("LuckData");
  auto* info = data->AddComponent<LuckItemInfoData>();
  auto* screen = data->AddComponent<LuckDataSetting>();
  screen->m_LuckListParent = grid;
  screen->m_ItemInfoData = info;
  unsigned seed = 12345;
  for (int i = 0; i < n; ++i) {
    seed = seed * 1103515245u + 12345u;
    LuckItemData p;
    p.m_ItemID = "prize_" + std::to_string(i);
    p.m_Parts = std::to_string((seed >> 8) % 9);
    p.m_ItemGrade = std::to_string((seed >> 12) % 4);
    p.m_ReqLev = std::to_string((seed >> 16) % 60);
    p.m_MaxDur = "90";
    p.m_ItemName = "Prize " + std::to_string(i);
    info->m_LuckItemList.push_back(p);
  }
  return screen;
}

void Table(const char* title, bool withGrid) {
  std::printf("%s (best of 5)\n", title);
  std::printf("%10s %14s %10s %14s\n", "n", "time (ms)", "ratio", "us per prize");
  double prev = 0;
  for (int n : kSizes) {
    LuckDataSetting* screen = nullptr;
    const double us = bench::Measure(
        5, [&] { screen = Screen(n); },
        [&] {
          screen->m_ItemInfoData.get()->SortLuckItem();
          if (withGrid) screen->SetLuckItemList();
        });
    bench::PrintScalingRow(n, us, prev);
    if (withGrid && screen->m_LuckListParent.get()->childCount() != n)
      std::printf("  only %d blocks were built\n", screen->m_LuckListParent.get()->childCount());
  }
}

}  // namespace

int main() {
  engine::Log::SetConsoleEnabled(false);
  InstallClient(10);
  Table("SortLuckItem and SetLuckItemList over n prizes", true);
  Table("SortLuckItem alone over n prizes", false);
  return 0;
}
