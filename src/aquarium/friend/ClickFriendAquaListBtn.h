#pragma once
// The friend's tank-list button: opens the tank list popup.
#include "core/ui/ButtonManager.h"

class ClickFriendAquaListBtn : public ButtonManager {
 public:
  static constexpr const char* kPopup = "Camera/Anchor/popup";

  void OnClick() override;
};
