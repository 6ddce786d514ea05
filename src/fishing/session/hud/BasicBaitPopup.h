#pragma once
// The three buttons of the basic-bait warning, which the cast button shows instead of casting
// when the worn bait is the basic one and not a bait of this stage.
#include "core/ui/ButtonManager.h"

/// Go on: the cast goes on as if the warning had not stopped it.
class ClickBasicBaitPopUp : public ButtonManager {
 public:
  void OnClick() override;
};

/// Close: the warning comes back at the next press of the cast button.
class ClickBasicBaitPopUpExit : public ButtonManager {
 public:
  void OnClick() override;
};

/// Do not show again, for the rest of the process.
class ClickBasicBaitPopupCheckBox : public ButtonManager {
 public:
  void OnClick() override;
};
