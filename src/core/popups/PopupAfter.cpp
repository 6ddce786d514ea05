/*
 * Writes the same fixed value whenever such a component starts, replacing any earlier one.
 */
#include "core/popups/PopupAfter.h"

#include "platform/Services.h"
void PopupAfter::Start() {
  auto prefs = engine::Services::Preferences();
  prefs->SetString("vemra_agree", "Y");
  prefs->Save();
}
