#pragma once
// Sign-in services of the phone builds: a game-service sign-in (Play Games style or Game
// Center style) and a Firebase-style authentication. Neither exists on a Linux desktop; the
// fakes here stand in for them there and in tests. Completions reach the main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Delivery.h"

namespace engine {

class ISignIn {
 public:
  virtual ~ISignIn() = default;
  /// Sets the client up; `requestIdToken` asks for an ID token with each sign-in.
  virtual void Initialize(bool requestIdToken) = 0;
  virtual void SetDebugLog(bool on) = 0;
  /// Makes this the active social platform.
  virtual void Activate() = 0;
  /// Asks the local user to sign in; `done` gets the outcome and the user name.
  virtual void Authenticate(std::function<void(bool success, const std::string& userName)> done) = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual std::string UserId() const = 0;   ///< "" until signed in
  virtual std::string IdToken() const = 0;  ///< "" until signed in with an ID token requested
  virtual void SignOut() = 0;
};

/// Create with std::make_shared. Answers each Authenticate with `outcome`.
class FakeSignIn : public ISignIn, public std::enable_shared_from_this<FakeSignIn> {
 public:
  struct Outcome {
    bool success = true;
    std::string userId = "fake-player-id";
    std::string userName = "FakePlayer";
    std::string idToken = "fake-id-token";
  };

  explicit FakeSignIn(std::string service = "game sign-in") : service_(std::move(service)) {}
  /// The desktop form: every sign-in fails, logging that `service` is unavailable here.
  static std::shared_ptr<FakeSignIn> Unavailable(std::string service);

  Outcome outcome;
  bool unavailable = false;
  // Calls seen.
  int authenticateCalls = 0;
  int signOutCalls = 0;
  bool requestIdToken = false;
  bool debugLog = false;
  bool activated = false;

  CompletionDelivery& Completions() { return delivery_; }

  void Initialize(bool requestToken) override { requestIdToken = requestToken; }
  void SetDebugLog(bool on) override { debugLog = on; }
  void Activate() override { activated = true; }
  void Authenticate(std::function<void(bool, const std::string&)> done) override;
  bool IsAuthenticated() const override { return authenticated_; }
  std::string UserId() const override { return userId_; }
  std::string IdToken() const override { return idToken_; }
  void SignOut() override;

 private:
  std::string service_;
  bool authenticated_ = false;
  std::string userId_;
  std::string idToken_;
  CompletionDelivery delivery_;
};

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdaterequired,
  UnavailableOther,
};
const char* NameOf(DependencyStatus status);

enum class TaskStatus { Succeeded, Faulted, Canceled };

struct Credential {
  std::string provider;  ///< "google.com"
  std::string idToken;
  std::string accessToken;
};

struct SignInResult {
  TaskStatus status = TaskStatus::Faulted;
  std::string userId;  ///< set when succeeded
  std::string error;   ///< set when faulted
};

class IFirebaseAuth {
 public:
  virtual ~IFirebaseAuth() = default;
  /// Checks (and where it can, repairs) what the service needs; `done` gets the status.
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
  /// A Google credential from an ID token and an optional access token, or nothing.
  virtual std::optional<Credential> GoogleCredential(const std::string& idToken,
                                                     const std::string& accessToken) = 0;
  virtual void SignInWithCredential(const Credential& credential,
                                    std::function<void(const SignInResult&)> done) = 0;
  virtual void SignInAnonymously(std::function<void(const SignInResult&)> done) = 0;
  virtual std::string CurrentUserId() const = 0;  ///< "" while signed out
  virtual void SignOut() = 0;
};

/// Create with std::make_shared. Reports `dependencyStatus` and answers sign-ins with
/// `signInResult`.
class FakeFirebaseAuth : public IFirebaseAuth, public std::enable_shared_from_this<FakeFirebaseAuth> {
 public:
  /// The desktop form: the dependency check reports UnavailableOther and sign-ins fail.
  static std::shared_ptr<FakeFirebaseAuth> Unavailable();

  DependencyStatus dependencyStatus = DependencyStatus::Available;
  bool credentialAvailable = true;
  SignInResult signInResult{TaskStatus::Succeeded, "fake-firebase-user", ""};
  // Calls seen.
  int dependencyChecks = 0;
  int credentialSignIns = 0;
  int anonymousSignIns = 0;
  int signOuts = 0;
  std::string lastCredentialProvider;

  CompletionDelivery& Completions() { return delivery_; }

  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
  std::optional<Credential> GoogleCredential(const std::string& idToken,
                                             const std::string& accessToken) override;
  void SignInWithCredential(const Credential& credential,
                            std::function<void(const SignInResult&)> done) override;
  void SignInAnonymously(std::function<void(const SignInResult&)> done) override;
  std::string CurrentUserId() const override { return userId_; }
  void SignOut() override;

 private:
  void FinishSignIn(std::function<void(const SignInResult&)> done);
  std::string userId_;
  CompletionDelivery delivery_;
};

}  // namespace engine
