/*
 * Ends an account session by local logout or by withdrawal on the server. Logout acts at once;
 * withdrawal sends a request, and RecvSecedeOK does the local work when the reply comes. Both
 * clear the account id, reset the shared flags and finish through ToTitle.
 */
#include "app/account/AccountExit.h"

#include "app/GameSaver.h"
#include "app/mainmenu/MainMenuPackets.h"
#include "app/platform/NPluginController.h"
#include "core/interfaces/IScenes.h"
#include "core/interfaces/Subsystems.h"
#include "core/options/User.h"
#include "core/state/GLOBAL.h"
#include "core/state/SharedObject2.h"
#include "platform/Log.h"
#include "platform/Services.h"

namespace {

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

void ToTitle() {
  Session().NextScene = "Scene_Title";
  Subsystems::Get<IScenes>().MoveLoadingScene(false);
  // Logout and RecvSecedeOK call InitAllFlags before ToTitle, so that reset cannot undo this flag.
  Session().g_LogOut = true;
}

}  // namespace

void AccountExit::Logout() {
  NPluginController::Instance()->LogoutGPGS();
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
  // Stays up until RecvSecedeOK hides it as its last step.
  GLOBAL::ShowAndroidIndicator();
}

void AccountExit::RecvSecedeOK(const PacketReply&) {
  engine::Log::Debug("RecvSecedeOK");
  // Read before the store is emptied: a guest has no platform session to end.
  if (GameSaver::platform() != PLATFORM::GUEST) NPluginController::Instance()->LogoutGPGS();
  GameSaver::accountID("");
  Session().g_LodingKakaoList = true;
  Session().InitAllFlags();
  User::Instance()->FB_logout();
  // The cached record would otherwise be written back whole at its next change.
  GameSaver::Forget();
  ToTitle();
  GLOBAL::HideAndroidIndicator();
}

void AccountExit::LogOutComplete() {
  engine::Log::Debug("LogOut Complete!!!!!!!!!!!!!!!!!");
  ToTitle();
  auto prefs = engine::Services::Preferences();
  prefs->SetString("vemra_agree", "");
  prefs->Save();
}

// Only logs; the session and the current scene stay as they are.
void AccountExit::LogoutError(const std::string&, const std::string&) {
  engine::Log::Debug("LogOut Error!!!!!!!!!!!!!!!!!!!");
}
