#pragma once
// The deny button of a received friend request ("Button_Deny" of a request row).
#include <string>

#include "core/ui/ButtonManager.h"

class FriendNoAccept : public ButtonManager {
 public:
  std::string m_AccountID;  ///< the row's character id
  void OnClick() override;
};
