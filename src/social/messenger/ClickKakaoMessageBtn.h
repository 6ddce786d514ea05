#pragma once
// The messenger-message button: says that messages cannot be sent to this friend.
#include "core/ui/ButtonManager.h"

class ClickKakaoMessageBtn : public ButtonManager {
 public:
  void OnClick() override;
};
