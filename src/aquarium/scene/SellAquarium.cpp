/*
 * Starts a sale by storing the button's parent row in prevSelectAqua, which both confirmation
 * steps read later. One of three popups then opens, depending on the tank.
 */
#include "aquarium/scene/SellAquarium.h"

#include "aquarium/AquaNumbers.h"
#include "aquarium/scene/AquaComp.h"
#include "aquarium/scene/AquariumManager.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"

using engine::GameObject;

void SellAquarium::ShowPricePopup(const engine::Weak<GameObject>& popup, std::string_view what,
                                  const std::string& price) {
  // Required resolves the weak link; with no popup there is no label to fill.
  GameObject* shown = scenelookup::Required(popup, what);
  if (!shown) return;
  shown->SetActive(true);
  scenelookup::SetLabel(*shown, kPriceLabel, price);
}

void SellAquarium::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  GameObject* row = gameObject()->parent();
  // Stored before the checks, so a missing parent clears the earlier choice instead of leaving
  // another tank up for sale.
  so.prevSelectAqua = row;
  if (!row) return;
  auto* tank = scenelookup::RequiredComponent<AquaComp>(*row, "AquaComp");
  AquariumManager* manager = AquariumManager::Find();
  if (!tank || !manager) return;
  // Fish are tested first: a representative tank holding 3 fish opens FishExistPopup, not
  // BaseAquaPopup.
  if (aquanumbers::Int(tank->cur_fish, "fish count") > 0) {
    scenelookup::SetActive(manager->FishExistPopup, "FishExistPopup", true);
  } else if (tank->baseAqua == "Y") {
    scenelookup::SetActive(manager->BaseAquaPopup, "BaseAquaPopup", true);
  } else {
    ShowPricePopup(manager->AquaSellPopup, "AquaSellPopup", tank->sell_cost);
  }
}
