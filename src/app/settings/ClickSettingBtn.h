#pragma once
// The main menu's settings button: fills the option panel from the stored settings and the
// session's mute flags, and offers a guest the Google sign-in that links the account.
#include <string>

#include "core/ui/ButtonManager.h"

class ClickSettingBtn : public ButtonManager {
 public:
  engine::Weak<engine::GameObject> m_OptionPanel;  ///< the option panel (scene value)

  void OnClick() override;
  void OnClickGoogleLogin();
  void OnClickGameCenterLogin();
  /// On success links the guest account to `userId` ("guest_to_kakao"); the push token is not
  /// used. On failure nothing is sent and the indicator is hidden.
  void onGoogle_Authenticated(bool success, const std::string& userId, const std::string& pushToken);
  void onIOS_Authenticated(bool success, const std::string& userId, const std::string& pushToken);

 private:
  void FillPanel(engine::GameObject& panel);
  void ShowSignInButtons();
  void Authenticated(bool success, const std::string& userId, const char* failLog);
};
