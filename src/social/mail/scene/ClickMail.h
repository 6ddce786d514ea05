#pragma once
// Opens the mailbox without the loading screen. It has no click debounce.
#include "platform/GameObject.h"

class ClickMail : public engine::Component {
 public:
  void OnClick() override;
};
