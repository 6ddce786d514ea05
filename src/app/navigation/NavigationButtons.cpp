/*
 * Click handlers that hand their work to GLOBAL, a subsystem, the device service or SharedObject2.
 * All but the quit button first pass the debounce.
 */
#include "app/navigation/NavigationButtons.h"

#include "core/interfaces/IAquarium.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/GLOBAL.h"
#include "core/state/SharedObject2.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Services.h"

void MovePlayStore::OnClick() {
  if (_check_delayTime()) return;
  GLOBAL::MovePlayStore();
}

void MoveToFriendAquaFishing::OnClick() {
  if (_check_delayTime()) return;
  Subsystems::Get<IAquarium>().SendFriendAquaCasting(SharedObject2::GetInstance()->selectfriendfishseq);
}

void MoveToFriendInfo::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2* so = SharedObject2::GetInstance();
  so->m_BeforScene = "Scene_Friend";
  so->NextScene = "Scene_Frdinfo";
  // The object's name is the friend's key here, so whatever creates the entries has to name each
  // object after its friend.
  so->SelectFriend = gameObject()->name();
  so->m_SelectFirendState = m_FirendShipState;
}

void AppQuit::OnClick() {
  engine::Log::Debug("App Quit");
  if (auto device = engine::Services::Device()) device->Quit();
}
