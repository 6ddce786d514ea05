#pragma once
// The write form's send button: refuses an empty note or the untouched placeholder, else sends
// the note to the player named in the recipient label.
#include <string>

#include "core/ui/ButtonManager.h"

class SendMail : public ButtonManager {
 public:
  static constexpr const char* kInputLabel =
      "Camera/Anchor/Panel_popup/Panel_write/Panel_txttap2/Input/Label";  ///< under "UI Root (2D)"

  std::string defaultText;  ///< the input's placeholder, set when the form first starts

  void Start() override;
  void OnClick() override;
};
