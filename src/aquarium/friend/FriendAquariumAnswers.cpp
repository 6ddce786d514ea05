/*
 * Fills a visit to a friend's aquarium from two answers. The tank-list answer rebuilds the tank
 * rows and, for a tank marked as base, stores its id in SharedObject2 and requests its fish. The
 * fish answer uses that stored id for the background, then rebuilds the fish rows and models. Both
 * need the scene's FriendAquariumManager and stop without it.
 */
#include "aquarium/friend/FriendAquariumAnswers.h"

#include <memory>
#include <string>
#include <vector>

#include "aquarium/AquariumInfo.h"
#include "aquarium/answers/AquariumListAnswers.h"
#include "aquarium/answers/FishListSteps.h"
#include "aquarium/friend/FriendAquariumManager.h"
#include "aquarium/requests/AquariumPackets.h"
#include "core/language/LocalHelper.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/UIScrollView.h"

using engine::GameObject;
using engine::Log;

namespace friendaquariumanswers {
namespace {

// What the friend's fish list passes for the fields it has not: the visit earns and sells nothing.
const std::string kNoValue = "0";

// The reset runs as a coroutine on the packet analyzer, so it can go on after the handler has
// returned. A missing grid is ignored.
void ResetScroll(const PacketReply& r, GameObject* grid) {
  if (!grid) return;
  r.analyzer.StartCoroutine(r.analyzer.ResetScrollViewPosition(grid));
}

}  // namespace

void RecvFriendAquariumListOK(const PacketReply& r) {
  FriendAquariumManager* manager = FriendAquariumManager::FindForList("friend_aquarium_list_ok");
  if (!manager) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  GameObject* grid = scenelookup::Required(manager->AquariumGrid, "AquariumGrid");
  // Without the grid the handler stops before reading any tank, so the base tank's fish are not
  // requested either.
  if (!grid) return;
  aquariumlistanswers::ClearTankRows(*grid);

  const nlohmann::json& list = JsonMember(r.Json(), "aquarium_list");
  if (!list.is_array()) Log::Warning("friend_aquarium_list_ok: no tank list; no tank is shown");
  static const nlohmann::json kNoTanks = nlohmann::json::array();
  bool first = true;
  // Both sides of the choice are const lvalues, so the loop walks the answer itself and copies
  // nothing. Anything but an array walks the static empty one and adds no row.
  for (const nlohmann::json& element : list.is_array() ? list : kNoTanks) {
    if (!element.is_object()) continue;
    const std::shared_ptr<AquariumInfo> tank = aquariumlistanswers::ReadTank(element);
    manager->AddAquarium(tank);
    if (tank->base_yn == "Y") {
      // The id is stored before the request because the fish answer reads it for the background.
      // If no tank has "Y", this handler requests no fish.
      so.FriendAquaID = tank->aquarium_id;
      AquariumPackets::SendFriendAquariumInfo(tank->aquarium_seq);
      if (GameObject* top = scenelookup::Required(manager->normalAquaFishTop, "normalAquaFishTop"))
        scenelookup::SetLabel(*top, "Label_Max_Fish", tank->max_fish_cnt);
    }
    // The title comes from the first entry that is an object, whether or not it is the base tank.
    // An id of "2" looks up the text "2_Title".
    if (first) {
      if (GameObject* title = scenelookup::Required("fish_list", FriendAquariumManager::kTitle))
        scenelookup::SetLabel(*title, LocalHelper::GetLangServer(tank->aquarium_id + "_Title").txt);
      first = false;
    }
  }

  if (GameObject* view = grid->parent()) {
    if (auto* scroll = view->GetComponent<engine::UIScrollView>()) scroll->ResetPosition();
  }
  fishlist::LayOut(grid, false);
  ResetScroll(r, grid);
}

void RecvFriendAquariumFishListOK(const PacketReply& r) {
  FriendAquariumManager* manager = FriendAquariumManager::FindForList("friend_aquarium_info_ok");
  if (!manager) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  const nlohmann::json& list = JsonMember(r.Json(), "aquarium_fish_list");
  if (!list.is_array()) Log::Warning("friend_aquarium_info_ok: no fish list; the tank shows no fish");
  const std::vector<const nlohmann::json*> known = fishlist::KnownFish(list, "friend_aquarium_info_ok");
  const int count = static_cast<int>(known.size());

  // Runs before the check for an empty tank, so a tank without fish gets its background too.
  fishlist::ShowTankBackground(*manager, so.FriendAquaID, count, "friend_aquarium_info_ok");
  // Also set before that check, so an empty tank leaves 0 here and not the count of the tank shown
  // before.
  so.AquaFishLoadingCount = count;
  fishlist::ClearFish(*manager);
  if (count == 0) {
    fishlist::HideWaiting();
    return;
  }
  GameObject* grid = manager->FishGrid.get();
  fishlist::Blink(grid);
  // Emptied before the loop so that the load at the end starts from this tank's fish alone.
  FriendAquariumManager::pathlist.clear();
  so.m_AquaFishCnt = count;

  for (int i = 0; i < count; ++i) {
    const nlohmann::json& fish = *known[static_cast<std::size_t>(i)];
    const std::string seq = JsonText(fish, "fishing_seq");
    const std::string id = JsonText(fish, "fish_id");
    const std::string weight = JsonText(fish, "weight");
    const std::string rarity = JsonText(fish, "rarity");
    const std::string height = JsonText(fish, "height");
    const std::string grade = JsonText(fish, "grade");
    const std::string maxClone = JsonText(fish, "max_clone_qty");
    const std::string curClone = JsonText(fish, "curr_clone_qty");
    const std::string name = fishlist::ServerText(fish, "k_name");
    // The model takes the id as a number and the position i among the known fish; the row below
    // takes the id as text.
    manager->Add3DFish(seq, engine::ParseInt32(id), i, height);
    manager->AddFishInfoPrefab(seq, id, name, weight, "", kNoValue, rarity, kNoValue, height, kNoValue, grade,
                               maxClone, curClone, kNoValue);
  }
  if (GameObject* top = scenelookup::Required(manager->normalAquaFishTop, "normalAquaFishTop"))
    scenelookup::SetLabel(*top, "Label_Now_Fish", std::to_string(count));
  fishlist::LayOut(grid, false);
  so.ResetGrid(grid);
  ResetScroll(r, grid);
  fishlist::HideWaiting();
  // Comes last, when all fish have been added and the grid is laid out.
  fishlist::LoadQueuedModels();
}

void Bind() {
  DispatchTable::Bind("RecvFriendAquariumListOK", RecvFriendAquariumListOK);
  DispatchTable::Bind("RecvFriendAquariumFishListOK", RecvFriendAquariumFishListOK);
}

}  // namespace friendaquariumanswers
