/*
 * Sets up sign-in, analytics and push messages through engine::Services and keeps the resulting
 * state in one manager, created on first use. The dependency check and the permission request
 * answer through callbacks, which reach that state through Instance(). A token that arrives while
 * onPushComplete is empty is not kept for later, so a listener has to be set before InitMessaging
 * starts the registration.
 */
#include "app/platform/FBManager.h"

#include <chrono>
#include <memory>
#include <optional>

#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/Time.h"

using engine::Log;
using engine::Services;

namespace {
// The function-local static is built on first use, so it does not depend on the order in which
// other statics are initialised; the optional lets ResetForTests destroy the manager and
// Instance() build a new one.
std::optional<FBManager>& TheManager() {
  static std::optional<FBManager> manager;
  return manager;
}
}  // namespace

FBManager& FBManager::Instance() {
  if (!TheManager()) TheManager().emplace();
  return *TheManager();
}

// References taken from Instance() before this call are dangling afterwards. The next Instance()
// starts afresh, with authReady false and no onPushComplete.
void FBManager::ResetForTests() { TheManager().reset(); }

void FBManager::SingleTonInit(std::function<void()> action) {
  // The callback captures the action but not `this`, and looks the manager up when the answer
  // comes, so a manager replaced in the meantime is not touched.
  Services::Auth()->CheckAndFixDependencies([action = std::move(action)](engine::DependencyStatus status) {
    FBManager& self = Instance();
    const std::string unresolved =
        std::string("Could not resolve all Firebase dependencies: ") + engine::NameOf(status);
    if (status == engine::DependencyStatus::UnavailableOther) {
      // What the desktop has no services for: expected there, so said once and not as a fault.
      if (!self.warnedUnavailable) Log::Debug(unresolved);
      self.warnedUnavailable = true;
    } else if (status != engine::DependencyStatus::Available) {
      Log::Error(unresolved);
    } else {
      self.authReady = true;
      Log::Debug("Setting up Firebase Auth");
    }
    // Runs whatever the status was, so an action that needs sign-in has to look at authReady
    // itself.
    if (action) action();
  });
}

void FBManager::InitPlayService() {
  auto signIn = Services::PlayGames();
  signIn->Initialize(true);
  signIn->SetDebugLog(true);
  signIn->Activate();
}

void FBManager::InitAnalytics(const std::string&) {
  auto analytics = Services::Analytics();
  analytics->SetCollectionEnabled(true);
  analytics->SetUserProperty(engine::kAnalyticsUserPropertySignUpMethod, "Google");
  analytics->SetMinimumSessionDuration(std::chrono::seconds(10));
  analytics->SetSessionTimeout(std::chrono::minutes(30));
  // Logged last, so that collection is already on and the session limits are set when the login
  // event is sent.
  AnalyticsLogin();
}

void FBManager::AnalyticsLogin() { Services::Analytics()->LogEvent(engine::kAnalyticsEventLogin); }

// The value is sent as a double, while the log line shows std::to_string's six decimals: 2.5 is
// sent as 2.5 and logged as 2.500000.
void FBManager::AnalyticsLogEvent(const std::string& title, const std::string& property, float value) {
  Services::Analytics()->LogEvent(title, {{property, static_cast<double>(value)}});
  Log::Debug("AnalyticsLog Event - title : " + title + " " + property + " " + std::to_string(value));
}

void FBManager::AnalyticsLogEvent(const std::string& name,
                                  std::vector<engine::AnalyticsParameter> parameter) {
  Services::Analytics()->LogEvent(name, std::move(parameter));
}

void FBManager::InitMessaging() {
  auto push = Services::Push();
  // Registration stays off until the permission request is answered; the callback in
  // RequestPermissionAsync turns it on again.
  push->SetTokenRegistrationOnInitEnabled(false);
  // Setting a handler replaces the earlier one, so a repeated call leaves one of each.
  push->SetTokenReceivedHandler(&FBManager::OnTokenReceived);
  push->SetMessageReceivedHandler(&FBManager::OnMessageReceived);
  // Comes after both handlers are set, so a token registered as a result of the answer finds its
  // handler in place.
  RequestPermissionAsync();
  Log::Debug("Firebase Messaging Initialized");
}

void FBManager::RequestPermissionAsync() {
  Services::Push()->RequestPermission([] { Services::Push()->SetTokenRegistrationOnInitEnabled(true); });
}

void FBManager::MessagingSubScribeAsync(const std::string& topic) {
  Services::Push()->Subscribe(topic, [] { Log::Debug("SubscribeAsync push task complete"); });
}

void FBManager::MessagingUnSubScribeAsync(const std::string& topic) {
  Services::Push()->Unsubscribe(topic, [] { Log::Debug("UnSubscribeAsync push task complete"); });
}

void FBManager::OnTokenReceived(const std::string& token) {
  Log::Debug("Received Registration Token at " + std::to_string(engine::Time::time()));
  FBManager& self = Instance();
  if (self.onPushComplete) self.onPushComplete(token);
}

void FBManager::OnMessageReceived(const engine::PushMessage& message) {
  Log::Debug("Received a new message from: " + message.from);
}

void FBManager::firebaseLogOut() { Services::Auth()->SignOut(); }

void FBManager::SendLocalMessage(const std::string& title, const std::string& msg, float afterSec) {
  engine::LocalNotification n;
  n.delaySeconds = afterSec;
  n.title = title;
  n.text = msg;
  n.largeIcon = "app_icon";
  n.smallIcon = "message";
  n.green = 0.6f;
  n.blue = 1;
  Services::Notifications()->Schedule(n);
}

void FBManager::SendLocalMessageCustom(const std::string& title, const std::string& msg, float afterSec) {
  engine::LocalNotification n;
  // A random id for each call makes it unlikely that two scheduled notifications share one;
  // SendLocalMessage leaves the id at its default.
  n.id = engine::Random::Range(0, 2147483647);
  n.delaySeconds = afterSec;
  n.title = title;
  n.text = msg;
  n.ticker = "Ticker";
  n.sound = n.vibrate = n.lights = true;
  n.smallIcon = "heart";
  n.largeIcon = "app_icon";
  n.green = 0.5f;
  Services::Notifications()->Schedule(n);
}

void FBManager::AuthLogOut() {
  auto signIn = Services::PlayGames();
  if (signIn->IsAuthenticated()) signIn->SignOut();
}
