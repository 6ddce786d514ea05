/*
 * Sends the sale of curFishSeq and prepares what its answer will need. Outside the tutorial it
 * notes the price of a listed tank fish, which TakeAquariumPrice hands over once, and sets the
 * shared sale flags.
 */
#include "aquarium/scene/SellFish.h"

#include <utility>

#include "aquarium/AquaEnums.h"
#include "aquarium/scene/AquariumManager.h"
#include "aquarium/scene/aquafishcom.h"
#include "core/interfaces/ITutorial.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "fishing/fight/results/ResultSound.h"
#include "fishing/session/requests/FishingPackets.h"
#include "platform/OptString.h"

namespace {

// Function-local storage shared by the click and the answer; an empty optional means that no tank
// price is known.
std::optional<std::string>& AquariumPrice() {
  static std::optional<std::string> price;
  return price;
}

}  // namespace

std::optional<std::string> SellFish::TakeAquariumPrice() {
  // The exchange empties the store, so a second call gets nullopt.
  return std::exchange(AquariumPrice(), std::nullopt);
}

void SellFish::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  const std::string seq = engine::TextOrEmpty(so.curFishSeq);
  FishingPackets::SendSellFish(seq);
  // The tutorial leaves here, before the price, the event and the sale flags are touched.
  if (so.m_IsTutorial) {
    Subsystems::Get<ITutorial>().OpenTutorial("19");
    return;
  }
  // The catch's price belongs to the last cast; a fish of the tank has its own.
  AquariumPrice().reset();
  // Without a manager or a matching row, the price stays empty after the reset above.
  if (const AquariumManager* manager = AquariumManager::Find()) {
    if (const aquafishcom* fish = manager->FishRowOf(seq)) AquariumPrice() = std::to_string(fish->sell_cost);
  }
  so.currAquaEvent = AquaEvent::SellFish;
  so.AuariumInSell = true;
  so.g_NextQuestShowFlage = true;
  resultsound::StopRoll();
}
