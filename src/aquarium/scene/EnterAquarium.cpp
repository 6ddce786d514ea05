/*
 * Shows one tank of the list, taking its data from the AquaComp on the button's parent row.
 * OnClick finds the row and the manager and passes them to the static ShowTank, which takes its
 * manager and gold text as arguments so that it serves either aquarium. ShowTank records the
 * choice in SharedObject2, where the other tank buttons read it.
 */
#include "aquarium/scene/EnterAquarium.h"

#include "aquarium/AquaEnums.h"
#include "aquarium/AquaNumbers.h"
#include "aquarium/AquariumInfo.h"
#include "aquarium/requests/AquariumPackets.h"
#include "aquarium/scene/AquaComp.h"
#include "aquarium/scene/AquariumManager.h"
#include "aquarium/scene/AquariumObj.h"
#include "aquarium/scene/SelectAquarium.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"

using engine::GameObject;

void EnterAquarium::OnClick() {
  if (_check_delayTime()) return;
  GameObject* row = gameObject()->parent();
  AquaComp* tank = row ? scenelookup::RequiredComponent<AquaComp>(*row, "AquaComp") : nullptr;
  if (!tank) return;
  ShowTank(*row, *tank, AquariumManager::Find(),
           std::to_string(aquanumbers::Whole(tank->curr_gold, "current gold")));
}

void EnterAquarium::ShowTank(GameObject& row, const AquaComp& tank, AquaManagerBase* manager,
                             const std::string& currGold) {
  SharedObject2& so = *SharedObject2::GetInstance();
  // The earlier selection's record takes its fish count from the tank now being shown.
  if (so.prevSelectAquaInfo) so.prevSelectAquaInfo->curr_fish_cnt = tank.cur_fish;
  SelectAquarium::Highlight(row);
  if (so.IsFriendAqurium) {
    AquariumPackets::SendFriendAquariumInfo(tank.seq);
  } else {
    // Only the request differs between a friend's tank and the player's own; the steps after it
    // are shared.
    AquariumPackets::SendAquariumFishList(tank.seq);
  }
  if (manager) manager->ShowFishTop(tank.cur_fish, tank.max_fish, tank.id);
  so.selectAquaSeq = tank.seq;
  so.currAquaEvent = AquaEvent::SelectAqua;
  if (GameObject* havest = GameObject::Find("havest")) {
    scenelookup::SetLabel(*havest, "Label_Currgold", currGold);
    scenelookup::SetLabel(*havest, "Label_Maxgold", tank.max_gold);
    // The rate is stored per second and shown per hour: 0.5 gold per second gives 0.5 * 3600 =
    // 1800.
    scenelookup::SetLabel(
        *havest, "Label_hourgoldnum",
        aquanumbers::NoDecimals(aquanumbers::Float(tank.goldpersec, "gold per second") * 3600.0));
  }
  if (AquariumObj* panels = AquariumObj::Find()) panels->Show();
  if (GameObject* window = scenelookup::Required("AquariumList", kWindow)) {
    // Only x changes; y and z are read back so the window keeps its height and depth.
    const engine::Vector3 at = window->position();
    window->SetPosition({kWindowX, at.y, at.z});
  }
}
