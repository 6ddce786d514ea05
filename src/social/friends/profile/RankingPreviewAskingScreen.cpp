/*
 * Passes the answer to the shared model code with the ranking holders; Panel() is asked anew each
 * time, since Show() needs both holders present.
 */
#include "social/friends/profile/RankingPreviewAskingScreen.h"

#include "platform/Log.h"
#include "social/friends/profile/OtherPlayerModel.h"

void RankingPreviewAskingScreen::ShowOtherPlayer(const nlohmann::json& answer) {
  engine::GameObject* panel = otherplayermodel::Panel(otherplayermodel::kRankingPreview);
  if (!panel) {
    engine::Log::Debug("target_info_ok: the ranking scene is not open; the preview is dropped");
    return;
  }
  otherplayermodel::Show(answer, *panel, otherplayermodel::kRankingPreview);
}
