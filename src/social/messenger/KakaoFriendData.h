#pragma once
// A messenger friend's entry: its click remembers the entry (on a supported device), and the
// check before an invitation either refuses a friend who blocks messages or opens the
// invitation question. Nothing adds it to an entry yet, and confirming the question sends nothing.
#include <string>

#include "core/ui/ButtonManager.h"

class KakaoFriendData : public ButtonManager {
 public:
  std::string m_AccountID;  ///< messenger account
  std::string m_InviteYN;
  bool m_MessageBlock = false;  ///< the friend blocks messages
  bool m_KakaoSupportedDevice = false;
  engine::Weak<engine::GameObject> m_InviteOff;
  engine::Weak<engine::GameObject> m_inviteOn;
  std::string m_NickName;

  void OnClick() override;
  void CheckInvaitCount();
};
