/*
 * Finds the asking screen by the request's scene value and hands it the whole answer, unread here.
 */
#include "social/friends/answers/TargetInfoAnswers.h"

#include "core/interfaces/AskingScreens.h"
#include "net/dispatch/DispatchTable.h"

namespace targetinfoanswers {

void Bind() {
  DispatchTable::Bind("RecvTargetInfoOK", [](const PacketReply& r) {
    AskingScreens::Route(r.AskingScene()).ShowOtherPlayer(r.Json());
  });
}

}  // namespace targetinfoanswers
