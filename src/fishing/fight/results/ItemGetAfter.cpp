/*
 * Handles the confirm click on a taken item. A click that passes the delay check and finds the
 * panel goes one of two ways, by the shared catch type. A raid catch swaps the visible buttons and
 * keeps the result open, so a further choice follows. Another catch needs the shared flag
 * IsGetItem and hands control back to Ingame.
 */
#include "fishing/fight/results/ItemGetAfter.h"

#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "fishing/fight/results/CatchKind.h"
#include "fishing/session/ingame/Ingame.h"
#include "platform/GameObject.h"

using engine::GameObject;

void ItemGetAfter::OnClick() {
  if (_check_delayTime()) return;
  // Only the fishing scene's result has this panel.
  GameObject* panel = GameObject::Find("ResultPanel");
  if (!panel) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  if (catchkind::IsRaid(engine::TextOrEmpty(so.curFishType))) {
    // The raid's item is taken; the fish itself now leaves like any other.
    GameObject* buttons = scenelookup::Required(*panel, "Result_btn");
    if (!buttons) return;
    scenelookup::SetActive(*buttons, "Button_Aqua", true);
    scenelookup::SetActive(*buttons, "Button_Item Take", false);
    scenelookup::SetActive(*buttons, "Button_OK", false);
    scenelookup::SetActive(*buttons, "Button_sell", true);
    Ingame* ingame = Ingame::Current();
    if (GameObject* eventBtn = ingame ? ingame->eventBtn.get() : nullptr; eventBtn && so.eventFishpt != "0")
      eventBtn->SetActive(true);
    scenelookup::SetActive(*buttons, "Button_release", true);
    return;
  }
  if (!so.IsGetItem) return;
  Ingame* ingame = Ingame::Current();
  if (!ingame) {
    scenelookup::ErrorOnce("taken item: no fishing controller \"Ingame\"; the result stays open");
    return;
  }
  ingame->FishingReady(false);
  // Cleared only after the return to ready, so a click that found no Ingame leaves the flag set.
  so.IsGetItem = false;
}
