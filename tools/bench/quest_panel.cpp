// The quest panel's lists: the world list for 10, 100 and 1,000 stages and the stage list for a
// stage of 10, 100 and 1,000 quests, rows made from their templates; then an idle frame of the
// panel and the quest button. Target: linear, the 100 case under 2 ms; the idle frame allocates
// nothing.
#define TW_BENCH_COUNT_ALLOCATIONS
#include <cstdio>
#include <string>

#include "BenchSupport.h"
#include "core/display/ChildOptimize.h"
#include "core/state/SharedObject2.h"
#include "main/ClientRoot.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/UILayout.h"
#include "platform/UIScrollView.h"
#include "progress/quest/Quest.h"
#include "progress/quest/QuestInfos.h"
#include "progress/quest/panel/QuestBtn.h"

using engine::GameObject;

namespace {

// Each size is ten times the one before, so a linear build shows as a time ratio near 10 between
// rows of the table.
constexpr int kSizes[] = {10, 100, 1000};

// Quest number 1 comes out enabled and the others disabled. The world table uses number 1 for each
// stage, so its quests are all enabled; in the stage table only the first is.
QuestInfo Row(int stage, int num) {
  QuestInfo q;
  q.world = "1";
  q.stage = std::to_string(stage);
  q.stagename = "Stage " + std::to_string(stage);
  q.num = std::to_string(num);
  q.name = "Quest " + std::to_string(num);
  q.enable = num == 1 ? "Y" : "N";
  q.success = "N";
  q.clear = "N";
  return q;
}

// Builds name / Scroll View / UIGrid under the panel. The outer object is returned, while the grid
// that takes the rows comes back through the reference, so a caller must run this before it reads
// its grid pointer.
GameObject* List(GameObject& panel, const char* name, GameObject*& grid) {
  GameObject* list = GameObject::Create(name, &panel);
  GameObject* view = GameObject::Create("Scroll View", list);
  view->AddComponent<engine::UIPanel>();
  view->AddComponent<engine::UIScrollView>();
  grid = GameObject::Create("UIGrid", view);
  grid->AddComponent<engine::UIGrid>();
  grid->AddComponent<ChildOptimize>()->Parent = view;
  return list;
}

}  // namespace

int main() {
  engine::Log::SetConsoleEnabled(false);
  InstallClient(13);
  GameObject* root = GameObject::Create("GlobalQuest");
  GameObject* panelObj = GameObject::Create("PanelQuest", GameObject::Create("Camera", root));
  auto* quest = panelObj->AddComponent<Quest>();
  GameObject* worldGrid = nullptr;
  GameObject* stageGrid = nullptr;
  quest->WorldQuestList = List(*panelObj, "Panel_Main1", worldGrid);
  quest->WorldQuestGrid = worldGrid;
  quest->StageQuestList = List(*panelObj, "Panel_Main2", stageGrid);
  quest->StageQuestGrid = stageGrid;
  auto* button = GameObject::Create("ButtonQuest")->AddComponent<QuestBtn>();
  engine::Runtime& rt = engine::Runtime::Get();
  SharedObject2& so = *SharedObject2::GetInstance();

  std::printf("Quest panel: world list of n stages (best of 5)\n");
  std::printf("%10s %14s %10s %14s\n", "n", "time (ms)", "ratio", "us per row");
  double prev = 0;
  for (int n : kSizes) {
    // Both lists are static and outlive a pass, so they are emptied here to hold exactly n stages.
    QuestInfos::Questlist.clear();
    QuestInfos::WorldComplist.clear();
    for (int s = 1; s <= n; ++s) {
      QuestInfos::Questlist.push_back(Row(s, 1));
      QuestInfos::WorldComplist.push_back({"1", std::to_string(s), "Stage", "N", "N", "1", "3"});
    }
    // The data is filled in before this lambda, so only the list call and the frame after it are
    // measured.
    const bench::Rebuilt r = bench::MeasureRebuild([&] {
      quest->SetWorldQuestList();
      rt.Step();
    });
    bench::PrintScalingRow(n, r.us, prev);
  }

  std::printf("Quest panel: stage list of n quests (best of 5)\n");
  std::printf("%10s %14s %10s %14s\n", "n", "time (ms)", "ratio", "us per row");
  // Back to zero, so the 10-quest row is not compared with the 1,000-stage row above.
  prev = 0;
  for (int n : kSizes) {
    QuestInfos::Questlist.clear();
    for (int k = 1; k <= n; ++k) QuestInfos::Questlist.push_back(Row(1, k));
    const bench::Rebuilt r = bench::MeasureRebuild([&] {
      quest->SetStageQuestList(1, 1);
      // Set again inside the lambda, so each repeat steps its frame with the flag raised.
      so.bStageQuestRecv = true;
      rt.Step();
    });
    bench::PrintScalingRow(n, r.us, prev);
  }

  // One more frame before the counter is read, which keeps work left by the last rebuild out of
  // the idle count.
  rt.Step();
  const long long before = bench::gAllocations;
  // Update is called directly instead of through a runtime step, so the count covers these two
  // components alone.
  quest->Update();
  button->Update();
  std::printf("idle frame of Quest and QuestBtn: %lld allocations\n", bench::gAllocations - before);
  return 0;
}
