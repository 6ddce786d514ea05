#pragma once
// The profile scene as the screen a "target_info_ok" goes back to, for the friend scene's, the
// ranking's and its own request: the model, then everything FriendEquipData draws. An answer
// that finds the scene's objects gone (a scene change) is dropped with nothing changed.
#include "core/interfaces/AskingScreens.h"

class ProfileAskingScreen final : public IAskingScreen {
 public:
  void ShowOtherPlayer(const nlohmann::json& answer) override;
};
