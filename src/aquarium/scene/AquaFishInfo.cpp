/*
 * Fills the fish information popup from the aquafishcom of the clicked row. The click shows the
 * price, stores the fish's seq in SharedObject2, asks the asset loader for the model and then
 * writes the length. In a friend's aquarium it also shows the last visitor. A missing record or
 * loader costs just the model; the other steps still run.
 */
#include "aquarium/scene/AquaFishInfo.h"

#include "app/assets/AssetLoad.h"
#include "aquarium/scene/aquafishcom.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/xml/XmlDatabase.h"
#include "fishing/session/stageselect/Fish_info.h"
#include "platform/Log.h"
#include "platform/OptString.h"

using engine::GameObject;

namespace {

// The friend's aquarium shows who last visited the fish, when the answer said so.
void ShowLastVisitor(const aquafishcom& fish) {
  GameObject* root = GameObject::Find(AquaFishInfo::kFriendRoot);
  // Without the friend's UI root this is not a friend's aquarium, and there is no panel to fill.
  if (!root) return;
  GameObject* panel = scenelookup::Required(*root, AquaFishInfo::kLastVisitor);
  if (!panel) return;
  // One of the three texts is enough to show the panel; the others may then be empty.
  const bool known =
      !fish.m_LastAccess.empty() || !fish.m_LastCharName.empty() || !fish.m_LastCharLev.empty();
  // Also switches the panel off, so that the visitor of a fish clicked earlier does not stay on
  // view.
  panel->SetActive(known);
  if (!known) return;
  scenelookup::SetLabel(*panel, "Label_id", fish.m_LastCharName);
  scenelookup::SetLabel(*panel, "Label_level", fish.m_LastCharLev);
  scenelookup::SetLabel(*panel, "minute/Label_minnum", fish.m_LastAccess);
}

}  // namespace

void AquaFishInfo::OnClick() {
  if (_check_delayTime()) return;
  GameObject* holder = GameObject::Find("Fish_info");
  if (!holder) return;
  auto* info = scenelookup::RequiredComponent<Fish_info>(*holder, "Fish_info");
  auto* fish = scenelookup::RequiredComponent<aquafishcom>(*gameObject(), "aquafishcom");
  if (!info || !fish) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  if (GameObject* popup = scenelookup::Required(info->fishinfo, "Fish_info.fishinfo")) {
    popup->SetActive(true);
    if (GameObject* price = popup->FindChild("Sell_value"))
      scenelookup::SetLabel(*price, "Label", std::to_string(fish->sell_cost));
  }
  // Stored before the model is looked up, so the fish is selected even if no model can be shown.
  so.curFishSeq = std::to_string(fish->seq);

  const auto record = XmlDatabase::GetInstance()->GetFishInfo(fish->ID);
  AssetLoad* loader = AssetLoad::Find();
  if (!record) {
    engine::Log::Warning("AquaFishInfo: no fish record for the fish id " + std::to_string(fish->ID) +
                         "; the popup shows no model");
  } else if (!loader) {
    scenelookup::ErrorOnce("aquarium: no asset loader on SceneManager; the fish models are not loaded");
  } else {
    // Set before the loader is called, so the flag is already in place while the load runs.
    so.AquaFishSelect = true;
    loader->SetCoroutineFuntion("fish", record->m_sFileName.value_or(""), -1, 0);
  }

  if (GameObject* height = scenelookup::Required("UI Root (2D)", kHeightLabel))
    scenelookup::SetLabel(*height, fish->m_Height + "cm");
  ShowLastVisitor(*fish);
}
