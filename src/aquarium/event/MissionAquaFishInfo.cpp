/*
 * Opens the event fish panel for the clicked row and starts loading that fish's model. The row's
 * own aquafishcom supplies both the sequence number and the fish id.
 */
#include "aquarium/event/MissionAquaFishInfo.h"

#include <string>

#include "app/assets/AssetLoad.h"
#include "aquarium/scene/aquafishcom.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/xml/XmlDatabase.h"
#include "fishing/session/stageselect/Fish_info.h"
#include "platform/Log.h"
#include "platform/OptString.h"

using engine::GameObject;

void MissionAquaFishInfo::OnClick() {
  if (_check_delayTime()) return;
  GameObject* holder = scenelookup::Required("Fish_info");
  auto* info = holder ? scenelookup::RequiredComponent<Fish_info>(*holder, "Fish_info") : nullptr;
  auto* fish = scenelookup::RequiredComponent<aquafishcom>(*gameObject(), "aquafishcom");
  if (!info || !fish) return;
  scenelookup::SetActive(info->Missionfishinfo, "Fish_info.Missionfishinfo", true);
  SharedObject2& so = *SharedObject2::GetInstance();
  // The selection is kept by sequence number; the fish id serves only to look up the record.
  so.m_CurClickFishID = std::to_string(fish->seq);

  const auto record = XmlDatabase::GetInstance()->GetFishInfo(fish->ID);
  AssetLoad* loader = AssetLoad::Find();
  // The panel is already open at this point, so a missing record or loader costs only the model.
  if (!record) {
    engine::Log::Warning("MissionAquaFishInfo: no fish record for the fish id " + std::to_string(fish->ID) +
                         "; the panel shows no model");
  } else if (!loader) {
    scenelookup::ErrorOnce("aquarium: no asset loader on SceneManager; the fish models are not loaded");
  } else {
    // Set before the load is requested, and only when one is.
    so.MissionAquaFishSelect = true;
    loader->SetCoroutineFuntion("fish", record->m_sFileName.value_or(""), -1, 0);
  }
}
