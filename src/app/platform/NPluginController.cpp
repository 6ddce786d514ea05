/*
 * Connects the screens with the sign-in sequence and the vibrator bridge. Both are weak references
 * set from outside, so each use fetches the pointer anew and tests it.
 */
#include "app/platform/NPluginController.h"

#include <utility>

#include "app/GameSaver.h"
#include "app/account/AccountExit.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/GLOBAL.h"
#include "core/state/SharedObject2.h"
#include "platform/Services.h"

void NPluginController::StartVibe(const std::string& data) {
  // The leading :: is needed because the member NGCM hides the class of the same name.
  if (::NGCM* bridge = NGCM.get()) bridge->StartVibe(data);
}

void NPluginController::StopVibe() {
  if (::NGCM* bridge = NGCM.get()) bridge->StopVibe();
}

void NPluginController::Init_NIAP() { GLOBAL::strMarketType = "G"; }

const std::vector<std::string>& NPluginController::StoreProductIds() {
  static const std::vector<std::string> ids = [] {
    std::vector<std::string> out;
    // Numbers are padded to two digits, so 9 gives tidewake_cash_09 and 10 gives tidewake_cash_10;
    // the two packages follow, which makes 14 ids.
    for (int i = 1; i <= 12; ++i)
      out.push_back((i < 10 ? "tidewake_cash_0" : "tidewake_cash_") + std::to_string(i));
    out.push_back("tidewake_package_01");
    out.push_back("tidewake_package_02");
    return out;
  }();
  return ids;
}

void NPluginController::Initialize() {
  Init_NIAP();
  if (Auth_Behaviour* auth = auth_Behaviour.get()) auth->Init(nullptr, StoreProductIds());
}

void NPluginController::Login(Auth_Behaviour::Result loginAction) {
  Auth_Behaviour* auth = auth_Behaviour.get();
  // Without a sign-in sequence loginAction is never called, so a caller must not depend on an
  // answer.
  if (!auth) return;
  // Replaces the handler of an earlier login, and is set before StartLogin so that an answer given
  // during that call already finds it.
  auth->OnProgressAuth = [action = std::move(loginAction)](bool ok, const std::string& id,
                                                           const std::string& token) {
    if (action) action(ok, id, token);
  };
  auth->StartLogin();
}

void NPluginController::LogoutGPGS() {
  auto signIn = engine::Services::PlayGames();
  if (signIn->IsAuthenticated()) signIn->SignOut();
}

void NPluginController::SystemLogout() {
  // The popup is optional: the logout below runs whether or not it was found.
  if (engine::GameObject* popup = engine::GameObject::Find("Popup_AuthError")) {
    if (engine::GameObject* camera = popup->Child("Camera")) camera->SetActive(false);
  }
  AccountExit::Logout();
}
