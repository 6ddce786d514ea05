/*
 * Both messengers answer a send through their CompletionDelivery rather than calling done inside
 * the send itself. The desktop one refuses with a fixed status, and the fake one records the send
 * and replies with its scripted result.
 */
#include "platform/Messenger.h"

#include <utility>

#include "platform/Log.h"

namespace engine {

std::vector<MessengerFriend> DesktopMessenger::Friends() {
  SayUnavailable();
  return {};
}

void DesktopMessenger::SendGiftImageMessage(const std::string&, Done done) { Refuse(std::move(done)); }

void DesktopMessenger::SendInviteImageMessage(const std::string&, Done done) { Refuse(std::move(done)); }

void DesktopMessenger::Refuse(Done done) {
  SayUnavailable();
  delivery_.DeliverTo(this, [done = std::move(done)](DesktopMessenger&) {
    // The callback is optional, and calling an empty std::function would throw.
    if (done) done(MessengerResult{kStatus, "the messenger is not available on this platform"});
  });
}

void DesktopMessenger::SayUnavailable() {
  // The flag belongs to the object, so each DesktopMessenger warns once, whether Friends or a send
  // comes first.
  if (said_) return;
  said_ = true;
  Log::Warning("messenger: not available on this platform; no messenger friends, and messages are not sent");
}

void FakeMessenger::SendGiftImageMessage(const std::string& receiver, Done done) {
  Answer("gift", receiver, std::move(done));
}

void FakeMessenger::SendInviteImageMessage(const std::string& receiver, Done done) {
  Answer("invite", receiver, std::move(done));
}

void FakeMessenger::Answer(std::string kind, const std::string& receiver, Done done) {
  sent.push_back({std::move(kind), receiver});
  // The result is copied at send time, so changing it later affects only later sends.
  delivery_.DeliverTo(this, [result = result, done = std::move(done)](FakeMessenger&) {
    if (done) done(result);
  });
}

}  // namespace engine
