#pragma once
// The platform services' set-up: sign-in dependencies, analytics and push messages.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Analytics.h"
#include "platform/Push.h"

/// The authentication, analytics and messaging set-up around the platform services.
class FBManager {
 public:
  static FBManager& Instance();
  static void ResetForTests();

  bool authReady = false;          ///< the dependency check passed
  bool warnedUnavailable = false;  ///< the desktop's absent services were reported
  /// The user id of the latest successful sign-in with the service; none until then.
  std::optional<std::string> newUser;
  std::function<void(const std::string&)> onPushComplete;

  void SingleTonInit(std::function<void()> action);
  void InitPlayService();
  void InitAnalytics(const std::string& userId);
  void AnalyticsLogin();
  /// The event `title` with one number parameter `property` = `value`.
  void AnalyticsLogEvent(const std::string& title, const std::string& property, float value);
  void AnalyticsLogEvent(const std::string& name, std::vector<engine::AnalyticsParameter> parameter);
  void InitMessaging();
  /// Asks to receive push messages; once answered, the token is registered (and reported).
  void RequestPermissionAsync();
  // Topic subscriptions; the game uses none.
  void MessagingSubScribeAsync(const std::string& topic);
  void MessagingUnSubScribeAsync(const std::string& topic);
  static void OnTokenReceived(const std::string& token);
  static void OnMessageReceived(const engine::PushMessage& message);
  void firebaseLogOut();
  void AuthLogOut();  ///< the same as NPluginController::LogoutGPGS
  // Local notifications; the game schedules none.
  void SendLocalMessage(const std::string& title, const std::string& msg, float afterSec);
  void SendLocalMessageCustom(const std::string& title, const std::string& msg, float afterSec);
};
