/*
 * Fills the tank shop from the server's store list and follows up a purchase. The store handler
 * rebuilds the grid, opens the popup and then resets the scroll position. A purchase asks for
 * fresh tanks and player data and sends the waiting fish on its way; the tank list handler later
 * uses buyAquaid to credit that fish to the new tank, which is why a refusal has to clear it.
 */
#include "aquarium/answers/AquariumShopAnswers.h"

#include <string>
#include <string_view>

#include "aquarium/WaitingFish.h"
#include "aquarium/requests/AquariumPackets.h"
#include "aquarium/scene/AquariumManager.h"
#include "character/requests/CharacterPackets.h"
#include "core/language/LocalHelper.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "platform/Log.h"
#include "platform/UILayout.h"
#include "platform/UIScrollView.h"

using engine::GameObject;
using engine::Log;

namespace aquariumshopanswers {
namespace {

// Empty text is returned as it is, without a language lookup, so a row without a description
// simply shows none.
std::string ServerText(const nlohmann::json& row, std::string_view key) {
  const std::string text = JsonText(row, key);
  return text.empty() ? text : LocalHelper::GetLangServer(text).txt;
}

void ResetScroll(GameObject& grid) {
  if (GameObject* view = grid.parent()) {
    if (auto* scroll = view->GetComponent<engine::UIScrollView>()) scroll->ResetPosition();
  }
  // The layout is marked for a later reposition instead of being run here; a grid without a layout
  // or scroll view is left alone.
  if (auto* layout = grid.GetComponent<engine::UIWidgetContainer>()) layout->repositionNow = true;
}

}  // namespace

void RecvAquariumStoreListOK(const PacketReply& r) {
  AquariumManager* manager = AquariumManager::FindForList("aquarium_store_list_ok");
  if (!manager) return;
  GameObject* grid = scenelookup::Required(manager->AquaShopGrid, "AquaShopGrid");
  if (!grid) return;
  engine::DestroyChildren(grid);
  // Hiding and showing the emptied grid makes it rebuild before the new rows are added.
  grid->SetActive(false);
  grid->SetActive(true);
  const auto list = r.Json().find("aquarium_store_list");
  if (list == r.Json().end() || !list->is_array()) {
    Log::Warning("aquarium_store_list_ok: no tank list; the shop shows no tank");
  } else {
    for (const nlohmann::json& row : *list) {
      if (!row.is_object()) continue;
      manager->AddShopAquarium(JsonText(row, "aquarium_id"), ServerText(row, "aquarium_nm"),
                               JsonText(row, "max_fish_cnt"), JsonText(row, "max_gold"),
                               JsonText(row, "req_lvl"), JsonText(row, "currency"), JsonText(row, "price"),
                               ServerText(row, "desc"));
    }
  }
  scenelookup::SetActive(manager->AquaShopPopup, "AquaShopPopup", true);
  ResetScroll(*grid);
  // The position is reset a second time from a coroutine, which can run on after this handler has
  // returned.
  r.analyzer.StartCoroutine(r.analyzer.ResetScrollViewPosition(grid));
}

void RecvAquariumPurchaseOK(const PacketReply&) {
  // The list is requested before the waiting fish is sent, so its answer may not hold that fish
  // yet. CountBoughtTank makes up for this by adding one to the bought tank while
  // AddToAquaFailFish is set.
  AquariumPackets::SendAquariumList();
  CharacterPackets::SendMainInfo(eScene::SCENE_AQUA_BUY);
  WaitingFish::SendToBoughtTank();
  scenelookup::SetActive("Popup_BuyOK", "Camera", true);
}

void RecvAquariumPurchaseFail(const PacketReply&) {
  // The refused tank type is not the bought one: the next tank list must not count the waiting
  // fish into an owned tank of that type.
  SharedObject2::GetInstance()->buyAquaid.clear();
}

void Bind() {
  DispatchTable::Bind("RecvAquariumStoreListOK", RecvAquariumStoreListOK);
  DispatchTable::Bind("RecvAquariumPurchaseOK", RecvAquariumPurchaseOK);
  DispatchTable::Bind("RecvAquariumPurchaseFail", RecvAquariumPurchaseFail);
}

}  // namespace aquariumshopanswers
