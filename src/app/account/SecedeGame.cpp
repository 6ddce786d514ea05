#include "app/account/SecedeGame.h"

#include <string_view>

#include "app/account/AccountExit.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/popups/PopupBasic.h"
#include "platform/Log.h"
#include "platform/UIWidgets.h"

namespace {

struct InviteStatus {
  std::string_view status;
  const char* text;  ///< numbered text, or null for nothing shown
};
constexpr InviteStatus kInviteStatuses[] = {{"-17", "144"}, {"-32", "151"}, {"-31", "157"}, {"0", nullptr}};

void SetLabel(engine::GameObject* o, const std::string& text) {
  if (auto* label = o ? o->GetComponent<engine::UILabel>() : nullptr) label->text = text;
}

void ShowInviteFail(const std::string& text) {
  engine::GameObject* popup = engine::GameObject::Find("Popup_Basic");
  auto* basic = popup ? popup->GetComponent<PopupBasic>() : nullptr;
  if (!basic || !basic->CameraObj) {
    engine::Log::Error("SendInviteImageMessageError: no Popup_Basic with its camera in the scene");
    return;
  }
  basic->CameraObj->SetActive(true);
  SetLabel(basic->title.get(), "invite fail");
  SetLabel(basic->txt.get(), text);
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
  ShowInviteFail(status + " : " + message);
}
