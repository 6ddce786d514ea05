#include "app/account/AccountExit.h"

#include "app/GameSaver.h"
#include "app/mainmenu/MainMenuPackets.h"
#include "core/interfaces/IApp.h"
#include "core/interfaces/Subsystems.h"
#include "core/options/User.h"
#include "core/state/GLOBAL.h"
#include "core/state/SharedObject2.h"
#include "platform/Log.h"

namespace {

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

void ToTitle() {
  Session().NextScene = "Scene_Title";
  Subsystems::Get<IApp>().MoveLoadingScene(false);
  Session().g_LogOut = true;
}

}  // namespace

void AccountExit::Logout() {
  GameSaver::accountID("");
  SharedObject2& s = Session();
  s.g_LodingKakaoList = true;
  s.g_OptingSecond = true;
  s.g_OptionFirst = true;
  s.InitAllFlags();
  ToTitle();
}

void AccountExit::Withdraw() {
  MainMenuPackets::SendSecedeGame();
  GLOBAL::ShowAndroidIndicator();
}

void AccountExit::RecvSecedeOK(const PacketReply&) {
  engine::Log::Debug("RecvSecedeOK");
  GameSaver::accountID("");
  Session().g_LodingKakaoList = true;
  Session().InitAllFlags();
  User::Instance()->FB_logout();
  // The cached record would otherwise be written back whole at its next change.
  GameSaver::Forget();
  ToTitle();
  GLOBAL::HideAndroidIndicator();
}
