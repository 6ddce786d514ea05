#pragma once
// The main menu's auto-bite buttons under "Panel_AutoBite", told apart by name: "Button_OFF"
// switches auto-bite on, "Button_ON" switches it off, "Button_Bite" asks whether to go for the
// waiting nibble. During the early tutorial steps every one of them only explains itself.
#include "core/ui/ButtonManager.h"

class ClickAutoNibble : public ButtonManager {
 public:
  void OnClick() override;
  /// Shows the go-or-give-up question "popup_YN" beside the button.
  void AskNibbleFishing();
  /// Stores the switch on the server and shows "Button_ON" (on) or "Button_OFF" (off).
  void SetAutoNibble(bool nibbleFlage);
};
