/*
 * Remembers a clicked friend entry in SharedObject2, from where the messenger answer picks it up
 * and calls CheckInvaitCount(). That check copies the entry's account and widgets into shared
 * state and swaps one popup for the other.
 */
#include "social/messenger/KakaoFriendData.h"

#include "core/globalfunc/GlobalFunc.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/CConvertKorean.h"

void KakaoFriendData::OnClick() {
  if (_check_delayTime()) return;
  if (m_KakaoSupportedDevice) SharedObject2::GetInstance()->g_KakaoFriendData = this;
}

void KakaoFriendData::CheckInvaitCount() {
  // Leaving here keeps the shared invitation fields from an earlier entry unchanged.
  if (m_MessageBlock) {
    GlobalFunc::LocalLanguagePopup("144");
    return;
  }
  SharedObject2& so = *SharedObject2::GetInstance();
  so.g_InviteKakaoAccount = m_AccountID;
  so.g_InviteOff = m_InviteOff;
  so.g_InviteOn = m_inviteOn;
  so.g_KakaoSupportedDevice = m_KakaoSupportedDevice;
  scenelookup::SetActiveIfThere("Popup_Basic", "Camera", false);
  if (engine::GameObject* popup = scenelookup::Required("Popup_Basic_2")) {
    scenelookup::SetLabel(*popup, "Camera/Anchor/popup_a-2/text",
                          m_NickName + CConvertKorean::GetText("147"));
    scenelookup::SetActive(*popup, "Camera", true);
  }
  so.g_InviteKakaoFriend = true;
}
