/*
 * Finds the event mode's component in the scene and switches its linked objects together; Show and
 * Hide differ only in the flag they pass to Switch.
 */
#include "aquarium/event/EventAquaUI.h"

#include "core/ui/SceneLookup.h"

namespace {

void Switch(EventAquaUI& ui, bool active) {
  for (EventAquaUI::Ref* ref : {&ui.normalaquamove, &ui.btn_reward, &ui.btn_target, &ui.banner_my,
                                &ui.banner_friend, &ui.FishList_my, &ui.FishList_Friend}) {
    // A reference that gives no object is skipped, and the others still switch.
    if (engine::GameObject* obj = ref->get()) obj->SetActive(active);
  }
}

}  // namespace

EventAquaUI* EventAquaUI::Find() {
  engine::GameObject* obj = scenelookup::Required(kObjectName);
  return obj ? scenelookup::RequiredComponent<EventAquaUI>(*obj, "EventAquaUI") : nullptr;
}

void EventAquaUI::Show() { Switch(*this, true); }

void EventAquaUI::Hide() { Switch(*this, false); }
