/*
 * Fills the quest panel: the list of stages, the quests of one stage, the daily quests and the
 * popup of a single quest. The two lists are finished over several frames: a setter empties the
 * grid and raises a flag, and Update does the rest, for a stage only once SharedObject2's
 * bStageQuestRecv reports the server's answer. Rows carry a QuestComp with the keys of what they
 * stand for. SetQuestInfo builds the popup in layers, where a later step overrides the buttons set
 * by an earlier one, so the order of its blocks matters.
 */
#include "progress/quest/Quest.h"

#include <vector>

#include "core/display/ChildOptimize.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/language/UILabelTranslator.h"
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
#include "progress/quest/popups/GlobalQuestPopup.h"

using engine::GameObject;
using engine::Log;

namespace {

constexpr const char* kWorldRow = "2D/Prefebs/Quest_M1";
constexpr const char* kStageRow = "2D/Prefebs/Quest_MainList";
constexpr const char* kBarOff = "bg_questlist_1_off";
constexpr const char* kBar = "SlicedSprite (bg_goldbar)";
constexpr const char* kStoryList = "Window Root/UIPanel (Clipped View)/UIGrid_Quest";

// Reads an absent value as empty text. The result refers to the argument or to the static, so do
// not pass a temporary and keep the reference.
const std::string& Text(const engine::OptString& s) {
  static const std::string kEmpty;
  return s ? *s : kEmpty;
}

// Absent or non-numeric text becomes 0.
int Number(const engine::OptString& s) { return engine::TryParseInt32(Text(s)).value_or(0); }

void Show(GameObject& row, const char* path, bool on) { scenelookup::SetActive(row, path, on); }

void SetBar(GameObject& row, const char* sprite) {
  GameObject* bar = scenelookup::Required(row, kBar);
  if (auto* s = bar ? scenelookup::RequiredComponent<engine::UISprite>(*bar, "UISprite") : nullptr)
    s->spriteName = sprite;
}

// The position set here is provisional: rows of one grid lie on top of each other until LayOut
// spreads them.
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

// Accepts null, so callers can pass a parent or a weak reference's target unchecked.
void ResetScroll(GameObject* view) {
  if (auto* s = view ? view->GetComponent<engine::UIScrollView>() : nullptr) s->ResetPosition();
}

// Every object of the subtree, its root included.
void SetSubtree(GameObject& root, const char* path, bool on) {
  GameObject* top = scenelookup::Required(root, path);
  if (!top) return;
  // Objects still to be switched; each one is switched before its children are added.
  std::vector<GameObject*> open{top};
  while (!open.empty()) {
    GameObject* o = open.back();
    open.pop_back();
    o->SetActive(on);
    for (GameObject* c : o->children()) open.push_back(c);
  }
}

// The portrait each quest giver is drawn with, and whether its name label shows.
struct Portrait {
  std::string_view npc;
  const char* sprite;
  bool named;
};
// Several givers share one portrait object, for example "npc_captain", "npc_elin" and "npc_laban".
// SetQuestInfo therefore sets the picture and the name again each time it opens on a giver listed
// here.
constexpr Portrait kPortraits[] = {
    {"npc_lorina", "Sprite (npc)", true},   {"npc_clala", "Sprite (npc)", true},
    {"npc_captain", "Sprite (npc)2", true}, {"npc_elin", "Sprite (npc)2", false},
    {"npc_laban", "Sprite (npc)2", true},   {"npc_alice", "Sprite (npc)3", true},
    {"npc_jeff", "Sprite (npc)3", true},    {"npc_luis", "Sprite (npc)3", true},
    {"npc_carrol", "Sprite (npc)4", true},  {"npc_Anna", "Sprite (npc)5", true},
    {"npc_Amy", "Sprite (npc)5", true},     {"npc_Bell", "Sprite (npc)6", true},
    {"npc_Sieg", "Sprite (npc)6", true},
};

// The name's text key and where the name label sits; a giver without a key has no name.
struct NameKey {
  std::string_view npc;
  const char* key;
  bool placed;
  float x, y;
};
// Where `placed` is false the label stays where the layout has it. That works because "npc_Anna"
// and "npc_Amy" share a portrait with each other and with no giver that moves the label.
constexpr NameKey kNameKeys[] = {
    {"npc_laban", "Npc_Laban", true, 11, -135}, {"npc_captain", "Npc_Captain", true, 11, -140},
    {"npc_clala", "Npc_Bell", true, 38, -132},  {"npc_Anna", "Npc_Anna", false, 0, 0},
    {"npc_alice", "Npc_Alice", true, 11, -142}, {"npc_lorina", "Npc_Lorina", true, 12, -134},
    {"npc_Amy", "Npc_Amy", false, 0, 0},        {"npc_Bell", "Npc_Bell", true, 10, -143},
    {"npc_jeff", "Npc_Jeff", true, 10, -141},   {"npc_Sieg", "Npc_Sieg", true, 10, -141},
};

// The match is exact, capitals included: "npc_Anna" is found, "npc_anna" is not.
const Portrait* PortraitOf(const std::string& npc) {
  for (const Portrait& p : kPortraits)
    if (p.npc == npc) return &p;
  return nullptr;
}

const NameKey* NameKeyOf(const std::string& npc) {
  for (const NameKey& k : kNameKeys)
    if (k.npc == npc) return &k;
  return nullptr;
}

// In a portrait the first child is the name label, so the order of its children matters.
GameObject* FirstChild(GameObject& obj) { return obj.childCount() > 0 ? obj.GetChild(0) : nullptr; }

void SetSprite(GameObject& root, const char* path, const std::string& sprite) {
  GameObject* o = scenelookup::Required(root, path);
  if (auto* s = o ? scenelookup::RequiredComponent<engine::UISprite>(*o, "UISprite") : nullptr)
    s->spriteName = sprite;
}

}  // namespace

// Null when there is no "PanelQuest" object or it carries no Quest.
Quest* Quest::Find() {
  GameObject* panel = GameObject::Find("PanelQuest");
  return panel ? panel->GetComponent<Quest>() : nullptr;
}

// Puts the panel back on the main tab with the list of stages, popup closed. It switches objects
// only; the rows stay as they were last built.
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

  // One entry per stage, taken from the stage's quest number 1. Table rows 1-1-1, 1-1-2 and 1-2-1
  // give two entries, for stages 1-1 and 1-2.
  std::vector<const QuestInfo*> firsts;
  for (const QuestInfo& q : QuestInfos::Questlist)
    if (Text(q.num) == "1") firsts.push_back(&q);
  const std::vector<WorldComp>& stages = QuestInfos::WorldComplist;
  if (!stages.empty()) {
    // A server list shorter than the table leaves the stages beyond its end without a row.
    if (stages.size() < firsts.size())
      Log::Warning("Quest: the server lists " + std::to_string(stages.size()) + " stages, the table has " +
                   std::to_string(firsts.size()) + "; the rest get no row");
    // Server entries and table stages are paired by position, with no key compared, so both lists
    // must be in the same order.
    const std::size_t n = std::min(stages.size(), firsts.size());
    // Loaded when first needed and kept for later calls; a failed load is tried again on the next
    // one.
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
      // A stage for which the server counts no quests is marked as not enabled; further down it
      // also gets the "off" bar.
      comp->enable = w.all == "0" ? "N" : "Y";
      // Overwritten by each row, so it ends as the world of the last row built; it is the highest
      // world only if the table is in ascending order.
      SharedObject2::GetInstance()->maxWorldIdx = comp->WorldIdx;
      scenelookup::SetLabel(*row, "Label_quest", w.nm);
      Show(*row, "Label_Num", true);
      // The number is the row's place in the whole list, not the stage number: the first stage of
      // a second world continues the count.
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
          // Progress labels are for stages that have quests and are not complete; with comp "3"
          // and all "10" the row reads 3 and 10 around the slash.
          for (const char* label : {"Label_Now", "Label_Slash", "Label_Max"}) Show(*row, label, true);
          scenelookup::SetLabel(*row, "Label_Now", w.comp);
          scenelookup::SetLabel(*row, "Label_Max", w.all);
        }
      }
    }
  }
  // The view to scroll back comes from the grid's ChildOptimize; without that component the scroll
  // position stays.
  if (auto* opt = grid->GetComponent<ChildOptimize>()) ResetScroll(opt->Parent.get());
  // Leaves the layout of the new rows to the next Update.
  reset = true;
}

// Remembers which stage is wanted and clears the old rows; it does not contact the server. The new
// rows appear when Update sees the answer.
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
  // reset2 hides the list and passes on to reset3, which stays set over the following frames until
  // the answer is in. If the answer is already there, the rows are built in this same call.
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
  // Both flags are dropped even if BuildStageRows found no grid, so one answer leads to one
  // attempt.
  reset3 = false;
  so.bStageQuestRecv = false;
}

void Quest::BuildStageRows() {
  scenelookup::SetActive(StageQuestList, "StageQuestList", true);
  GameObject* grid = scenelookup::Required(StageQuestGrid, "StageQuestGrid");
  if (!grid) return;
  // The keys are compared as text, so table values must be written plainly: "1" matches stage 1,
  // "01" does not.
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
    // The icons add up: enabled and successful shows both "now" and "reward". A cleared quest then
    // takes those icons off again, so the clear test has to come last.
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
  // Unlike the list of stages, this grid is laid out at once, and its scroll view is the grid's
  // parent.
  LayOut(*grid);
  ResetScroll(grid->parent());
}

void Quest::SetDailyQuest() {
  GameObject* daily = scenelookup::Required(DailyQuest, "DailyQuest");
  if (!daily) return;
  const std::vector<SubQuestInfo>& subs = QuestInfos::EnableSubQuestlist;
  // The daily rows are fixed objects filled by position. Quests beyond the number of rows are not
  // shown, and rows beyond the number of quests keep their earlier content.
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
    // A finished daily quest shows the clear and the reward icon together; otherwise the "now"
    // icon stands alone.
    const bool done = e.success == "Y";
    Show(*row, "Sprite (q_icon_clear)", done);
    Show(*row, "Sprite (q_icon_reward)", done);
    Show(*row, "Sprite (q_icon_now)", !done);
  }
}

// Takes the stage first and the region second; both are plain ints, so swapped arguments would
// compile.
bool Quest::GetRegionReward(int stageID, int regionID) {
  const std::vector<EnableQuestInfo>& list = QuestInfos::EnableQuestlist;
  Log::Debug("GetRegionReward: " + std::to_string(list.size()));
  for (const EnableQuestInfo& q : list) {
    Log::Debug("GetRegionReward: region " + q.region_id + " stage " + q.stage_id + " reward " +
               q.m_RegionReward);
    // An id that is not a number parses to nothing, which equals no int, so such an entry is
    // passed over.
    if (engine::TryParseInt32(q.region_id) == regionID && engine::TryParseInt32(q.stage_id) == stageID &&
        q.m_RegionReward == "Y")
      return true;
  }
  return false;
}

void Quest::SelectQuestPopup() { scenelookup::SetActive(questpopup, "questpopup", true); }

// An empty coupon id hides the slot's coupon picture and count, which clears what an earlier quest
// left. A given id is used directly as the sprite name. A null slot is ignored.
void Quest::SetRewardCoupon(GameObject* slot, const std::string& couponID, const std::string& couponCnt) {
  if (!slot) return;
  const bool coupon = !couponID.empty();
  Show(*slot, "ItemEtc", coupon);
  Show(*slot, "Label_ItemNum", coupon);
  if (!coupon) return;
  SetSprite(*slot, "ItemEtc", couponID);
  scenelookup::SetLabel(*slot, "Label_ItemNum", couponCnt);
}

void Quest::SetQuestInfo(bool mainQ, const QuestInfo& info) {
  GameObject* popup = scenelookup::Required(questpopup, "questpopup");
  if (!popup) return;
  GameObject& p = *popup;
  SharedObject2& so = *SharedObject2::GetInstance();
  const std::string& npc = Text(info.npcname);
  const bool success = Text(info.success) == "Y";
  const bool clear = Text(info.clear) == "Y";
  constexpr const char* kConfirm = "Panel_background/Button_confirm";
  constexpr const char* kClose = "Panel_background/Button_close";
  constexpr const char* kPanelReward = "Panel_background/Button_reward";
  constexpr const char* kSkip = "Panel_background/Label_quest/Button_skip";
  constexpr const char* kReward = "Panel_background/Label_quest/Button_reward";
  constexpr const char* kSkipValue = "Panel_background/Label_quest/Skip_value";
  constexpr const char* kNow = "Panel_background/Label_quest/LabelQuest1Now";

  so.SelectedQuestID = Text(info.idx);
  scenelookup::SetLabel(p, "Panel_background/Label_title", Text(info.name));
  scenelookup::SetLabel(p, "Panel_background/Label_quest/LabelQuest1", Text(info.condition));
  // Switches off every portrait, so the giver of the last quest cannot remain beside the new one.
  // The panel itself comes back at the end, once the portrait is ready.
  SetSubtree(p, "Panel_char", false);

  // Confirm or skip: a next-quest popup outside the auto-fishing and ground-bait guides accepts.
  const bool accept = so.g_NextQuestShowFlage && so.g_TutorialNum != "6" && so.g_TutorialNum != "7";
  // A starting state only: for a quest with enable "Y" the block further down sets both buttons
  // again.
  Show(p, kConfirm, accept);
  Show(p, kSkip, !accept);

  // An unknown giver has no portrait to show; its name stays empty.
  GameObject* portrait = nullptr;
  if (const Portrait* look = PortraitOf(npc)) {
    portrait = scenelookup::Required(p, std::string("Panel_char/") + look->sprite);
    GameObject* name = portrait ? FirstChild(*portrait) : nullptr;
    if (name) name->SetActive(look->named);
    if (portrait) portrait->SetActive(true);
  }

  if (Text(info.enable) == "Y") {
    // Outside the fishing scene, and for a next-quest popup, an enabled quest is offered for
    // confirming instead of skipping.
    if (so.currentScene != "Scene_Ingame" || so.g_NextQuestShowFlage) {
      Show(p, kSkipValue, false);
      Show(p, kSkip, false);
      Show(p, kConfirm, true);
    } else if (so.g_LastTutorialQuestPupUpBtn) {
      Show(p, kConfirm, true);
      Show(p, kSkip, false);
      // Used up here, so it affects one opening of the popup.
      so.g_LastTutorialQuestPupUpBtn = false;
    } else {
      Show(p, kConfirm, false);
      Show(p, kSkip, true);
      Show(p, kSkipValue, true);
    }
  }

  // Runs after the enable block, because a fulfilled quest replaces the skip button with the
  // reward button whatever was chosen above. An enabled, unfulfilled quest opened while fishing,
  // with neither flag set, ends with skip and its price shown and no reward button.
  if (!success) {
    Show(p, kReward, false);
    Show(p, kSkipValue, true);
  } else {
    Show(p, kSkip, false);
    Show(p, kSkipValue, false);
    Show(p, kReward, true);
  }

  // Has the last word on the buttons: a cleared quest loses skip and reward in the quest label.
  // The panel's own reward button is then shown for a daily quest but not for a main one.
  if (!clear) {
    Show(p, "Panel_background/Label_quest/Background_clear", false);
    Show(p, kClose, true);
    Show(p, kPanelReward, false);
  } else {
    Show(p, kSkip, false);
    Show(p, kReward, false);
    Show(p, kSkipValue, false);
    Show(p, "Panel_background/Label_quest/Background_clear", true);
    Show(p, kClose, false);
    Show(p, kPanelReward, !mainQ);
  }

  const std::string& coupon = Text(info.m_RewardCoponID);
  GameObject* slot = scenelookup::Required(p, "Panel_reward/Panel_item");
  if (slot) {
    // Blanked first so that counts from the previous quest do not linger.
    scenelookup::SetLabel(*slot, "Label_ItemNum", "");
    scenelookup::SetLabel(*slot, "Label_ItemCnt", "");
    GlobalFunc::SetIcon(slot, Text(info.rewarditem), "0");
  }
  // A coupon takes precedence: when the quest has one, its name is shown instead of the item's.
  scenelookup::SetLabel(p, "Panel_background/Label_Reward",
                        GlobalFunc::GetItemNameByItemID(coupon.empty() ? Text(info.rewarditem) : coupon));
  if (slot) {
    const std::string& count = Text(info.m_RewardItemCnt);
    // A single item shows no count: "1" hides the label, "3" shows 3.
    Show(*slot, "Label_ItemCnt", count != "1");
    scenelookup::SetLabel(*slot, "Label_ItemCnt", count == "1" ? std::string() : count);
    SetSprite(*slot, "Sprite (itembox_normal)",
              GlobalFunc::GetGradeIconByGrade(Text(info.m_RewardItemGrade)));
  }

  // Follows the blanking of Label_ItemNum above; the other way round the coupon's count would be
  // wiped.
  SetRewardCoupon(slot, coupon, Text(info.m_RewardCoponIDCnt));
  // The completion popup's coupon slot is filled from here as well, so it holds the coupon of the
  // quest last shown in this popup.
  if (GameObject* done = scenelookup::Required("Popup_Quest"))
    if (auto* holder = scenelookup::RequiredComponent<GlobalQuestPopup>(*done, "GlobalQuestPopup"))
      SetRewardCoupon(scenelookup::Required(holder->Etc, "Etc"), coupon, Text(info.m_RewardCoponIDCnt));

  scenelookup::SetLabel(p, kNow, Text(info.curr_num));
  scenelookup::SetLabel(p, "Panel_background/Label_quest/LabelQuest1max", Text(info.comp_num));
  if (!success)
    scenelookup::SetLabel(p, "Panel_background/Label_quest/Skip_value/LabelCash", Text(info.skip_price));
  scenelookup::SetLabel(p, "Panel_reward/Panel_exp/Label_exp", Text(info.exp));

  // Gold before cash; a quest paying neither keeps what the last one showed.
  const std::string& gold = Text(info.gold);
  const std::string& cash = Text(info.cash);
  // One reward is shown, not both: gold "100" with cash "5" shows 100 and the gold icon, gold "0"
  // with cash "5" shows 5 and the cash icon.
  if (gold != "0" || cash != "0") {
    const bool inGold = gold != "0";
    scenelookup::SetLabel(p, "Panel_reward/Panel_money/Label_gold", inGold ? gold : cash);
    if (GameObject* money = scenelookup::Required(Panel_money, "Panel_money")) {
      Show(*money, "Sprite (icon_gold)", inGold);
      Show(*money, "Sprite (icon_cash)", !inGold);
    }
  }

  scenelookup::SetActive("GlobalQuest", "Camera", true);

  GameObject* story = scenelookup::Required(p, kStoryList);
  if (story) {
    // The closing text is for a fulfilled quest or a cleared main quest. A cleared daily quest
    // whose success is not "Y" still shows the opening text.
    const bool after = success || (clear && mainQ);
    scenelookup::SetLabel(*story, "indexbook_index/Label", Text(after ? info.AC : info.BC));
  }
  // Replaces the current count set earlier, so a cleared quest reads as complete, such as 5 of 5,
  // even if its stored count is lower.
  if (clear) scenelookup::SetLabel(p, kNow, Text(info.comp_num));

  SetSprite(p, "Panel_background/Label_quest/SlicedSprite (icon_fishbowl)", Text(info.condition_icon));
  if (portrait) {
    // The giver's id is also the sprite name, which is how givers sharing a portrait object get
    // their own picture.
    if (auto* s = scenelookup::RequiredComponent<engine::UISprite>(*portrait, "UISprite"))
      s->spriteName = npc;
    // This giver's label was switched off through the portrait table, so its text is left alone.
    if (GameObject* name = FirstChild(*portrait); name && npc != "npc_elin") {
      const NameKey* key = NameKeyOf(npc);
      // Set on each opening, since another giver using the same portrait may have moved the label.
      if (key && key->placed) name->transform.SetLocalPosition({key->x, key->y, 0});
      if (key) {
        // The translator takes the key from the label when it is next shown.
        scenelookup::SetLabel(*name, key->key);
        if (auto* t = scenelookup::RequiredComponent<UILabelTranslator>(*name, "UILabelTranslator"))
          t->isTranslated = false;
        portrait->SetActive(false);
        portrait->SetActive(true);
      } else {
        // No key: an empty name, kept from the translator, which would look up the empty key.
        scenelookup::SetLabel(*name, "");
        name->SetActive(false);
      }
    }
  }

  // Turns on the panel object alone; the portraits below it keep their own state, so just the
  // chosen one appears, or none for an unknown giver.
  Show(p, "Panel_char", true);
  // Brings the new story text back to its start, as the view may still be scrolled from the last
  // quest.
  if (story) ResetScroll(story->parent());
}
