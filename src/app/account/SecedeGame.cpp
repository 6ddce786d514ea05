/*
 * Starts the logout once the popup is confirmed and passes the logout reports on to AccountExit. A
 * failed invitation is handled here instead, by looking its status up in a small table.
 */
#include "app/account/SecedeGame.h"

#include <string_view>

#include "app/account/AccountExit.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/ui/SceneLookup.h"
#include "net/dispatch/GenericPopup.h"
#include "platform/Log.h"

namespace {

struct InviteStatus {
  std::string_view status;
  const char* text;  ///< numbered text, or null for nothing shown
};
// A null text marks a status that is known but silent: "0" ends the lookup without falling through
// to the popup for unknown ones.
constexpr InviteStatus kInviteStatuses[] = {{"-17", "144"}, {"-32", "151"}, {"-31", "157"}, {"0", nullptr}};

void ShowInviteFail(const std::string& text) {
  if (engine::GameObject* popup = scenelookup::Required("Popup_Basic"))
    generic_popup::ShowBasic(generic_popup::BasicPopup(*popup), text, "invite fail");
}

}  // namespace

void SecedeGame::OnClick() { AccountExit::Logout(); }

void SecedeGame::LogOutComplete() { AccountExit::LogOutComplete(); }

void SecedeGame::LogoutError(const std::string& status, const std::string& message) {
  AccountExit::LogoutError(status, message);
}

void SecedeGame::SendInviteImageMessageError(const std::string& status, const std::string& message) {
  engine::Log::Debug("status = " + status);
  engine::Log::Debug("message = " + message);
  for (const InviteStatus& s : kInviteStatuses) {
    if (s.status != status) continue;
    if (s.text) GlobalFunc::LocalLanguagePopup(s.text);
    return;
  }
  // Status "-5" with message "timeout", for example, is shown as "-5 : timeout".
  ShowInviteFail(status + " : " + message);
}
