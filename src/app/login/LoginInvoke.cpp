#include "app/login/LoginInvoke.h"

#include "app/login/Login.h"
#include "platform/Log.h"

using engine::GameObject;

void LoginInvoke::OnClick() {
  if (_check_delayTime()) return;
  GameObject* object = GameObject::Find(Login::kObjectName);
  auto* screen = object ? object->GetComponent<Login>() : nullptr;
  if (!screen || !enabled()) return;
  using T = Trigger;
  switch (static_cast<T>(trigger)) {
    case T::OnClickedGuestLoginBtn:
      screen->SendRequestGuestLogin();
      break;
    case T::OnClickedLoginBtn:
      screen->ShowLoginPopup();
      break;
    case T::OnClickedJoinBtn:
      screen->ShowJoinPopup();
      break;
    case T::OnClickedLoginOkBtn:
      screen->LoginOk();
      break;
    case T::OnClickedLoginCancelBtn:
      screen->LoginCancel();
      break;
    case T::OnClickedJoinOkBtn:
      screen->JoinOk();
      break;
    case T::OnClickedJoinCancelBtn:
      screen->JoinCancel();
      break;
    default:
      engine::Log::Warning("LoginInvoke: unknown trigger " + std::to_string(trigger));
      break;
  }
}
