/*
 * Holds the steps that fish-list handlers put together to change the shown tank: filter the fish,
 * switch the background, clear the old rows and models, lay out the grid and start loading. The
 * loading picture and its flags go through SharedObject2, where other code can follow the
 * progress. Missing scene objects are passed over, so a step does what the scene allows.
 */
#include "aquarium/answers/FishListSteps.h"

#include "app/assets/AssetLoad.h"
#include "aquarium/scene/AquaManagerBase.h"
#include "aquarium/scene/AquaRowParts.h"
#include "core/language/LocalHelper.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/aquarium/AquaBackTable.h"
#include "data/xml/XmlDatabase.h"
#include "net/dispatch/PacketReply.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/OptString.h"
#include "platform/UILayout.h"

using engine::GameObject;

namespace fishlist {

// The result points into `list`, which must outlive it and stay unchanged. A list that is no array
// gives an empty result.
std::vector<const nlohmann::json*> KnownFish(const nlohmann::json& list, std::string_view resId) {
  std::vector<const nlohmann::json*> known;
  if (!list.is_array()) return known;
  for (const nlohmann::json& fish : list) {
    if (!fish.is_object()) continue;
    const std::string id = JsonText(fish, "fish_id");
    const auto whole = engine::TryParseInt32(id);
    // The id must be a whole number before the database is asked, so text such as "12a" is logged
    // and skipped like an unknown fish.
    if (whole && XmlDatabase::GetInstance()->GetFishInfo(*whole)) {
      known.push_back(&fish);
    } else {
      engine::Log::Warning(std::string(resId) + ": no fish record for the fish id \"" + id + "\" (seq " +
                           JsonText(fish, "fishing_seq") + "); not shown");
    }
  }
  return known;
}

void Blink(GameObject* obj) {
  if (!obj) return;
  obj->SetActive(false);
  obj->SetActive(true);
}

void LayOut(GameObject* grid, bool now) {
  // A null grid and a grid without a layout both end here, so callers may pass an unchecked
  // lookup.
  auto* layout = grid ? grid->GetComponent<engine::UIWidgetContainer>() : nullptr;
  if (!layout) return;
  if (now) {
    layout->Reposition();
  } else {
    layout->repositionNow = true;
  }
}

void HideWaiting() {
  scenelookup::SetActive("WaitLoading", "Camera", false);
  SharedObject2::GetInstance()->showwaitloadingback = false;
}

void ClearFish(AquaManagerBase& manager) {
  if (GameObject* grid = scenelookup::Required(manager.FishGrid, "FishGrid")) engine::DestroyChildren(grid);
  if (GameObject* crowd = scenelookup::Required(manager.m_FishCrowd, "m_FishCrowd"))
    engine::DestroyChildren(crowd);
}

void ShowBackground(AquaManagerBase& manager, const std::string& name) {
  for (AquaManagerBase::Ref& background : manager.aquaBackgrounds) {
    // Sets each background both ways in one pass; if none has this name, all of them end up
    // hidden.
    if (GameObject* obj = background.get()) obj->SetActive(obj->name() == name);
  }
}

void ShowTankBackground(AquaManagerBase& manager, const std::string& aquaId, int count,
                        std::string_view resId) {
  const AquaBackInfo* back = aquarows::BackgroundOf(aquaId);
  if (!back) {
    engine::Log::Warning(std::string(resId) + ": no background for the tank type \"" + aquaId +
                         "\"; the view stays");
    return;
  }
  const std::string name = engine::TextOrEmpty(back->Back);
  ShowBackground(manager, name);
  // An empty tank gets no loading picture, because there is no last model whose placing would take
  // it away.
  if (count > 0) StartLoadingPicture(name);
}

void StartLoadingPicture(const std::string& name) {
  SharedObject2& so = *SharedObject2::GetInstance();
  if (GameObject* pictures = scenelookup::Required("fish_list", AquaManagerBase::kLoadingPictures))
    scenelookup::SetActive(*pictures, name, true);
  // The name is kept because the picture is one of several, and whoever hides it later has to know
  // which one was shown.
  so.LoadingBackName = name;
  so.AquaFishLoading = true;
}

std::string ServerText(const nlohmann::json& object, std::string_view key) {
  const std::string text = JsonText(object, key);
  return text.empty() ? text : LocalHelper::GetLangServer(text).txt;
}

void LoadQueuedModels() {
  if (AssetLoad* loader = AssetLoad::Find()) {
    loader->LoadAquaFishList();
  } else {
    // Reported once and not per list, as a scene without the loader would repeat it for each tank
    // opened.
    scenelookup::ErrorOnce("aquarium: no asset loader on SceneManager; the fish models are not loaded");
  }
}

}  // namespace fishlist
