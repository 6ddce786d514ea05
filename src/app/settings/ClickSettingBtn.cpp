/*
 * Fills the option panel when the settings button is clicked, then shows either the logout or the
 * login button. The sliders are set silently, so opening the panel does not count as the player
 * changing a setting. For a guest the login button is wired to the Google sign-in; the answer
 * comes back later through a callback, and both sign-in routes end in Authenticated, which sends
 * the request to link the account or hides the indicator.
 */
#include "app/settings/ClickSettingBtn.h"

#include "app/GameSaver.h"
#include "app/login/LoginPackets.h"
#include "app/platform/NPluginController.h"
#include "core/state/GLOBAL.h"
#include "core/state/SharedObject2.h"
#include "platform/Log.h"
#include "platform/UIControls.h"
#include "platform/UIWidgets.h"

namespace {

using engine::GameObject;

// Path below the "UI" object, used for the push slider and the two sign-in buttons; the other
// sliders are looked up from m_OptionPanel.
constexpr const char* kPanelPath = "Camera/Anchor/Panel_option";

// Logs the full path and returns null when either "UI" or the child is absent, so callers must
// check the result; ShowSlider accepts a null slider.
GameObject* UiChild(const std::string& path) {
  GameObject* ui = GameObject::Find("UI");
  GameObject* o = ui ? ui->Child(path) : nullptr;
  if (!o) engine::Log::Error("ClickSettingBtn: no \"UI/" + path + "\" in the scene");
  return o;
}

/// Shows `on` without running the slider's change actions: filling the panel changes nothing.
void ShowSlider(GameObject* slider, bool on) {
  auto* widget = slider ? slider->GetComponent<engine::UISlider>() : nullptr;
  if (!widget) {
    engine::Log::Error("ClickSettingBtn: a slider of the option panel is missing");
    return;
  }
  widget->SetValueSilently(on ? 1.0f : 0.0f);
}

}  // namespace

void ClickSettingBtn::OnClick() {
  if (_check_delayTime()) return;
  GameObject* panel = m_OptionPanel.get();
  if (!panel) {
    engine::Log::Error("ClickSettingBtn: no option panel set");
    return;
  }
  FillPanel(*panel);
}

void ClickSettingBtn::FillPanel(GameObject& panel) {
  const SharedObject2& s = *SharedObject2::GetInstance();
  if (GameObject* id = panel.Child("Panel_info/Label_id")) {
    if (auto* label = id->GetComponent<engine::UILabel>()) label->text = GameSaver::accountID();
  }
  // The session stores mute flags while the sliders show "on", hence the negation: m_BgmSoundMute
  // true puts the music slider at 0.
  ShowSlider(panel.Child("Slider_effect"), !s.m_EffectSoundMute);
  ShowSlider(panel.Child("Slider_bgm"), !s.m_BgmSoundMute);
  ShowSlider(panel.Child("Slider_vive"), GameSaver::isVibe());
  const bool push = GameSaver::isPush();
  if (push) engine::Log::Debug("PushSetting");
  ShowSlider(UiChild(std::string(kPanelPath) + "/Slider_push"), push);
  ShowSignInButtons();
}

void ClickSettingBtn::ShowSignInButtons() {
  GameObject* logout = UiChild(std::string(kPanelPath) + "/Panel_btn/Btn_logout");
  GameObject* login = UiChild(std::string(kPanelPath) + "/Panel_btn/Btn_login");
  // Both buttons are needed before either is touched, so the panel never shows one switched and
  // the other left as it was.
  if (!logout || !login) return;
  const bool signedIn = GameSaver::platform() != PLATFORM::GUEST;
  logout->SetActive(signedIn);
  login->SetActive(!signedIn);
  if (signedIn) return;
  if (auto* button = login->GetComponent<engine::UIButton>()) {
    button->SetNormalSprite("Login_Google");
    engine::EventDelegate::Add(button->onClick, engine::EventDelegate(this, "OnClickGoogleLogin",
                                                                      &ClickSettingBtn::OnClickGoogleLogin));
  }
}

void ClickSettingBtn::OnClickGoogleLogin() {
  // The answer may arrive after this button has been destroyed with its scene. The weak reference
  // then yields null and the answer is dropped; a captured plain `this` would dangle.
  NPluginController::Instance()->Login(
      [self = engine::Weak<ClickSettingBtn>(this)](bool ok, const std::string& id, const std::string& token) {
        if (ClickSettingBtn* b = self.get()) b->onGoogle_Authenticated(ok, id, token);
      });
}

void ClickSettingBtn::OnClickGameCenterLogin() {
  NPluginController::Instance()->Login(
      [self = engine::Weak<ClickSettingBtn>(this)](bool ok, const std::string& id, const std::string& token) {
        if (ClickSettingBtn* b = self.get()) b->onIOS_Authenticated(ok, id, token);
      });
}

void ClickSettingBtn::onGoogle_Authenticated(bool success, const std::string& userId, const std::string&) {
  Authenticated(success, userId, "Google Login is Fail!!!!!!!!!!!!!!!!!!!!!!!!");
}

void ClickSettingBtn::onIOS_Authenticated(bool success, const std::string& userId, const std::string&) {
  Authenticated(success, userId, "IOS Login is Fail!!!!!!!!!!!!!!!!!!!!!!!!");
}

void ClickSettingBtn::Authenticated(bool success, const std::string& userId, const char* failLog) {
  if (!success) {
    engine::Log::Debug(failLog);
    GLOBAL::HideAndroidIndicator();
    return;
  }
  // The account id is read when the answer arrives, not when the login button was pressed.
  LoginPackets::SendGuestToPlatform(GameSaver::accountID(), userId);
}
