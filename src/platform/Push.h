#pragma once
// Push messaging and local notifications. Neither exists on a Linux desktop: FakePush never
// gets a token there unless a test gives it one, and LoggingNotifications only logs.
// Handlers and completions run on the main thread.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Delivery.h"

namespace engine {

struct PushMessage {
  std::string from;
  std::string messageId;
  std::map<std::string, std::string> data;
};

class IPushMessaging {
 public:
  virtual ~IPushMessaging() = default;
  /// Switching it on makes the service report the token (to the token handler).
  virtual void SetTokenRegistrationOnInitEnabled(bool on) = 0;
  virtual bool TokenRegistrationOnInitEnabled() const = 0;
  /// One handler each; setting one replaces the last, an empty function removes it.
  virtual void SetTokenReceivedHandler(std::function<void(const std::string& token)> handler) = 0;
  virtual void SetMessageReceivedHandler(std::function<void(const PushMessage&)> handler) = 0;
  /// Asks the user for permission to show push messages; `done` runs when the request ends.
  virtual void RequestPermission(std::function<void()> done) = 0;
  virtual void Subscribe(const std::string& topic, std::function<void()> done) = 0;
  virtual void Unsubscribe(const std::string& topic, std::function<void()> done) = 0;
};

/// Create with std::make_shared. Reports `token` (when set) each time token registration is
/// switched on; tests can also push tokens and messages in.
class FakePush : public IPushMessaging, public std::enable_shared_from_this<FakePush> {
 public:
  std::optional<std::string> token;
  // Calls seen.
  int permissionRequests = 0;
  std::vector<std::string> subscribed;
  std::vector<std::string> unsubscribed;

  CompletionDelivery& Completions() { return delivery_; }
  /// Reports a token or a message through the handler current when it is delivered.
  void DeliverToken(const std::string& value);
  void DeliverMessage(const PushMessage& message);

  void SetTokenRegistrationOnInitEnabled(bool on) override;
  bool TokenRegistrationOnInitEnabled() const override { return autoInit_; }
  void SetTokenReceivedHandler(std::function<void(const std::string&)> handler) override {
    onToken_ = std::move(handler);
  }
  void SetMessageReceivedHandler(std::function<void(const PushMessage&)> handler) override {
    onMessage_ = std::move(handler);
  }
  void RequestPermission(std::function<void()> done) override;
  void Subscribe(const std::string& topic, std::function<void()> done) override;
  void Unsubscribe(const std::string& topic, std::function<void()> done) override;

 private:
  void Finish(std::function<void()> done);
  bool autoInit_ = false;
  std::function<void(const std::string&)> onToken_;
  std::function<void(const PushMessage&)> onMessage_;
  CompletionDelivery delivery_;
};

struct LocalNotification {
  int id = 0;
  double delaySeconds = 0;
  std::string title;
  std::string text;
  std::string ticker;
  bool sound = false;
  bool vibrate = false;
  bool lights = false;
  std::string smallIcon;
  std::string largeIcon;
  float red = 0, green = 0, blue = 0;
};

class ILocalNotifications {
 public:
  virtual ~ILocalNotifications() = default;
  virtual void Schedule(const LocalNotification& notification) = 0;
};

class LoggingNotifications : public ILocalNotifications {
 public:
  std::vector<LocalNotification> scheduled;  ///< For tests.
  void Schedule(const LocalNotification& notification) override;
};

}  // namespace engine
