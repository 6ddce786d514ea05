/*
 * Follows up the server's consent to an action on a tank: gold collected, representative tank
 * chosen, tank sold or fish moved. Each handler asks for the tank list again instead of changing
 * rows itself, and the list handler then redraws them according to currAquaEvent. Where gold may
 * have changed the player's main info is requested as well.
 */
#include "aquarium/answers/TankActionAnswers.h"

#include "aquarium/AquaEnums.h"
#include "aquarium/AquariumInfo.h"
#include "aquarium/requests/AquariumPackets.h"
#include "aquarium/scene/AquariumManager.h"
#include "aquarium/scene/ControlAquaGoldEffect.h"
#include "character/requests/CharacterPackets.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "net/dispatch/DispatchTable.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"

using engine::GameObject;

namespace tankactionanswers {
namespace {

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

// Hiding and showing the effect's camera starts it over, also while it still plays.
void RestartGoldEffect() {
  GameObject* effect = scenelookup::Required(ControlAquaGoldEffect::kObjectName);
  if (!effect) return;
  GameObject* camera = scenelookup::Required(*effect, "Camera");
  if (camera) camera->SetActive(false);
  // The lifetime is reset while the camera is hidden, so that the effect reappears with its full
  // time.
  if (auto* control = scenelookup::RequiredComponent<ControlAquaGoldEffect>(*effect, "ControlAquaGoldEffect"))
    control->ResetLifeTime();
  if (camera) camera->SetActive(true);
  // Not reached when the effect object is missing, so the flag is raised just for an effect that
  // exists.
  Session().g_AquaHavist = true;
}

}  // namespace

void RecvAquaHavestOK(const PacketReply&) {
  AquariumPackets::SendAquariumList();
  CharacterPackets::SendMainInfo(eScene::SCENE_AQUA_INFO);
  RestartGoldEffect();
}

void RecvAquariumSetBaseOK(const PacketReply&) {
  AquariumPackets::SendAquariumList();
  // Read when the list answer is handled: with SetBaseAqua the rows are rebuilt and the shown fish
  // are neither requested again nor removed.
  Session().currAquaEvent = AquaEvent::SetBaseAqua;
  GlobalFunc::LocalLanguagePopup("109");
}

void RecvAquariumSellOK(const PacketReply&) {
  // If the sold tank was the selected one, the new list no longer holds it and the selection falls
  // back to the representative tank.
  AquariumPackets::SendAquariumList();
  CharacterPackets::SendMainInfo(eScene::SCENE_AQUA_BUY);
}

void RecvAquaMoveFishOK(const PacketReply&) {
  AquariumPackets::SendAquariumList();
  AquariumManager* manager = AquariumManager::Find();
  // The answer can arrive after the aquarium was left; then there are no popups to close, but the
  // notice still appears.
  if (manager) {
    scenelookup::SetActive(manager->MoveAquaPopup, "MoveAquaPopup", false);
    scenelookup::SetActive(manager->FishInfo, "FishInfo", false);
  }
  if (manager) manager->ShowSelectedFishLessOne("aquarium_move_fish_ok");
  GlobalFunc::LocalLanguagePopup("84");
}

void Bind() {
  DispatchTable::Bind("RecvAquaHavestOK", RecvAquaHavestOK);
  DispatchTable::Bind("RecvAquariumSetBaseOK", RecvAquariumSetBaseOK);
  DispatchTable::Bind("RecvAquariumSellOK", RecvAquariumSellOK);
  DispatchTable::Bind("RecvAquaMoveFishOK", RecvAquaMoveFishOK);
}

}  // namespace tankactionanswers
