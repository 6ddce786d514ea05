#pragma once
// A row's profile button ("Button_friend_info"): opens that player's profile.
#include <string>

#include "core/ui/ButtonManager.h"

class VisitFriend : public ButtonManager {
 public:
  std::string m_CharID;
  void OnClick() override;
};
