#pragma once
// The guest sign-in confirm button of the title screen.
#include "platform/GameObject.h"

/// The localised text shown when the guest sign-in is refused for want of a device id.
inline constexpr const char* kNoDeviceIdText = "223";

/// The guest popup's confirm button: starts the guest sign-in ("guest_check" with the device id),
/// or, when no device id could be kept, shows why it cannot.
class GuestLoginBtn : public engine::Component {
 public:
  void OnClick() override;
};
