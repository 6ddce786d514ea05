#pragma once
// The older login screen on the scene object "Login": a guest button that sends "guest_login",
// and a login and a join popup, of which only the join popup sends anything (the short
// "signup"). No scene of the game places it.

#include "platform/GameObject.h"

class Login : public engine::Component {
 public:
  static constexpr const char* kObjectName = "Login";

  engine::Weak<engine::GameObject> m_oLoginPopup;  ///< its child "Panel_popup", found at start
  engine::Weak<engine::GameObject> m_oPanel;       ///< its child "Panel2", found at start
  engine::Weak<engine::GameObject> m_oJoinPopup;   ///< set in the scene; holds the label "Label_id"

  void Start() override;

  /// "guest_login" with the stored device id.
  void SendRequestGuestLogin();
  void ShowLoginPopup() { Show(m_oLoginPopup, true); }
  void ShowJoinPopup() { Show(m_oJoinPopup, true); }
  void LoginOk() {}
  /// The short "signup" with the join popup's id, then the popup hides.
  void JoinOk();
  void SendRequestLogin() { LoginCancel(); }
  void SendRequestJoin() { JoinCancel(); }
  void LoginCancel() { Show(m_oLoginPopup, false); }
  void JoinCancel() { Show(m_oJoinPopup, false); }

 private:
  static void Show(const engine::Weak<engine::GameObject>& object, bool on);
};
