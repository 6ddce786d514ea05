/*
 * Opens the logout question and raises g_KakaoLogOut; the logout itself is not started here.
 */
#include "app/account/LogOutBtn.h"

#include "app/account/ConfirmPopup.h"
#include "core/state/SharedObject2.h"

void LogOutBtn::OnClick() {
  if (_check_delayTime()) return;
  ConfirmPopup::Show("Popup_Basic_2", "Camera/Anchor/popup_a-2/text", "95");
  SharedObject2::GetInstance()->g_KakaoLogOut = true;
}
