/*
 * Copies the six fields of the server's reply into SharedObject2 without interpreting them, so
 * whoever reads a preference must know its format.
 */
#include "app/account/PushSettings.h"

#include "core/state/SharedObject2.h"
#include "platform/Log.h"

void PushSettings::RecvConfigInfo(const PacketReply& r) {
  engine::Log::Debug("RecvConfigInfo");
  SharedObject2& s = *SharedObject2::GetInstance();
  s.g_PushNotice = r.Str("notice");
  s.g_PushMail = r.Str("mail");
  s.g_PushFriendReq = r.Str("friend_req");
  s.g_PushSuperRaid = r.Str("super_raid");
  s.g_PushNibble = r.Str("nibble");
  s.g_KakaoMessageBlock = r.Str("kakao_message");
}
