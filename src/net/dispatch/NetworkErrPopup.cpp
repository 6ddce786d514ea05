/*
 * Raises and closes the popup for an overdue reply and carries out its two buttons. Raising it in
 * the fishing scene can also end automatic fishing through NetErrorUIReset. Both buttons first
 * clear the queued answers and the socket list, then part over the pending requests in
 * SharedObject2: the way to the title drops them, while resending keeps them unless
 * NetErrorCasting is set.
 */
#include "net/dispatch/NetworkErrPopup.h"

#include "core/interfaces/IFishingState.h"
#include "core/interfaces/IScenes.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/GLOBAL.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/CConvertKorean.h"
#include "net/transport/NetworkManager.h"
#include "platform/Log.h"

using engine::GameObject;
using engine::Log;

NetworkErrPopup* NetworkErrPopup::OnScene() {
  GameObject* popup = GameObject::Find("Popup_NetError");
  return popup ? popup->GetComponent<NetworkErrPopup>() : nullptr;
}

void NetworkErrPopup::ShowNetworkErrPopup() {
  GameObject* camera = scenelookup::Required("Popup_NetError", "Camera");
  if (!camera) return;
  camera->SetActive(true);
  if (GameObject* panel = scenelookup::Required(*camera, "Anchor/popup_a-1")) {
    // Shown again on every timed-out frame: the texts are set without copies.
    scenelookup::SetLabel(*panel, "text", CConvertKorean::Text("24"));
    scenelookup::SetLabel(*panel, "bt1/Label", CConvertKorean::Text("26"));
    scenelookup::SetLabel(*panel, "bt2/Label", CConvertKorean::Text("25"));
  }
  if (SharedObject2::GetInstance()->currentScene == "Scene_Ingame") NetErrorUIReset();
}

void NetworkErrPopup::ResetFishingFlags() {
  SharedObject2* so = SharedObject2::GetInstance();
  so->FloatSink = false;
  so->bAutoCastingBar = false;
  so->bAutoCatchWait = false;
  so->bAutoCatchWait2 = false;
  so->bCatch = false;
  so->m_CastingFlage = false;
  so->NetErrorCasting = true;
}

void NetworkErrPopup::CloseAfterLateAnswer() {
  // Looked up without Required, so a scene that lacks the popup is not logged as an error when an
  // answer settles its request.
  GameObject* popup = GameObject::Find("Popup_NetError");
  GameObject* camera = popup ? popup->Child("Camera") : nullptr;
  if (!camera || !camera->activeSelf()) return;
  camera->SetActive(false);
  Log::Debug("network error popup closed: a late answer arrived");
}

void NetworkErrPopup::NetErrorUIReset() {
  SharedObject2* so = SharedObject2::GetInstance();
  // Called again on each timed-out frame: once a pass gets beyond the stage reset, currentAuto is
  // false and later calls end here.
  if (!so->currentAuto) return;
  // The stage's own reset by its state; it stops the clean-up for states that need none.
  if (!Subsystems::Get<IFishingState>().NetErrorStageReset()) return;
  // Tested again because the stage reset may have cleared currentAuto. In that case the in-game
  // popup is shown only if waitAutoFishingPopup was set, which is used up here.
  if (!so->currentAuto) {
    if (!so->waitAutoFishingPopup) {
      so->g_FishingNotAuto = true;
      return;
    }
    so->waitAutoFishingPopup = false;
  }
  so->currentAuto = false;
  scenelookup::SetActive("Popup_NetError_Ingame", "Camera", true);
}

void NetworkErrPopup::OnClick() {
  if (_check_delayTime()) return;
  const std::string& name = gameObject()->name();
  if (name == "bt1") {
    BackToTitle();
  } else if (name == "bt2") {
    Resend();
  }
}

void NetworkErrPopup::BackToTitle() {
  NetworkManager* net = NetworkManager::GetInstance();
  // Queued answers would otherwise still be dispatched by the next Update.
  net->m_PacketList->Clear();
  net->m_SocketList.clear();
  if (GameObject* quest = GameObject::Find("GlobalQuest")) {
    if (GameObject* camera = quest->Child("Camera")) camera->SetActive(false);
  }
  SharedObject2* so = SharedObject2::GetInstance();
  // The reply time-out counts only while this list has entries, so emptying it keeps the popup
  // from being raised again.
  so->m_SendPacketList.clear();
  so->NextScene = "Scene_Title";
  Subsystems::Get<IScenes>().MoveLoadingScene(true);
}

void NetworkErrPopup::Resend() {
  NetworkManager* net = NetworkManager::GetInstance();
  net->m_PacketList->Clear();
  net->m_SocketList.clear();
  SharedObject2* so = SharedObject2::GetInstance();
  // By index: the interrupted-cast branch empties the list, which ends the loop.
  for (size_t i = 0; i < so->m_SendPacketList.size(); ++i) {
    Log::Debug(std::string("======================> SharedObject2.GetInstance().NetErrorCasting + ") +
               (so->NetErrorCasting ? "True" : "False"));
    // Tested inside the loop, so with nothing pending the flag stays set; once used it is cleared,
    // and the next resend sends again.
    if (so->NetErrorCasting) {
      GLOBAL::HideAndroidIndicator();
      so->m_PacketWaitTime = 0;
      so->m_ShowIndicator = false;
      so->NetErrorCasting = false;
      so->m_SendPacketList.clear();
      break;
    }
    // The record stays pending: its answer removes it.
    net->SendPacket(so->m_SendPacketList[i].m_PackData);
    // Gives the resent requests the full reply time-out again, 20 s unless shortened by the
    // setting, and lets the next time-out start a new server status check.
    so->m_PacketWaitTime = 0;
    so->m_ShowIndicator = true;
  }
}
