#pragma once
// The delete button of a friend row ("Button_Delete").
#include <string>

#include "core/ui/ButtonManager.h"

class FriendDelete : public ButtonManager {
 public:
  std::string m_AccountID;  ///< the row's character id
  void OnClick() override;
};
