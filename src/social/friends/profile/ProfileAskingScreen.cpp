/*
 * Looks up the 3D panel and the profile data before changing either, so an answer is never half
 * applied; the model comes first, then TakeAnswer() gets the same answer.
 */
#include "social/friends/profile/ProfileAskingScreen.h"

#include "platform/Log.h"
#include "social/friends/profile/FriendEquipData.h"
#include "social/friends/profile/OtherPlayerModel.h"

void ProfileAskingScreen::ShowOtherPlayer(const nlohmann::json& answer) {
  engine::GameObject* panel = otherplayermodel::Panel(otherplayermodel::kProfile);
  FriendEquipData* profile = FriendEquipData::Find();
  if (!panel || !profile) {
    engine::Log::Debug("target_info_ok: the profile scene is not open; the answer is dropped");
    return;
  }
  otherplayermodel::Show(answer, *panel, otherplayermodel::kProfile);
  profile->TakeAnswer(answer);
}
