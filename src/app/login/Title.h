#pragma once
// The title screen: fixes the device id and the vibration flag for the run, asks for the terms
// once per installation and offers the ways in (Google, guest, or touch-to-start for a
// remembered platform account).
#include <string>

#include "core/ui/ButtonManager.h"
#include "platform/GameObject.h"

class Title : public ButtonManager {
 public:
  engine::Weak<engine::GameObject> _TouchButton;
  engine::Weak<engine::GameObject> _GoogleLoginButton;
  engine::Weak<engine::GameObject> _GameCenterLoginButton;
  engine::Weak<engine::GameObject> _GuestLoginButton;
  engine::Weak<engine::GameObject> _GuestPopup;
  engine::Weak<engine::GameObject> _Tems;  ///< the terms panel (its UITems)
  engine::Weak<engine::GameObject> titieBtn;
  engine::Weak<engine::GameObject> guestBtn;
  engine::Weak<engine::GameObject> googleBtn;
  engine::Weak<engine::GameObject> gamecenterBtn;

  int m_iAgreeSelected = 0;

  void Start() override;
  void SetGCM();
  void SetVibe();
  void SetButton();
  void LoadSettings();
  void SaveSettings();
  void ReadyTouchButton();
  void OpenNotice() { ReadyTouchButton(); }
  void UpdateAgreePrivacy();
  /// The device id, "" when the platform cannot give one.
  static std::string GetUUID();

  void onClick_GoogleLogin();
  void onClick_GameCenterLogin();
  void onClick_GuestLogin();
  void onClick_TitleButton();
  void onGoogle_Authenticated(bool success, const std::string& google_userId, const std::string& push_token);
  void onIOS_Authenticated(bool success, const std::string& ios_userId, const std::string& push_token);
  /// Stores the agreement and sends "login".
  void SendLogin();

  /// SendLogin on the Title of the scene object "Title"; without one, the request alone.
  static void SendLoginFromTitle();
};
