#include "aquarium/friend/IngameFriendFishList.h"

#include "aquarium/requests/AquariumPackets.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "platform/Log.h"

void IngameFriendFishList::OnClick() {
  if (_check_delayTime()) return;
  if (engine::GameObject* list = scenelookup::Required(fish_list, "IngameFriendFishList.fish_list"))
    list->SetActive(true);
  if (once) return;
  once = true;
  const std::string& seq = SharedObject2::GetInstance()->CurfriendAquaSeq;
  if (seq.empty()) {
    // A request without a tank number names no tank; the server could only refuse it.
    engine::Log::Warning("IngameFriendFishList: no friend's tank is known; its fish are not asked for");
    return;
  }
  if (engine::GameObject::Find("SceneManager/PacketSender")) AquariumPackets::SendFriendAquariumInfo(seq);
}
