#include "progress/quest/Quest.h"

#include <vector>

#include "core/display/ChildOptimize.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/tables/DailyQuests.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/OptString.h"
#include "platform/UILayout.h"
#include "platform/UIScrollView.h"
#include "platform/UIWidgets.h"
#include "progress/quest/QuestComp.h"
#include "progress/quest/QuestInfos.h"

using engine::GameObject;
using engine::Log;

namespace {

constexpr const char* kWorldRow = "2D/Prefebs/Quest_M1";
constexpr const char* kStageRow = "2D/Prefebs/Quest_MainList";
constexpr const char* kBarOff = "bg_questlist_1_off";
constexpr const char* kBar = "SlicedSprite (bg_goldbar)";
constexpr const char* kDailyRows[] = {"Button_DailyQuest1", "Button_DailyQuest3", "Button_DailyQuest5"};

const std::string& Text(const engine::OptString& s) {
  static const std::string kEmpty;
  return s ? *s : kEmpty;
}

int Number(const engine::OptString& s) { return engine::TryParseInt32(Text(s)).value_or(0); }

void Show(GameObject& row, const char* path, bool on) { scenelookup::SetActive(row, path, on); }

void SetBar(GameObject& row, const char* sprite) {
  GameObject* bar = scenelookup::Required(row, kBar);
  if (auto* s = bar ? scenelookup::RequiredComponent<engine::UISprite>(*bar, "UISprite") : nullptr)
    s->spriteName = sprite;
}

GameObject* MakeRow(const engine::Template& tmpl, GameObject& grid) {
  GameObject* row = engine::Instantiate(tmpl, &grid);
  if (!row) return nullptr;
  row->transform.SetLocalScale({1, 1, 1});
  row->transform.SetLocalPosition({0, 0, 0});
  return row;
}

void LayOut(GameObject& grid) {
  if (auto* g = grid.GetComponent<engine::UIGrid>()) g->Reposition();
}

void ResetScroll(GameObject* view) {
  if (auto* s = view ? view->GetComponent<engine::UIScrollView>() : nullptr) s->ResetPosition();
}

// Every object of the subtree, its root included.
void SetSubtree(GameObject& root, const char* path, bool on) {
  GameObject* top = scenelookup::Required(root, path);
  if (!top) return;
  std::vector<GameObject*> open{top};
  while (!open.empty()) {
    GameObject* o = open.back();
    open.pop_back();
    o->SetActive(on);
    for (GameObject* c : o->children()) open.push_back(c);
  }
}

}  // namespace

Quest* Quest::Find() {
  GameObject* panel = GameObject::Find("PanelQuest");
  return panel ? panel->GetComponent<Quest>() : nullptr;
}

void Quest::Reset() {
  scenelookup::SetActive(BG, "BG", true);
  if (GameObject* tabs = scenelookup::Required(*gameObject(), "Panel_background")) {
    SetSubtree(*tabs, "main_on", true);
    SetSubtree(*tabs, "main_off", false);
    SetSubtree(*tabs, "daily_on", false);
    SetSubtree(*tabs, "daily_off", true);
  }
  scenelookup::SetActive(*gameObject(), "Panel_daily", false);
  scenelookup::SetActive(WorldQuestList, "WorldQuestList", true);
  scenelookup::SetActive(StageQuestList, "StageQuestList", false);
  scenelookup::SetActive(questpopup, "questpopup", false);
}

void Quest::SetWorldQuestList() {
  scenelookup::SetActive("GlobalQuest", "Camera", true);
  scenelookup::SetActive(WorldQuestList, "WorldQuestList", true);
  GameObject* grid = scenelookup::Required(WorldQuestGrid, "WorldQuestGrid");
  if (!grid) return;
  engine::DestroyChildren(grid);

  std::vector<const QuestInfo*> firsts;
  for (const QuestInfo& q : QuestInfos::Questlist)
    if (Text(q.num) == "1") firsts.push_back(&q);
  const std::vector<WorldComp>& stages = QuestInfos::WorldComplist;
  if (!stages.empty()) {
    // A server list shorter than the table leaves the stages beyond its end without a row.
    if (stages.size() < firsts.size())
      Log::Warning("Quest: the server lists " + std::to_string(stages.size()) + " stages, the table has " +
                   std::to_string(firsts.size()) + "; the rest get no row");
    const std::size_t n = std::min(stages.size(), firsts.size());
    if (n > 0 && !worldRow_) worldRow_ = engine::LoadTemplate(kWorldRow);
    for (std::size_t i = 0; i < n && worldRow_; ++i) {
      const QuestInfo& first = *firsts[i];
      const WorldComp& w = stages[i];
      GameObject* row = MakeRow(worldRow_, *grid);
      if (!row) break;
      auto* comp = row->AddComponent<QuestComp>();
      comp->WorldIdx = Number(first.world);
      comp->StageIdx = Number(first.stage);
      comp->stagenm = Text(first.stagename);
      comp->now = w.comp;
      comp->max = w.all;
      comp->enable = w.all == "0" ? "N" : "Y";
      SharedObject2::GetInstance()->maxWorldIdx = comp->WorldIdx;
      scenelookup::SetLabel(*row, "Label_quest", w.nm);
      Show(*row, "Label_Num", true);
      scenelookup::SetLabel(*row, "Label_Num", std::to_string(i + 1));
      Show(*row, "Sprite (q_icon_reward)", w.m_RewardEnable == "Y");
      if (w.comp_YN == "Y") {
        Show(*row, "Sprite (q_icon_clear)", true);
        Show(*row, "Sprite (q_icon_now)", false);
      } else {
        Show(*row, "Sprite (q_icon_now)", false);
        if (w.all == "0") {
          SetBar(*row, kBarOff);
        } else {
          for (const char* label : {"Label_Now", "Label_Slash", "Label_Max"}) Show(*row, label, true);
          scenelookup::SetLabel(*row, "Label_Now", w.comp);
          scenelookup::SetLabel(*row, "Label_Max", w.all);
        }
      }
    }
  }
  if (auto* opt = grid->GetComponent<ChildOptimize>()) ResetScroll(opt->Parent.get());
  reset = true;
}

void Quest::SetStageQuestList(int worldidx, int stageidx) {
  m_worldidx = worldidx;
  m_stageidx = stageidx;
  scenelookup::SetActive(WorldQuestList, "WorldQuestList", false);
  scenelookup::SetActive(StageQuestList, "StageQuestList", true);
  if (GameObject* grid = scenelookup::Required(StageQuestGrid, "StageQuestGrid"))
    engine::DestroyChildren(grid);
  reset2 = true;
}

void Quest::SetStageQuestList2(int worldidx, int stageidx) { SetStageQuestList(worldidx, stageidx); }

void Quest::Update() {
  if (reset) {
    if (GameObject* grid = WorldQuestGrid.get()) LayOut(*grid);
    reset = false;
  }
  if (reset2) {
    scenelookup::SetActive(StageQuestList, "StageQuestList", false);
    reset2 = false;
    reset3 = true;
  } else if (!reset3) {
    return;
  }
  SharedObject2& so = *SharedObject2::GetInstance();
  if (!so.bStageQuestRecv) return;
  BuildStageRows();
  reset3 = false;
  so.bStageQuestRecv = false;
}

void Quest::BuildStageRows() {
  scenelookup::SetActive(StageQuestList, "StageQuestList", true);
  GameObject* grid = scenelookup::Required(StageQuestGrid, "StageQuestGrid");
  if (!grid) return;
  const std::string world = std::to_string(m_worldidx);
  const std::string stage = std::to_string(m_stageidx);
  for (const QuestInfo& q : QuestInfos::Questlist) {
    if (Text(q.world) != world || Text(q.stage) != stage) continue;
    if (!stageRow_) stageRow_ = engine::LoadTemplate(kStageRow);
    if (!stageRow_) break;
    GameObject* row = MakeRow(stageRow_, *grid);
    if (!row) break;
    auto* comp = row->AddComponent<QuestComp>();
    comp->WorldIdx = Number(q.world);
    comp->StageIdx = Number(q.stage);
    comp->Questnum = Number(q.num);
    comp->enable = Text(q.enable);
    comp->clear = Text(q.clear);
    scenelookup::SetLabel(*row, "Label_quest", Text(q.name));
    scenelookup::SetLabel(*row, "Label_Num", Text(q.num));
    if (Text(q.enable) == "Y") Show(*row, "Sprite (q_icon_now)", true);
    if (Text(q.success) == "Y") Show(*row, "Sprite (q_icon_reward)", true);
    if (Text(q.clear) == "Y") {
      Show(*row, "Sprite (q_icon_now)", false);
      Show(*row, "Sprite (q_icon_next)", false);
      Show(*row, "Sprite (q_icon_reward)", false);
      Show(*row, "Sprite (q_icon_clear)", true);
    } else if (Text(q.enable) == "N") {
      Show(*row, "Sprite (q_icon_next)", false);
      SetBar(*row, kBarOff);
    }
  }
  LayOut(*grid);
  ResetScroll(grid->parent());
}

void Quest::SetDailyQuest() {
  GameObject* daily = scenelookup::Required(DailyQuest, "DailyQuest");
  if (!daily) return;
  const std::vector<SubQuestInfo>& subs = QuestInfos::EnableSubQuestlist;
  for (std::size_t k = 0; k < subs.size() && k < std::size(kDailyRows); ++k) {
    GameObject* row = scenelookup::Required(*daily, kDailyRows[k]);
    if (!row) continue;
    const SubQuestInfo& e = subs[k];
    const auto t = DailyQuests::GetQuestInfo(e.quest_id);
    if (!t) {
      Log::Warning("Quest: daily quest " + e.quest_id + " has no table row; its row is left as it was");
      continue;
    }
    scenelookup::SetLabel(*row, "Label_quest", Text(t->name));
    scenelookup::SetLabel(*row, "Label_desc", Text(t->condition));
    scenelookup::SetLabel(*row, "Label_CountNow", e.curr_num);
    scenelookup::SetLabel(*row, "Label_CountMax", Text(t->comp_num));
    const bool done = e.success == "Y";
    Show(*row, "Sprite (q_icon_clear)", done);
    Show(*row, "Sprite (q_icon_reward)", done);
    Show(*row, "Sprite (q_icon_now)", !done);
  }
}

bool Quest::GetRegionReward(int stageID, int regionID) {
  const std::vector<EnableQuestInfo>& list = QuestInfos::EnableQuestlist;
  Log::Debug("GetRegionReward: " + std::to_string(list.size()));
  for (const EnableQuestInfo& q : list) {
    Log::Debug("GetRegionReward: region " + q.region_id + " stage " + q.stage_id + " reward " +
               q.m_RegionReward);
    if (engine::TryParseInt32(q.region_id) == regionID && engine::TryParseInt32(q.stage_id) == stageID &&
        q.m_RegionReward == "Y")
      return true;
  }
  return false;
}
