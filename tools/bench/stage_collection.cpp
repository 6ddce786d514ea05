// Placing the stage-select screen's collection popup: n queued fish arrive one by one and each is
// put into a row of two made from the row template (models stubbed: plain objects made as each
// arrives). Each fish
// joins the row made last, so the whole popup is linear in n. Target: linear (ratio near 10 per
// step).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "core/state/SharedObject2.h"
#include "data/xml/XmlDatabase.h"
#include "fishing/session/InstallFishingSession.h"
#include "fishing/session/stageselect/Stage.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/UILayout.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kSizes[] = {100, 1000, 10000};

// Best of three fills in microseconds, each of a fresh popup.
double Fill(int n) {
  double best = 1e300;
  for (int rep = 0; rep < 3; ++rep) {
    engine::Runtime::Reset();
    Stage* stage = engine::GameObject::Create("Stage")->AddComponent<Stage>();
    engine::GameObject* grid = engine::GameObject::Create("UIGrid");
    grid->AddComponent<engine::UIGrid>();
    SharedObject2& so = *SharedObject2::GetInstance();
    so.g_StageIndexBookFishGrid = grid;
    so.g_StageIndexBookFishCnt = n;
    auto t0 = Clock::now();
    // As the loader hands them over: each model made just before it is placed.
    for (int i = 0; i < n; ++i)
      stage->SetStageIndexBook(i, "1001", "Y", *engine::GameObject::Create("f101_01_01"));
    best = std::min(best, std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    if (grid->childCount() != (n + 1) / 2)
      std::printf("wrong row count %d for %d fish\n", grid->childCount(), n);
  }
  return best;
}

}  // namespace

int main() {
  engine::Log::SetConsoleEnabled(false);
  engine::RegisterBuiltinComponents();
  RegisterFishingSessionComponents();
  auto fish = std::make_shared<cFishInfo>();
  fish->m_iIndex = 1001;
  fish->m_sFileName = "f101_01_01";
  fish->m_sKName = "Silver Herring";
  XmlDatabase::GetInstance()->AddFishInfo(fish);
  std::printf("stage collection popup: n queued fish placed in rows of two\n");
  std::printf("%10s %14s %10s %14s\n", "n", "time (us)", "ratio", "us per fish");
  double prev = 0;
  for (int n : kSizes) {
    const double us = Fill(n);
    if (prev > 0)
      std::printf("%10d %14.1f %10.2f %14.2f\n", n, us, us / prev, us / n);
    else
      std::printf("%10d %14.1f %10s %14.2f\n", n, us, "-", us / n);
    prev = us;
  }
  return 0;
}
