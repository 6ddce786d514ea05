#include "app/login/GuestLoginBtn.h"

#include <algorithm>

#include "app/GameSaver.h"
#include "app/login/LoginPackets.h"
#include "core/state/SharedObject2.h"

void GuestLoginBtn::OnClick() {
  SharedObject2::GetInstance()->g_GuestLogin = true;
  GameSaver::platform(PLATFORM::GUEST);
  LoginPackets::SendGuestLogin(GameSaver::deviceID());
}
