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
  if (auto* control = scenelookup::RequiredComponent<ControlAquaGoldEffect>(*effect, "ControlAquaGoldEffect"))
    control->ResetLifeTime();
  if (camera) camera->SetActive(true);
  Session().g_AquaHavist = true;
}

// The shown tank's header loses the moved fish.
void CountMovedFish(AquariumManager* manager) {
  const AquariumInfo* tank = Session().prevSelectAquaInfo.get();
  if (!tank) {
    engine::Log::Warning("aquarium_move_fish_ok: no tank is selected; the fish count stays");
    return;
  }
  const auto count = engine::TryParseInt32(tank->curr_fish_cnt);
  if (!count) {
    engine::Log::Warning("aquarium_move_fish_ok: the fish count \"" + tank->curr_fish_cnt +
                         "\" is not a whole number; the fish count stays");
    return;
  }
  GameObject* top =
      manager ? scenelookup::Required(manager->normalAquaFishTop, "normalAquaFishTop") : nullptr;
  if (top) scenelookup::SetLabel(*top, "Label_Now_Fish", std::to_string(static_cast<long long>(*count) - 1));
}

}  // namespace

void RecvAquaHavestOK(const PacketReply&) {
  AquariumPackets::SendAquariumList();
  CharacterPackets::SendMainInfo(eScene::SCENE_AQUA_INFO);
  RestartGoldEffect();
}

void RecvAquariumSetBaseOK(const PacketReply&) {
  AquariumPackets::SendAquariumList();
  Session().currAquaEvent = AquaEvent::SetBaseAqua;
  GlobalFunc::LocalLanguagePopup("109");
}

void RecvAquariumSellOK(const PacketReply&) {
  AquariumPackets::SendAquariumList();
  CharacterPackets::SendMainInfo(eScene::SCENE_AQUA_BUY);
}

void RecvAquaMoveFishOK(const PacketReply&) {
  AquariumPackets::SendAquariumList();
  AquariumManager* manager = AquariumManager::Find();
  if (manager) {
    scenelookup::SetActive(manager->MoveAquaPopup, "MoveAquaPopup", false);
    scenelookup::SetActive(manager->FishInfo, "FishInfo", false);
  }
  CountMovedFish(manager);
  GlobalFunc::LocalLanguagePopup("84");
}

void Bind() {
  DispatchTable::Bind("RecvAquaHavestOK", RecvAquaHavestOK);
  DispatchTable::Bind("RecvAquariumSetBaseOK", RecvAquariumSetBaseOK);
  DispatchTable::Bind("RecvAquariumSellOK", RecvAquariumSellOK);
  DispatchTable::Bind("RecvAquaMoveFishOK", RecvAquaMoveFishOK);
}

}  // namespace tankactionanswers
