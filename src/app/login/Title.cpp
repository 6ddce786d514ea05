/*
 * Takes the player from scene start to the login request. Start settles the device id and the
 * vibration flag, wires the buttons and reads the stored agreement, which decides whether the
 * terms panel or the entry buttons come first. The platform buttons give NPluginController a
 * callback; on success it stores the account id and push key in GameSaver, and the login request
 * follows. The agreement reaches the preferences when SendLogin runs, not when the terms are
 * ticked.
 */
#include "app/login/Title.h"

#include <memory>

#include "app/GameSaver.h"
#include "app/login/LoginPackets.h"
#include "app/login/UITems.h"
#include "app/platform/NPluginController.h"
#include "core/state/GLOBAL.h"
#include "core/state/SharedObject2.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/UIControls.h"
#include "platform/UIEvents.h"

using engine::EventDelegate;
using engine::GameObject;
using engine::Log;

namespace {

// An unset reference, or one whose object is gone, is passed over silently.
void SetShown(const engine::Weak<GameObject>& object, bool on) {
  if (GameObject* o = object.get()) o->SetActive(on);
}

// A missing object or UIButton costs only that one button: the warning is logged and SetButton
// goes on to the next.
void OnClickOf(const engine::Weak<GameObject>& button, EventDelegate action) {
  GameObject* o = button.get();
  auto* widget = o ? o->GetComponent<engine::UIButton>() : nullptr;
  if (!widget) {
    Log::Warning("Title: a sign-in button lacks its UIButton");
    return;
  }
  EventDelegate::Add(widget->onClick, std::move(action));
}

}  // namespace

void Title::Start() {
  SetGCM();
  SetVibe();
  SetButton();
  LoadSettings();
  // LoadSettings has to run before this test. The field starts at 0, so without the load a player
  // who agreed earlier would get the terms again.
  if (m_iAgreeSelected != 0) {
    ReadyTouchButton();
  } else {
    SetShown(_Tems, true);
  }
}

void Title::SetGCM() {
  // Init_NGCM runs only while no push key is stored.
  if (GameSaver::pushKey().empty()) NPluginController::Instance()->Init_NGCM();
  // This may hand over an empty string; GuestLoginBtn tests deviceID for that before it sends
  // anything.
  GameSaver::deviceID(GetUUID());
}

void Title::SetVibe() {
  // A stored value other than 1 turns the flag off.
  auto prefs = engine::Services::Preferences();
  // The options screen stores the flag as an integer; absent means on.
  SharedObject2::GetInstance()->m_VibFlage = !prefs->HasKey("vibFlag") || prefs->GetInt("vibFlag") == 1;
  NPluginController::Instance()->Init_Vibe();
}

void Title::SetButton() {
  OnClickOf(gamecenterBtn, EventDelegate(this, "onClick_GameCenterLogin", &Title::onClick_GameCenterLogin));
  OnClickOf(googleBtn, EventDelegate(this, "onClick_GoogleLogin", &Title::onClick_GoogleLogin));
  OnClickOf(guestBtn, EventDelegate(this, "onClick_GuestLogin", &Title::onClick_GuestLogin));
  OnClickOf(titieBtn, EventDelegate(this, "onClick_TitleButton", &Title::onClick_TitleButton));
}

void Title::LoadSettings() {
  // Zero means not agreed yet: Start then shows the terms, and SendLogin later turns the value
  // into 1.
  m_iAgreeSelected = engine::Services::Preferences()->GetInt("agree");
  Log::Debug("load settings > AgreePlocy = " + std::to_string(m_iAgreeSelected));
}

void Title::SaveSettings() {
  auto prefs = engine::Services::Preferences();
  prefs->SetInt("agree", m_iAgreeSelected);
  prefs->Save();
  Log::Debug("save settings > AgreePlocy = " + std::to_string(m_iAgreeSelected));
}

// Reached from Start when the agreement is already stored, and from UpdateAgreePrivacy once both
// marks are set.
void Title::ReadyTouchButton() {
  const auto& so = *SharedObject2::GetInstance();
  Log::Debug(std::string("g_LogOut : ") + (so.g_LogOut ? "true" : "false") +
             " g_ChangeGuestKakao : " + (so.g_ChangeGuestKakao ? "true" : "false"));
  // The plug-in is initialised before the entry buttons appear, because their clicks call Login on
  // it.
  NPluginController::Instance()->Initialize();
  // Touch-to-start needs both a platform other than guest and a kept account id. GOOLGE with an
  // empty id, or a guest with an id, falls through to the two sign-in buttons.
  if (GameSaver::platform() != PLATFORM::GUEST && !GameSaver::accountID().empty()) {
    SetShown(_TouchButton, true);
    return;
  }
  Log::Debug("GameSaver.platform : " + EnumName(GameSaver::platform()));
  Log::Debug("GameSaver.accountID : " + GameSaver::accountID());
  SetShown(_GoogleLoginButton, true);
  SetShown(_GuestLoginButton, true);
}

// UITems::Toggle calls this after each change of a mark, so it does nothing until both are set.
// The stored agreement is still 0 here: a player who quits before signing in sees the terms again.
void Title::UpdateAgreePrivacy() {
  GameObject* panel = _Tems.get();
  auto* terms = panel ? panel->GetComponent<UITems>() : nullptr;
  if (!terms || !terms->BothAgreed()) return;
  panel->SetActive(false);
  ReadyTouchButton();
}

std::string Title::GetUUID() {
  const std::string id = engine::Services::Device()->UniqueId();
  // The platform reports a missing id with a marker value, turned here into "" so that callers
  // need only test for empty.
  if (id != engine::kNoDeviceId) return id;
  // The hardware addresses identify the device: they are not written to the log.
  Log::Warning("SystemInfo.deviceUniqueIdentifier not working");
  return {};
}

void Title::onClick_GoogleLogin() {
  // onClick_TitleButton chooses its sign-in path by this stored platform.
  GameSaver::platform(PLATFORM::GOOLGE);
  GLOBAL::ShowAndroidIndicator();
  // The answer can arrive after the title is destroyed. The weak reference turns such a late
  // callback into nothing instead of a call on a dead object.
  NPluginController::Instance()->Login(
      [self = engine::Weak<Title>(this)](bool ok, const std::string& id, const std::string& token) {
        if (Title* t = self.get()) t->onGoogle_Authenticated(ok, id, token);
      });
}

void Title::onClick_GameCenterLogin() {
  GameSaver::platform(PLATFORM::APPLE);
  if (_check_delayTime()) return;
  GLOBAL::ShowAndroidIndicator();
  NPluginController::Instance()->Login(
      [self = engine::Weak<Title>(this)](bool ok, const std::string& id, const std::string& token) {
        if (Title* t = self.get()) t->onIOS_Authenticated(ok, id, token);
      });
}

// Nothing is sent yet: the popup's GuestLoginBtn stores the platform and sends the request.
void Title::onClick_GuestLogin() {
  if (_check_delayTime()) return;
  SetShown(_GuestPopup, true);
}

// A remembered Google or Apple player goes through the platform sign-in again, and the login
// request waits for its answer. Other platforms have no such step and send it at once.
void Title::onClick_TitleButton() {
  if (_check_delayTime()) return;
  switch (GameSaver::platform()) {
    case PLATFORM::GOOLGE:
      NPluginController::Instance()->Login(
          [self = engine::Weak<Title>(this)](bool ok, const std::string& id, const std::string& token) {
            if (Title* t = self.get()) t->onGoogle_Authenticated(ok, id, token);
          });
      break;
    case PLATFORM::APPLE:
      NPluginController::Instance()->Login(
          [self = engine::Weak<Title>(this)](bool ok, const std::string& id, const std::string& token) {
            if (Title* t = self.get()) t->onIOS_Authenticated(ok, id, token);
          });
      break;
    default:
      SendLoginFromTitle();
      break;
  }
}

void Title::onGoogle_Authenticated(bool success, const std::string& google_userId,
                                   const std::string& push_token) {
  // On failure the remembered account id and push key stay as they were.
  if (!success) {
    Log::Debug("Google Login is Fail!!!!!!!!!!!!!!!!!!!!!!!!");
    GLOBAL::HideAndroidIndicator();
    return;
  }
  const std::string remembered = GameSaver::accountID();
  // With nothing remembered, or "A" remembered and "A" answered, the login goes ahead. With "A"
  // remembered and "B" answered, nothing is stored or sent and the popup opens.
  if (remembered.empty() || remembered == google_userId) {
    GameSaver::accountID(google_userId);
    GameSaver::pushKey(push_token);
    SendLoginFromTitle();
    return;
  }
  // Another Google account than the remembered one: sign out and start afresh.
  GLOBAL::HideAndroidIndicator();
  GameObject* popup = GameObject::Find("Popup_AuthError");
  GameObject* camera = popup ? popup->Child("Camera") : nullptr;
  GameObject* button = camera ? camera->Child("Anchor/popup_a-1/bt1") : nullptr;
  if (!button) {
    Log::Error("missing scene object Popup_AuthError/Camera/Anchor/popup_a-1/bt1");
    return;
  }
  camera->SetActive(true);
  if (auto* widget = button->GetComponent<engine::UIButton>()) {
    // Signing out waits for the click on the popup's button; until then the remembered id stays
    // stored.
    EventDelegate::Add(widget->onClick, EventDelegate(NPluginController::Instance(), "SystemLogout",
                                                      [] { NPluginController::Instance()->SystemLogout(); }));
  }
}

void Title::onIOS_Authenticated(bool success, const std::string& ios_userId, const std::string& push_token) {
  if (!success) {
    Log::Debug("Google Login is Fail!!!!!!!!!!!!!!!!!!!!!!!!");
    GLOBAL::HideAndroidIndicator();
    return;
  }
  // The answered id replaces the remembered one without the comparison that onGoogle_Authenticated
  // makes.
  GameSaver::accountID(ios_userId);
  GameSaver::pushKey(push_token);
  SendLoginFromTitle();
}

void Title::SendLogin() {
  // Getting this far counts as agreement. The preferences are written only on the change from 0 to
  // 1, so later logins skip the write.
  if (m_iAgreeSelected == 0) {
    m_iAgreeSelected = 1;
    SaveSettings();
  }
  GLOBAL::HideAndroidIndicator();
  LoginPackets::SendLogin();
}

// Being static, this finds the title by its scene name. Going through the instance matters because
// only SendLogin on it stores the agreement and hides the indicator.
void Title::SendLoginFromTitle() {
  GameObject* object = GameObject::Find("Title");
  if (Title* title = object ? object->GetComponent<Title>() : nullptr) {
    title->SendLogin();
  } else {
    LoginPackets::SendLogin();
  }
}
