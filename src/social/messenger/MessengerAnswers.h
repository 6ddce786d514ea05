#pragma once
// The messenger answers: the invitation check ("invite_kakao_before_send_ok").
#include "net/dispatch/PacketReply.h"

namespace messengeranswers {

/// "invitable" "Y" runs the check of the remembered entry (nothing, logged, when there is none);
/// any other value shows popup "151".
void RecvKakaoBeforSendOK(const PacketReply& r);
void Bind();

}  // namespace messengeranswers
