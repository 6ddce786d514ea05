#pragma once
// The ranking scene's preview as the screen a "target_info_ok" goes back to: only the model of
// the player clicked, and only while the ranking scene's holders are there.
#include "core/interfaces/AskingScreens.h"

class RankingPreviewAskingScreen final : public IAskingScreen {
 public:
  void ShowOtherPlayer(const nlohmann::json& answer) override;
};
