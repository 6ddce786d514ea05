#pragma once
// The friend tab ("tap3"): the player's friends. It also holds the scene's two loading
// indicators, which the controller takes when it starts.
#include "core/ui/ButtonManager.h"

class ReceiveFriendListBtn : public ButtonManager {
 public:
  /// Where the controller finds this tab: below "UI Root (2D)".
  static constexpr const char* kPath = "Camera/Anchor/Panel_friendslist/tap3";

  engine::Weak<engine::GameObject> m_FriendLoading;
  engine::Weak<engine::GameObject> m_FriendLoadingLeft;

  void OnClick() override;
  /// What a click does, without the debounce: the scene opens on the friend list.
  void SetDefaultSetting();
};
