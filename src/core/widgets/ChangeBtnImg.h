#pragma once
// On the persistent "SceneManager" object: the top-right navigation button of each screen reads
// "back" (to the fishing scene the player came from) or "home". Each screen calls its own
// operation when it starts.
#include <string>
#include <string_view>

#include "platform/GameObject.h"

class ChangeBtnImg : public engine::Component {
 public:
  void SetWorldMapBtn();
  void SetAquaBtn();
  void SetMyRoomBtn();
  void SetShopBtn();
  void SetLuckBtn();
  void SetIndexBookBtn();
  void SetRankingBtn();
  /// "back" when the profile was opened from the ranking or the friend scene.
  void SetFriendInfoBtn(const std::string& beforScene);

  engine::Weak<engine::GameObject> m_Object;  ///< the button found by the last call

 private:
  /// Finds "btn3" at `path` below `root` and shows "icon_back" or "btn_home" on its "Background".
  void Change(std::string_view root, std::string_view path, bool back);
  static bool CameFromFishing();
};
