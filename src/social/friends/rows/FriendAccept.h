#pragma once
// The accept button of a received friend request ("Button_Accept" of a request row).
#include <string>

#include "core/ui/ButtonManager.h"

class FriendAccept : public ButtonManager {
 public:
  std::string m_AccountID;  ///< the row's character id
  void OnClick() override;
};
