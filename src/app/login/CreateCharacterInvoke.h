#pragma once
// The character-creation screen's buttons: each passes its trigger to the screen.
#include <string_view>

#include "core/ui/ButtonManager.h"

/// A character-creation button: acts on the CreateCharacter of the scene object
/// "CreateCharacter" by its trigger.
class CreateCharacterInvoke : public ButtonManager {
 public:
  enum class Trigger {
    OnClickedCreateMaleBtn = 0,
    OnClickedCreateFemaleBtn = 1,
    OnClickedConfirmMaleBtn = 2,
    OnClickedCreateMaleCancelBtn = 3,
    OnClickedConfirmFemaleBtn = 4,
    OnClickedCreateFemaleCancelBtn = 5,
  };
  int trigger = 0;  ///< a Trigger value

  void OnClick() override;
};
