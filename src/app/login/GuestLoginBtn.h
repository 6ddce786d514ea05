#pragma once
// The guest sign-in confirm button of the title screen.
#include "platform/GameObject.h"

/// The guest popup's confirm button: starts the guest sign-in ("guest_check" with the device id).
class GuestLoginBtn : public engine::Component {
 public:
  void OnClick() override;
};
