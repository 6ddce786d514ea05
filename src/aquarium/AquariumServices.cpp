/*
 * Carries out the aquarium interface by passing calls on to the packet senders, the open
 * aquarium's manager or the fish-info popup. It keeps no state of its own: the current catch and
 * the choice between own and friend's aquarium are read from SharedObject2 on every call.
 */
#include "aquarium/AquariumServices.h"

#include "aquarium/friend/FriendAquariumManager.h"
#include "aquarium/requests/AquariumPackets.h"
#include "aquarium/scene/AquariumManager.h"
#include "core/state/SharedObject2.h"
#include "fishing/session/stageselect/Fish_info.h"
#include "platform/Log.h"
#include "platform/OptString.h"

void AquariumServices::SendFishToAquarium() {
  AquariumPackets::SendFishToAquarium(engine::TextOrEmpty(SharedObject2::GetInstance()->curFishSeq));
}

void AquariumServices::SendFriendAquaCasting(int fishSeq) { AquariumPackets::SendFriendAquaCasting(fishSeq); }

void AquariumServices::SetAquaFish(engine::GameObject& fish, int index, const std::string& seq,
                                   const std::string& height, const std::string& fileName, int pattern) {
  AquaManagerBase* manager = nullptr;
  if (SharedObject2::GetInstance()->IsFriendAqurium) {
    manager = FriendAquariumManager::Find();
  } else {
    manager = AquariumManager::Find();
  }
  // No manager is found when the matching aquarium is not open; the fish is then left unplaced and
  // only a warning is written.
  if (!manager) {
    engine::Log::Warning("aquarium: no AquaManager to take the fish " + fileName);
    return;
  }
  manager->SetAquaFish(fish, index, seq, height, fileName, pattern);
}

engine::GameObject* AquariumServices::FishInfoPanel(bool mission) {
  engine::GameObject* holder = engine::GameObject::Find("Fish_info");
  auto* info = holder ? holder->GetComponent<Fish_info>() : nullptr;
  if (!info) return nullptr;
  // The slot itself may be unset, so callers must expect null even when the popup exists.
  return (mission ? info->MissionFishPanel : info->FishPanel).get();
}
