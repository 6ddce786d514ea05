/*
 * Hides the sale confirmation and, if the sale-done panel is showing, hides that as well and then
 * one detail popup of the my-info screen.
 */
#include "inventory/popups/CMyInfoPopupExit.h"

#include "character/ui/Widgets.h"
#include "inventory/myinfo/cMyRoomPanel.h"
#include "inventory/popups/CMyInfoPopup.h"

void CMyInfoPopupExit::OnClick() {
  if (_check_delayTime()) return;
  CMyInfoPopup* popup = CMyInfoPopup::Find();
  if (!popup) return;
  kitui::Show(popup->SellMenu.get(), false);
  engine::GameObject* done = popup->SellOk.get();
  // An inactive SellOk means the confirmation was closed without a finished sale, so the detail
  // popup stays open.
  if (!done || !done->activeSelf()) return;
  done->SetActive(false);
  // The item is gone: close the detail popup it was sold from (the first one showing).
  cMyRoomPanel* panel = cMyRoomPanel::Find();
  if (!panel) return;
  for (engine::GameObject* detail : {panel->oPanelPopup1.get(), panel->oPanelPopup2.get(),
                                     panel->oPanelPopup3.get(), panel->oPanelPopup4.get()}) {
    if (detail && detail->activeSelf()) {
      detail->SetActive(false);
      return;
    }
  }
}
