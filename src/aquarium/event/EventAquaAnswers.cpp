/*
 * Fills the event aquarium from the server's answers. The information answer is used only as a
 * signal to request the fish list. The fish answer clears the old fish, adds a model and a row for
 * each known entry, lays the grid out and only then starts loading; the goal answer rebuilds the
 * goal panel and its rows. Both list handlers need the scene's AquariumManager and stop without
 * it, and both hand SharedObject2's aquaEventType on to the rows they add.
 */
#include "aquarium/event/EventAquaAnswers.h"

#include <string>
#include <vector>

#include "aquarium/EventAquaCollectGoalList.h"
#include "aquarium/EventAquaFishList.h"
#include "aquarium/answers/FishListSteps.h"
#include "aquarium/event/EventAquaUI.h"
#include "aquarium/event/PointRewardAnswers.h"
#include "aquarium/requests/AquariumPackets.h"
#include "aquarium/scene/AquariumManager.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/PacketReply.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"

using engine::GameObject;

namespace eventaquaanswers {
namespace {

constexpr const char* kEventBackground = "AquaEvent";
// What the event aquarium's header shows as its room, whatever the list holds.
constexpr const char* kShownCapacity = "30";
constexpr const char* kCompleteMark = "Sprite (bg_complete_small)";

// Every field stays text here; only fish_id is turned into a number, later, when the model is
// added.
EventAquaFishList ReadFish(const nlohmann::json& fish) {
  EventAquaFishList f;
  f.point = JsonText(fish, "point");
  f.height = JsonText(fish, "height");
  f.fish_id = JsonText(fish, "fish_id");
  f.char_id = JsonText(fish, "char_id");
  f.fishing_seq = JsonText(fish, "fishing_seq");
  f.grade = JsonText(fish, "grade");
  f.rarity = JsonText(fish, "rarity");
  f.char_lvl = JsonText(fish, "char_lvl");
  return f;
}

EventAquaCollectGoalList ReadGoal(const nlohmann::json& goal) {
  EventAquaCollectGoalList g;
  g.grade_s = JsonText(goal, "grade_s");
  g.height = JsonText(goal, "height");
  g.fish_id = JsonText(goal, "fish_id");
  g.char_id = JsonText(goal, "char_id");
  g.fish_cnt = JsonText(goal, "fish_cnt");
  g.grade_a = JsonText(goal, "grade_a");
  g.grade_b = JsonText(goal, "grade_b");
  g.grade_c = JsonText(goal, "grade_c");
  g.grade_ss = JsonText(goal, "grade_ss");
  return g;
}

}  // namespace

void RecvEventAquaInfoOK(const PacketReply&) { AquariumPackets::SendEventAquaFishList(); }

void RecvEventAquaFishListOK(const PacketReply& r) {
  AquariumManager* manager = AquariumManager::FindForList("event_aqua_fish_list_ok");
  if (!manager) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  const nlohmann::json& list = JsonMember(r.Json(), "event_aqua_fish_list");
  if (!list.is_array())
    engine::Log::Warning("event_aqua_fish_list_ok: no fish list; the event aquarium shows no fish");
  // The vector holds pointers, not copies, so it must not outlive the entries they point to. All
  // counts below are of these known entries, not of the raw list.
  const std::vector<const nlohmann::json*> known = fishlist::KnownFish(list, "event_aqua_fish_list_ok");
  const int count = static_cast<int>(known.size());

  // The background is shown for an empty aquarium too, while the loading picture starts only when
  // there is at least one fish to load.
  fishlist::ShowBackground(*manager, kEventBackground);
  if (count > 0) fishlist::StartLoadingPicture(kEventBackground);
  fishlist::ClearFish(*manager);
  // With no fish the handler ends here, after the old ones were cleared: the waiting display is
  // hidden, the camera is switched off and no model load is started.
  if (count == 0) {
    fishlist::HideWaiting();
    scenelookup::SetActive("UI Root (2D)", "Camera", false);
    return;
  }
  GameObject* grid = manager->FishGrid.get();
  fishlist::Blink(grid);
  if (GameObject* eventGrid = scenelookup::Required(manager->EventFishGrid, "EventFishGrid"))
    engine::DestroyChildren(eventGrid);
  // The path list is emptied and the loading count set before the loop adds fish, because
  // LoadQueuedModels runs after it and must find only this answer's fish.
  AquariumManager::pathlist.clear();
  so.AquaFishLoadingCount = count;

  for (int i = 0; i < count; ++i) {
    const EventAquaFishList fish = ReadFish(*known[static_cast<std::size_t>(i)]);
    // The index i is the position among the known fish, so it has no gaps: three known fish get 0,
    // 1 and 2.
    manager->Add3DFish(fish.fishing_seq, engine::ParseInt32(fish.fish_id), i, fish.height);
    manager->AddEventFishInfoPrefab(so.aquaEventType, fish);
  }
  fishlist::LayOut(grid, false);
  so.ResetGrid(grid);
  if (GameObject* top = scenelookup::Required(manager->normalAquaFishTop, "normalAquaFishTop")) {
    scenelookup::SetLabel(*top, "Label_Now_Fish", std::to_string(count));
    scenelookup::SetLabel(*top, "Label_Max_Fish", kShownCapacity);
  }
  fishlist::LoadQueuedModels();
  fishlist::HideWaiting();
}

void RecvEventAquaCollectGoalOK(const PacketReply& r) {
  AquariumManager* manager = AquariumManager::FindForList("event_aqua_collect_goal_ok");
  if (!manager) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  const nlohmann::json& answer = r.Json();
  // Without the EventAquaUI component only the camera switch is skipped; the panel and the rows
  // are still filled.
  if (EventAquaUI* ui = EventAquaUI::Find()) {
    scenelookup::SetActive(ui->friendCollectGoalCamera, "EventAquaUI.friendCollectGoalCamera", false);
    scenelookup::SetActive(ui->myCollectGoalCamera, "EventAquaUI.myCollectGoalCamera", true);
  }
  const nlohmann::json& goal = JsonMember(answer, "goal_info");
  if (!goal.is_object())
    engine::Log::Warning("event_aqua_collect_goal_ok: no \"goal_info\"; the goal shows empty");
  const std::string current = goal.is_object() ? JsonText(goal, "curr_cnt") : std::string();
  const std::string wanted = goal.is_object() ? JsonText(goal, "goal_cnt") : std::string();
  if (GameObject* panel = scenelookup::Required(manager->MyGoalPanelInfo, "MyGoalPanelInfo")) {
    scenelookup::SetLabel(*panel, "Label_now", current);
    scenelookup::SetLabel(*panel, "Label_max", wanted);
    scenelookup::SetLabel(*panel, "Label_pointnum", goal.is_object() ? JsonText(goal, "reward_point") : "");
    // The two counts are compared as texts: "3" against "10" hides the complete mark, while equal
    // texts leave its state alone.
    if (current != wanted) scenelookup::SetActive(*panel, kCompleteMark, false);
  }
  GameObject* grid = scenelookup::Required(manager->EventMyCollectGoalGrid, "EventMyCollectGoalGrid");
  if (grid) {
    engine::DestroyChildren(grid);
    fishlist::Blink(grid);
  }
  // Emptied before the rows are added below, so that nothing from an earlier answer remains in it.
  so.MissionAquaGoalDummyList.clear();
  const nlohmann::json& list = JsonMember(answer, "event_aqua_collect_goal_list");
  if (!list.is_array())
    engine::Log::Warning("event_aqua_collect_goal_ok: no goal list; no goal row is shown");
  int index = 0;
  if (list.is_array()) {
    for (const nlohmann::json& entry : list) {
      if (!entry.is_object()) continue;
      // The index grows only for entries that are objects. For an object, a null and another
      // object, the two rows get 0 and 1.
      manager->AddEventAquaCollectGoal(so.aquaEventType, ReadGoal(entry), index++);
    }
  }
  fishlist::LayOut(grid, false);
}

void Bind() {
  DispatchTable::Bind("RecvEventAquaInfoOK", RecvEventAquaInfoOK);
  DispatchTable::Bind("RecvEventAquaFishListOK", RecvEventAquaFishListOK);
  DispatchTable::Bind("RecvEventAquaCollectGoalOK", RecvEventAquaCollectGoalOK);
  pointrewardanswers::Bind();
}

}  // namespace eventaquaanswers
