/*
 * Finds the popup component by its object name on each call and switches the one panel that a
 * member pointer names, so callers need no popup pointer of their own.
 */
#include "inventory/popups/CMyInfoPopup.h"

#include "character/ui/Widgets.h"

CMyInfoPopup* CMyInfoPopup::Find() {
  engine::GameObject* obj = engine::GameObject::Find(kObjectName);
  return obj ? obj->GetComponent<CMyInfoPopup>() : nullptr;
}

void CMyInfoPopup::ShowPanel(Panel panel, bool shown) {
  CMyInfoPopup* popup = Find();
  if (!popup) {
    kitui::WarnOnce("my-info popups: no \"MyInfoPopup\"; a panel is left as it is");
    return;
  }
  // The member pointer picks the field: with &CMyInfoPopup::BuyMenu this reads popup->BuyMenu.
  engine::GameObject* obj = (popup->*panel).get();
  if (!obj) kitui::WarnOnce("my-info popups: a panel of \"MyInfoPopup\" is not set; left as it is");
  kitui::Show(obj, shown);
}

void CMyInfoPopup::ActiveSellOk() {
  kitui::Show(SellMenu.get(), false);
  kitui::Show(SellOk.get(), true);
}
