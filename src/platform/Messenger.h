#pragma once
// The messenger platform of the phone builds: the player's messenger friends and the picture
// messages sent to them (a gift, an invitation). There is no messenger on a Linux desktop: the
// desktop form says so once and answers every send with an error. Results reach the main thread.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Delivery.h"

namespace engine {

struct MessengerFriend {
  std::string accountId;
  std::string nickname;
  std::string profileImageUrl;
  bool messageBlocked = false;
  bool supportedDevice = false;
};

/// A send's outcome: "0" for sent, else the platform's status code and its message.
struct MessengerResult {
  std::string status;
  std::string message;
  bool sent() const { return status == "0"; }
};

class IMessenger {
 public:
  using Done = std::function<void(const MessengerResult&)>;
  virtual ~IMessenger() = default;
  virtual bool Available() const = 0;
  /// The player's messenger friends; empty where there is no messenger.
  virtual std::vector<MessengerFriend> Friends() = 0;
  /// Sends the gift picture message to messenger account `receiver`; `done` gets the outcome.
  virtual void SendGiftImageMessage(const std::string& receiver, Done done) = 0;
  /// Sends the invitation picture message to messenger account `receiver`.
  virtual void SendInviteImageMessage(const std::string& receiver, Done done) = 0;
};

/// The desktop form: unavailable (one warning on first use), no friends, every send answered
/// with status "-1", which is none of the statuses the game shows a message for.
class DesktopMessenger : public IMessenger, public std::enable_shared_from_this<DesktopMessenger> {
 public:
  static constexpr const char* kStatus = "-1";
  bool Available() const override { return false; }
  std::vector<MessengerFriend> Friends() override;
  void SendGiftImageMessage(const std::string& receiver, Done done) override;
  void SendInviteImageMessage(const std::string& receiver, Done done) override;
  CompletionDelivery& Completions() { return delivery_; }

 private:
  void Refuse(Done done);
  void SayUnavailable();
  bool said_ = false;
  CompletionDelivery delivery_;
};

/// Scriptable messenger for tests: answers each send with `result` and records what was sent.
class FakeMessenger : public IMessenger, public std::enable_shared_from_this<FakeMessenger> {
 public:
  struct Sent {
    std::string kind;  ///< "gift" or "invite"
    std::string receiver;
  };
  bool available = true;
  std::vector<MessengerFriend> friends;
  MessengerResult result{"0", ""};
  std::vector<Sent> sent;

  bool Available() const override { return available; }
  std::vector<MessengerFriend> Friends() override { return friends; }
  void SendGiftImageMessage(const std::string& receiver, Done done) override;
  void SendInviteImageMessage(const std::string& receiver, Done done) override;
  CompletionDelivery& Completions() { return delivery_; }

 private:
  void Answer(std::string kind, const std::string& receiver, Done done);
  CompletionDelivery delivery_;
};

}  // namespace engine
