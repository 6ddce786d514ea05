/*
 * Opens a withdrawal popup on an accepted click; g_GuestLogin picks which, and the other arguments
 * are the same.
 */
#include "app/account/ClickUnregist.h"

#include "app/account/ConfirmPopup.h"
#include "core/state/SharedObject2.h"

void ClickUnregist::OnClick() {
  if (_check_delayTime()) return;
  const char* popup = SharedObject2::GetInstance()->g_GuestLogin ? "Popup_Secede_guest" : "Popup_Secede";
  ConfirmPopup::Show(popup, "Camera/Anchor/popup_Secede/text", "103");
}
