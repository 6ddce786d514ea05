#pragma once
// The login screen's buttons: each passes its trigger to the screen.
#include "core/ui/ButtonManager.h"

/// A button of the older login screen: acts on the Login of the scene object "Login".
class LoginInvoke : public ButtonManager {
 public:
  enum class Trigger {
    OnClickedGuestLoginBtn = 0,
    OnClickedLoginBtn = 1,
    OnClickedJoinBtn = 2,
    OnClickedLoginOkBtn = 3,
    OnClickedLoginCancelBtn = 4,
    OnClickedJoinOkBtn = 5,
    OnClickedJoinCancelBtn = 6,
  };
  int trigger = 0;  ///< a Trigger value

  void OnClick() override;
};
