/*
 * Asks for the main information, opens the friend tab by calling its SetDefaultSetting, which
 * skips the click debounce, and sets whether the invitation tip shows. An object that is not found
 * skips only its own step.
 */
#include "social/friends/scene/Friends.h"

#include "core/interfaces/ICharacterRequests.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "platform/Device.h"
#include "platform/Services.h"
#include "social/friends/scene/ReceiveFriendListBtn.h"

using engine::GameObject;

void Friends::Start() {
  Subsystems::Get<ICharacterRequests>().SendMainInfo(eScene::SCENE_FRIEND_INFO);
  if (GameObject* root = GameObject::Find("UI Root (2D)")) {
    GameObject* tab = root->Child(ReceiveFriendListBtn::kPath);
    if (auto* friendTab = tab ? tab->GetComponent<ReceiveFriendListBtn>() : nullptr)
      friendTab->SetDefaultSetting();
  }
  if (GameObject* tip = GameObject::Find(kInviteTip)) {
    // The store review build hides the invitation on iOS.
    const bool ios = engine::Services::Device()->Platform() == engine::RuntimePlatform::IPhonePlayer;
    // Only iOS together with "Y" hides the tip; "N" on iOS or "Y" elsewhere shows it.
    tip->SetActive(!(ios && SharedObject2::GetInstance()->g_AppleReqYN == "Y"));
  }
}
