/*
 * Opens the withdrawal popup on a click, unless _check_delayTime() rejects it.
 */
#include "app/account/ClickSecede.h"

#include "app/account/ConfirmPopup.h"

void ClickSecede::OnClick() {
  if (_check_delayTime()) return;
  ConfirmPopup::Show("Popup_Basic_2", "Camera/Anchor/popup_a-2/text", "103");
}
