#pragma once
// The sign-in sequence: one login event per successful game-service sign-in, advanced once per
// frame through the credential sign-in and the push token, with a time limit; each event, and
// all refused starts since the queue last emptied, report one result.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/SignIn.h"

class Auth_Behaviour : public engine::Component {
 public:
  using Result = std::function<void(bool success, const std::string& userId, const std::string& pushToken)>;

  struct LoginEvent {
    double time = 0;
    int nState = 0;  ///< 0 queued, 1 credential, 2 signing in, 3 waiting for the token, 4 complete
  };

  Result OnProgressAuth;
  float globalDelayedTime = 120;
  std::string authUserId;
  std::string push_token;
  bool isForcedQuit = false;
  static constexpr int completeState = 4;

  /// Starts the store with `iap_ids` and the dependency check, which calls `action` when done.
  void Init(std::function<void()> action, const std::vector<std::string>& iap_ids);
  void StartLogin();
  void ProgressAuth(bool success, const std::string& userId, const std::string& pushToken);
  /// The sign-in with the service by `credential`; none leaves the event waiting for its limit.
  void TaskJob(const std::optional<engine::Credential>& credential);
  /// An anonymous sign-in with the service; the game uses none.
  void AuthAnonymous();
  void Update() override;
  std::size_t QueuedEvents() const { return _LoginEventQueue.size(); }

 private:
  void Step(LoginEvent& event);
  std::deque<LoginEvent> _LoginEventQueue;
};
