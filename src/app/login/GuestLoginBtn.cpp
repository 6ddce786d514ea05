#include "app/login/GuestLoginBtn.h"

#include <algorithm>

#include "app/GameSaver.h"
#include "app/login/LoginPackets.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/state/SharedObject2.h"
#include "platform/Log.h"

void GuestLoginBtn::OnClick() {
  // Without a kept device id the server would make a new guest account at every start.
  if (GameSaver::deviceID().empty()) {
    engine::Log::Error("guest sign-in refused: no device id can be kept (the data folder cannot be written)");
    GlobalFunc::LocalLanguagePopup(kNoDeviceIdText);
    return;
  }
  SharedObject2::GetInstance()->g_GuestLogin = true;
  GameSaver::platform(PLATFORM::GUEST);
  LoginPackets::SendGuestLogin(GameSaver::deviceID());
}
