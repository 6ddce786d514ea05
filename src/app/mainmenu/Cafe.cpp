/*
 * Passes a click to MainMenu's static OpenEventPage unless the delay check refuses it.
 */
#include "app/mainmenu/Cafe.h"

#include "app/mainmenu/MainMenu.h"

void Cafe::OnClick() {
  if (_check_delayTime()) return;
  MainMenu::OpenEventPage();
}
