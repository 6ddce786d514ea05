/*
 * Handles a tap on one of several sibling buttons by the name of the object it sits on. A tap
 * first passes the delay check and then the tutorial check, which ends it with a popup; after that
 * it either opens the question or sends the new switch state and swaps the two switch buttons.
 */
#include "fishing/session/nibble/ClickAutoNibble.h"

#include <string>

#include "app/mainmenu/MainMenuPackets.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"

using engine::GameObject;

namespace {

bool EarlyTutorialStep(const std::string& step) {
  return step == "4" || step == "5" || step == "6" || step == "7" || step == "8";
}

/// The sibling `name` of `button`, or null (logged once).
GameObject* Sibling(GameObject& button, const char* name) {
  GameObject* parent = button.parent();
  return parent ? scenelookup::Required(*parent, name) : nullptr;
}

void Show(GameObject* obj, bool shown) {
  if (obj) obj->SetActive(shown);
}

}  // namespace

void ClickAutoNibble::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  if (EarlyTutorialStep(so.g_TutorialNibbleIndex)) {
    GlobalFunc::LocalLanguagePopup("156");
    return;
  }
  // Raised before the name is looked at, but not for a tap that the tutorial step stopped.
  so.g_ClickAutoNibble = true;
  const std::string& name = gameObject()->name();
  if (name == "Button_Bite") {
    AskNibbleFishing();
  } else if (name == "Button_OFF") {
    SetAutoNibble(true);
  } else if (name == "Button_ON") {
    SetAutoNibble(false);
  }
}

void ClickAutoNibble::AskNibbleFishing() { Show(Sibling(*gameObject(), "popup_YN"), true); }

void ClickAutoNibble::SetAutoNibble(bool nibbleFlage) {
  MainMenuPackets::SendAutoNibble(nibbleFlage);
  // A tap on "Button_OFF" arrives with true, so "Button_ON" appears and the tapped button hides.
  // The swap follows the send directly and reads no answer.
  Show(Sibling(*gameObject(), "Button_ON"), nibbleFlage);
  Show(Sibling(*gameObject(), "Button_OFF"), !nibbleFlage);
}
