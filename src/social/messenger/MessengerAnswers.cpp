/*
 * Carries the invitation check's answer to the friend entry remembered in SharedObject2. Bind()
 * registers the handler by name with the dispatch table.
 */
#include "social/messenger/MessengerAnswers.h"

#include "core/globalfunc/GlobalFunc.h"
#include "core/state/SharedObject2.h"
#include "net/dispatch/DispatchTable.h"
#include "platform/Log.h"
#include "social/messenger/KakaoFriendData.h"

namespace messengeranswers {

void RecvKakaoBeforSendOK(const PacketReply& r) {
  // Only the exact text "Y" goes on, so "y" is refused as well.
  if (r.Str("invitable") != "Y") {
    GlobalFunc::LocalLanguagePopup("151");
    return;
  }
  // The answer may come unasked, and nothing may have remembered an entry.
  KakaoFriendData* entry = SharedObject2::GetInstance()->g_KakaoFriendData.get();
  if (!entry) {
    engine::Log::Debug(r.res_id + ": no messenger friend is chosen; nothing to invite");
    return;
  }
  entry->CheckInvaitCount();
}

void Bind() { DispatchTable::Bind("RecvKakaoBeforSendOK", RecvKakaoBeforSendOK); }

}  // namespace messengeranswers
