#pragma once
// The invite button of a recommendation or search row ("Button_friend_invite").
#include <string>

#include "core/ui/ButtonManager.h"

class FollowFriend : public ButtonManager {
 public:
  std::string m_FriendID;  ///< the row's character id
  void OnClick() override;
};
