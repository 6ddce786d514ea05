/*
 * Records each call in public lists and counters and sends callbacks out through delivery_ instead
 * of calling them directly. A request is recorded before its completion is handed over, so a
 * completion that looks at the lists finds its own call there.
 */
#include "platform/Push.h"

#include "platform/Log.h"

namespace engine {

void FakePush::SetTokenRegistrationOnInitEnabled(bool on) {
  // Only a change from off to on reports the token; a second true in a row sends nothing.
  bool switchedOn = on && !autoInit_;
  autoInit_ = on;
  if (switchedOn && token) DeliverToken(*token);
}

void FakePush::DeliverToken(const std::string& value) {
  delivery_.DeliverTo(this, [value](FakePush& me) {
    if (me.onToken_) me.onToken_(value);
  });
}

void FakePush::DeliverMessage(const PushMessage& message) {
  delivery_.DeliverTo(this, [message](FakePush& me) {
    if (me.onMessage_) me.onMessage_(message);
  });
}

void FakePush::RequestPermission(std::function<void()> done) {
  ++permissionRequests;
  Finish(std::move(done));
}

void FakePush::Subscribe(const std::string& topic, std::function<void()> done) {
  subscribed.push_back(topic);
  Finish(std::move(done));
}

void FakePush::Unsubscribe(const std::string& topic, std::function<void()> done) {
  unsubscribed.push_back(topic);
  Finish(std::move(done));
}

void FakePush::Finish(std::function<void()> done) {
  delivery_.DeliverTo(this, [done = std::move(done)](FakePush&) {
    // Calling an empty std::function would throw std::bad_function_call.
    if (done) done();
  });
}

void LoggingNotifications::Schedule(const LocalNotification& notification) {
  Log::Debug("local notification " + std::to_string(notification.id) + " in " +
             std::to_string(notification.delaySeconds) + " s: " + notification.title);
  scheduled.push_back(notification);
}

}  // namespace engine
