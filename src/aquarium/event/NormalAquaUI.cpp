/*
 * Finds the tank mode's component in the scene and switches its linked objects through one helper
 * shared by Show and Hide.
 */
#include "aquarium/event/NormalAquaUI.h"

#include "core/ui/SceneLookup.h"

namespace {

void Switch(NormalAquaUI& ui, bool active) {
  for (NormalAquaUI::Ref* ref : {&ui.aqualist, &ui.basebtn, &ui.sellbtn, &ui.havestback, &ui.havest,
                                 &ui.eventaquamove, &ui.eventaquamoveFriend, &ui.fishlist}) {
    // A reference that gives no object is passed over, so the rest of the mode still switches.
    if (engine::GameObject* obj = ref->get()) obj->SetActive(active);
  }
}

}  // namespace

NormalAquaUI* NormalAquaUI::Find() {
  engine::GameObject* obj = scenelookup::Required(kObjectName);
  return obj ? scenelookup::RequiredComponent<NormalAquaUI>(*obj, "NormalAquaUI") : nullptr;
}

void NormalAquaUI::Show() { Switch(*this, true); }

void NormalAquaUI::Hide() { Switch(*this, false); }
