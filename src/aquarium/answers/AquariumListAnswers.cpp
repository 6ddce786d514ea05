/*
 * Turns the server's tank list and one tank's fish list into rows, gold labels and swimming models
 * in the aquarium scene. The tank list answer rebuilds the rows, settles which tank is selected,
 * and then follows currAquaEvent: it asks for that tank's fish, takes one shown fish away, or
 * leaves the fish alone. A fish list that was asked for arrives at the second handler, which
 * replaces the fish rows and models and starts the asset loader last. The two share the selection,
 * the representative tank and the loading count through SharedObject2, and both return at once
 * when no AquariumManager is found.
 */
#include "aquarium/answers/AquariumListAnswers.h"

#include <memory>
#include <string>
#include <vector>

#include "aquarium/AquaEnums.h"
#include "aquarium/AquaNumbers.h"
#include "aquarium/AquariumInfo.h"
#include "aquarium/answers/FishListSteps.h"
#include "aquarium/requests/AquariumPackets.h"
#include "aquarium/scene/AquariumManager.h"
#include "aquarium/scene/AquariumObj.h"
#include "aquarium/scene/aquafishcom.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/xml/XmlDatabase.h"
#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/PacketReply.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/OptString.h"
#include "platform/UILayout.h"
#include "platform/UIScrollView.h"

using engine::GameObject;
using engine::Log;
using fishlist::Blink;
using fishlist::ClearFish;
using fishlist::HideWaiting;
using fishlist::LayOut;

namespace aquariumlistanswers {
namespace {

constexpr int kTankRows = 5;
constexpr const char* kHourGold = "Camera/Fish_Supply_Value/Label_hourgoldnum";

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

// The tank type just bought takes the fish that waited for room: its first tank shows one more.
void CountBoughtTank(AquariumInfo& tank, bool& boughtDone) {
  SharedObject2& so = Session();
  // Clearing buyAquaid at the end stops the matching, so with two tanks of the bought type just
  // the first in the list is raised, for example from 3 fish to 4, and a later list raises none.
  if (boughtDone || so.buyAquaid.empty() || tank.aquarium_id != so.buyAquaid) return;
  if (!so.AddToAquaFailFish.empty()) {
    tank.curr_fish_cnt = std::to_string(aquanumbers::Int(tank.curr_fish_cnt, "fish count") + 1);
    so.AddToAquaFailFish.clear();
  }
  so.buyAquaid.clear();
  boughtDone = true;
}

// The server gives gold per second and the label shows it per hour: 0.5 becomes 0.5 * 3600 = 1800.
void ShowHourGold(const std::string& goldPerSec) {
  if (GameObject* label = scenelookup::Required("UI Root (2D)", kHourGold))
    scenelookup::SetLabel(
        *label, aquanumbers::NoDecimals(aquanumbers::Float(goldPerSec, "gold per second") * 3600.0));
}

void ShowGoldLabels(const AquariumInfo& tank) {
  if (AquariumObj* panels = AquariumObj::Find()) {
    if (GameObject* gold = scenelookup::Required(panels->Obj1, "Obj1")) {
      scenelookup::SetLabel(*gold, "Label_Currgold",
                            std::to_string(aquanumbers::Whole(tank.curr_gold, "current gold")));
      scenelookup::SetLabel(*gold, "Label_Maxgold", tank.max_gold);
    }
  }
  ShowHourGold(tank.gold_per_sec);
}

// Gives -1 for a null object or one without an aquafishcom, so callers can compare any child
// without checking it first.
int SeqOf(GameObject* obj) {
  const aquafishcom* fish = obj ? obj->GetComponent<aquafishcom>() : nullptr;
  return fish ? fish->seq : -1;
}

// The shown tank loses the fish `curFishSeq` (sold or moved): its first row and its first model.
void RemoveShownFish(AquariumManager& manager) {
  SharedObject2& so = Session();
  const std::string seq = engine::TextOrEmpty(so.curFishSeq);
  const auto removeFirst = [&seq](GameObject* parent) {
    if (!parent) return;
    for (GameObject* child : parent->children()) {
      if (std::to_string(SeqOf(child)) == seq) {
        // The return follows the destroy at once, so the loop never walks on through a child list
        // that the destroy may have changed.
        engine::Destroy(child);
        return;
      }
    }
  };
  GameObject* grid = scenelookup::Required(manager.FishGrid, "FishGrid");
  removeFirst(grid);
  Blink(grid);
  LayOut(grid, false);
  so.ResetGrid(grid);
  // Row and model are separate objects that carry the same sequence, so the crowd needs its own
  // pass; without it the fish would leave the list and still swim.
  removeFirst(scenelookup::Required(manager.m_FishCrowd, "m_FishCrowd"));
}

}  // namespace

// Numbers stay as the text the server sent; they are converted where they are counted or shown, so
// a bad value is met there and not here.
std::shared_ptr<AquariumInfo> ReadTank(const nlohmann::json& tank) {
  auto info = std::make_shared<AquariumInfo>();
  info->aquarium_id = JsonText(tank, "aquarium_id");
  info->max_fish_cnt = JsonText(tank, "max_fish_cnt");
  info->max_gold = JsonText(tank, "max_gold");
  info->aquarium_seq = JsonText(tank, "aquarium_seq");
  info->curr_fish_cnt = JsonText(tank, "curr_fish_cnt");
  info->curr_gold = JsonText(tank, "curr_gold");
  info->gold_per_sec = JsonText(tank, "gold_per_sec");
  info->base_yn = JsonText(tank, "base_yn");
  info->sell_cost = JsonText(tank, "sell_cost");
  info->aquarium_nm = fishlist::ServerText(tank, "aquarium_nm");
  return info;
}

void ClearTankRows(GameObject& grid) {
  SharedObject2& so = Session();
  engine::DestroyChildren(&grid);
  Blink(&grid);
  // The rows of the last list are gone: nothing of them stays selected.
  so.prevSelectAqua = nullptr;
  // Each row reference is dropped together with its info, because the list handler goes on with a
  // selection just when both halves are present.
  so.prevSelectAquaInfo.reset();
  so.baseAqua = nullptr;
  so.baseAquaInfo.reset();
}

void RecvAquariumListOK(const PacketReply& r) {
  AquariumManager* manager = AquariumManager::FindForList("aquarium_list_ok");
  if (!manager) return;
  SharedObject2& so = Session();
  GameObject* grid = scenelookup::Required(manager->AquariumGrid, "AquariumGrid");
  if (!grid) return;
  ClearTankRows(*grid);

  const nlohmann::json& list = JsonMember(r.Json(), "aquarium_list");
  if (!list.is_array()) Log::Warning("aquarium_list_ok: no tank list; no tank is shown");
  int tanks = 0;
  // Tells whether the tank remembered in selectAquaSeq is still in the list; it may be gone, for
  // example after a sale.
  bool matched = false;
  bool boughtDone = false;
  if (list.is_array()) {
    for (const nlohmann::json& element : list) {
      if (!element.is_object()) continue;
      std::shared_ptr<AquariumInfo> tank = ReadTank(element);
      // Has to come before AddAquarium, so that the new row is built from the raised fish count.
      CountBoughtTank(*tank, boughtDone);
      manager->AddAquarium(tank);
      matched = matched || tank->aquarium_seq == so.selectAquaSeq;
      ++tanks;
    }
  }
  // Places without a tank get a buy button: 3 tanks leave i = 3 and 4, so two buttons; 5 or more
  // tanks leave none. Elements that are no objects were not counted as tanks.
  for (int i = tanks; i < kTankRows; ++i) manager->AddAquaBuyBtn();

  if (!matched) {
    // ClearTankRows emptied baseAqua, so a row found here was set while the new rows were being
    // built. It becomes the selection, and its two sprites are switched on to show that.
    if (GameObject* base = so.baseAqua.get()) {
      so.prevSelectAqua = base;
      so.prevSelectAquaInfo = so.baseAquaInfo;
      scenelookup::SetActive(*base, "Sprite (icon_represent)", true);
      scenelookup::SetActive(*base, "Sprite (bg_aquaselect)", true);
    } else {
      Log::Warning("aquarium_list_ok: no tank is selected or representative; no fish list is asked for");
    }
  }

  if (so.prevSelectAqua && so.prevSelectAquaInfo) {
    const AquariumInfo& selected = *so.prevSelectAquaInfo;
    // Entering or choosing a tank needs its fish from the server. After a sale or a move the shown
    // list is still right but for one fish, so that one is removed in place and no list is
    // requested. A new representative tank or collected gold changes no fish.
    switch (so.currAquaEvent) {
      case AquaEvent::FirstEnter:
      case AquaEvent::SelectAqua:
        AquariumPackets::SendAquariumFishList(selected.aquarium_seq);
        break;
      case AquaEvent::SellFish:
      case AquaEvent::FishMove:
        RemoveShownFish(*manager);
        break;
      case AquaEvent::SetBaseAqua:
      case AquaEvent::GetGold:
        break;
    }
    // Runs for each event, since the gold may have changed even where the fish have not.
    ShowGoldLabels(selected);
  }

  if (GameObject* view = grid->parent()) {
    if (auto* scroll = view->GetComponent<engine::UIScrollView>()) scroll->ResetPosition();
  }
  LayOut(grid, false);
  GameObject* fishGrid = manager->FishGrid.get();
  LayOut(fishGrid, true);
  Blink(fishGrid);
}

void RecvAquariumFishListOK(const PacketReply& r) {
  AquariumManager* manager = AquariumManager::FindForList("aquarium_fish_list_ok");
  if (!manager) return;
  SharedObject2& so = Session();
  const nlohmann::json& answer = r.Json();
  const nlohmann::json& tank = JsonMember(answer, "aquarium_info");
  if (tank.is_object()) {
    // Kept as the tank whose fish are on show; without "aquarium_info" the previous value stays.
    SharedObject2::curAquarium = JsonText(tank, "aquarium_seq");
    ShowHourGold(JsonText(tank, "gold_per_sec"));
    if (AquariumObj* panels = AquariumObj::Find()) {
      if (GameObject* gold = scenelookup::Required(panels->Obj1, "Obj1"))
        scenelookup::SetLabel(*gold, "Label_Maxgold", JsonText(tank, "max_gold"));
    }
  } else {
    Log::Warning("aquarium_fish_list_ok: no \"aquarium_info\"; the tank's gold labels stay as they were");
  }

  // The fish that have a record; the others get no row and no model.
  const nlohmann::json& list = JsonMember(answer, "fish_list");
  // The pointers lead into the answer's JSON, so they may be used during this call but must not be
  // stored beyond it.
  const std::vector<const nlohmann::json*> known = fishlist::KnownFish(list, "aquarium_fish_list_ok");
  if (!list.is_array()) Log::Warning("aquarium_fish_list_ok: no fish list; the tank shows no fish");
  const int count = static_cast<int>(known.size());

  const std::string aquaId = tank.is_object() ? JsonText(tank, "aquarium_id") : std::string();
  fishlist::ShowTankBackground(*manager, aquaId, count, "aquarium_fish_list_ok");
  // Counts the fish with a record, not the length of the list: of 6 fish with one unknown id, 5
  // are expected. Counting the sixth would leave the loading waiting for a model that never comes.
  so.AquaFishLoadingCount = count;

  // Stands before the check for an empty list, so the fish of the previous tank disappear also
  // when the new tank has none.
  ClearFish(*manager);
  if (count == 0) {
    // An empty tank has no models to load, so the waiting indicator goes away here and the loader
    // is not started.
    HideWaiting();
    return;
  }
  GameObject* grid = manager->FishGrid.get();
  Blink(grid);
  AquariumManager::pathlist.clear();
  scenelookup::SetActive(manager->normalAquaFishTop, "normalAquaFishTop", true);
  scenelookup::SetActive(manager->eventAquaFishTop, "eventAquaFishTop", false);
  so.m_AquaFishCnt = count;
  if (GameObject* top = manager->normalAquaFishTop.get())
    scenelookup::SetLabel(*top, "Label_Now_Fish", std::to_string(count));

  for (int i = 0; i < count; ++i) {
    const nlohmann::json& fish = *known[static_cast<std::size_t>(i)];
    const std::string seq = JsonText(fish, "fishing_seq");
    const std::string id = JsonText(fish, "fish_id");
    const std::string height = JsonText(fish, "height");
    // The id is sure to parse, as KnownFish let through just those that read as a whole number and
    // have a record. The index i counts the shown fish without gaps.
    manager->Add3DFish(seq, engine::ParseInt32(id), i, height);
    manager->AddFishInfoPrefab(
        seq, id, fishlist::ServerText(fish, "k_name"), JsonText(fish, "weight"), JsonText(fish, "clear_dt"),
        JsonText(fish, "base_cost"), JsonText(fish, "rarity"), JsonText(fish, "sell_cost"), height,
        JsonText(fish, "ex_cost"), JsonText(fish, "grade"), JsonText(fish, "max_clone_qty"),
        JsonText(fish, "curr_clone_qty"), JsonText(fish, "gold_per_hour"));
  }
  LayOut(grid, false);
  so.ResetGrid(grid);
  HideWaiting();
  // Comes after the loop, so that the loader starts with each fish of the list already added.
  fishlist::LoadQueuedModels();
}

void Bind() {
  DispatchTable::Bind("RecvAquariumListOK", RecvAquariumListOK);
  DispatchTable::Bind("RecvAquariumFishListOK", RecvAquariumFishListOK);
}

}  // namespace aquariumlistanswers
