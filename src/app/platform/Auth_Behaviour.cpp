#include "app/platform/Auth_Behaviour.h"

#include <chrono>
#include <memory>
#include <optional>

#include "core/interfaces/IShop.h"
#include "core/interfaces/Subsystems.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/Time.h"

using engine::Log;
using engine::Services;

namespace {
std::optional<FBManager>& TheManager() {
  static std::optional<FBManager> manager;
  return manager;
}
}  // namespace

FBManager& FBManager::Instance() {
  if (!TheManager()) TheManager().emplace();
  return *TheManager();
}

void FBManager::ResetForTests() { TheManager().reset(); }

void FBManager::SingleTonInit(std::function<void()> action) {
  Services::Auth()->CheckAndFixDependencies([action = std::move(action)](engine::DependencyStatus status) {
    FBManager& self = Instance();
    const std::string unresolved =
        std::string("Could not resolve all Firebase dependencies: ") + engine::NameOf(status);
    if (status == engine::DependencyStatus::UnavailableOther) {
      // What the desktop has no services for: expected there, so said once and not as a fault.
      if (!self.warnedUnavailable) Log::Warning(unresolved);
      self.warnedUnavailable = true;
    } else if (status != engine::DependencyStatus::Available) {
      Log::Error(unresolved);
    } else {
      self.authReady = true;
      Log::Debug("Setting up Firebase Auth");
    }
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
  AnalyticsLogin();
}

void FBManager::AnalyticsLogin() { Services::Analytics()->LogEvent(engine::kAnalyticsEventLogin); }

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
  push->SetTokenRegistrationOnInitEnabled(false);
  // Setting a handler replaces the earlier one, so a repeated call leaves one of each.
  push->SetTokenReceivedHandler(&FBManager::OnTokenReceived);
  push->SetMessageReceivedHandler(&FBManager::OnMessageReceived);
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

void Auth_Behaviour::Init(std::function<void()> action, const std::vector<std::string>& iap_ids) {
  isForcedQuit = false;
  authUserId.clear();
  push_token.clear();
  Subsystems::Get<IShop>().SingleTonInit(iap_ids);
  FBManager::Instance().SingleTonInit(std::move(action));
}

void Auth_Behaviour::StartLogin() {
  Log::Debug("Auth_Behaviour - OnClickLogin");
  if (!FBManager::Instance().authReady) {
    Log::Debug("Auth_Behaviour - OnClickLogin auth null");
    isForcedQuit = true;
    return;
  }
  if (_LoginEventQueue.size() >= 2) {
    Log::Debug("_LoginEventQueue is over 1");
    isForcedQuit = true;
    return;
  }
  FBManager::Instance().InitPlayService();
  Services::PlayGames()->Authenticate(
      [self = engine::Weak<Auth_Behaviour>(this)](bool ok, const std::string& name) {
        Auth_Behaviour* me = self.get();
        if (!me) return;
        Log::Debug(std::string("AuthenService ") + (ok ? "True" : "False") + ":" + name);
        if (ok) {
          me->authUserId = Services::PlayGames()->UserId();
          me->_LoginEventQueue.push_back(LoginEvent{engine::Time::time(), 0});
        } else {
          me->isForcedQuit = true;
        }
      });
}

void Auth_Behaviour::TaskJob(const std::optional<engine::Credential>& credential) {
  if (!credential) {
    Log::Debug("credential is null : auth UserId - " + authUserId);
    return;
  }
  Services::Auth()->SignInWithCredential(*credential, [](const engine::SignInResult& result) {
    if (result.status == engine::TaskStatus::Canceled) {
      Log::Error("SignInWithCredentialAsync was canceled.");
    } else if (result.status == engine::TaskStatus::Faulted) {
      Log::Error("SignInWithCredentialAsync encountered an error: " + result.error);
    } else {
      FBManager::Instance().newUser = result.userId;
      Services::Analytics()->SetUserId(result.userId);
    }
  });
}

void Auth_Behaviour::AuthAnonymous() {
  Services::Auth()->SignInAnonymously([](const engine::SignInResult& result) {
    if (result.status != engine::TaskStatus::Succeeded) {
      Log::Error("OnClickLoginAnonymous failed");
      return;
    }
    FBManager::Instance().newUser = result.userId;
    Services::Analytics()->SetUserId(result.userId);
  });
}

void Auth_Behaviour::ProgressAuth(bool success, const std::string& userId, const std::string& pushToken) {
  if (OnProgressAuth) OnProgressAuth(success, userId, pushToken);
}

void Auth_Behaviour::Step(LoginEvent& event) {
  FBManager& fb = FBManager::Instance();
  switch (event.nState) {
    case 0:
      if (!Services::PlayGames()->UserId().empty()) {
        fb.newUser.reset();
        event.nState = 1;
      }
      break;
    case 1: {
      auto credential = Services::Auth()->GoogleCredential(Services::PlayGames()->IdToken(), "");
      if (credential) Log::Debug("credential provider : " + credential->provider);
      TaskJob(credential);
      event.nState = 2;
      break;
    }
    case 2:
      if (!fb.newUser) break;
      // The token completes whichever event heads the queue when it arrives.
      fb.onPushComplete = [self = engine::Weak<Auth_Behaviour>(this)](const std::string& token) {
        Auth_Behaviour* me = self.get();
        if (!me) return;
        me->push_token = token;
        if (!me->_LoginEventQueue.empty()) me->_LoginEventQueue.front().nState = completeState;
      };
      fb.InitAnalytics(*fb.newUser);
      fb.InitMessaging();
      event.nState = 3;
      break;
    default:
      break;
  }
}

void Auth_Behaviour::Update() {
  if (!_LoginEventQueue.empty()) {
    LoginEvent& event = _LoginEventQueue.front();
    Step(event);
    const double elapsed = engine::Time::time() - event.time;
    if ((event.nState == 0 || event.nState == 2 || event.nState == 3) && elapsed > globalDelayedTime) {
      event.nState = completeState;
      Log::Debug("Delay state removed : " + std::to_string(elapsed) +
                 " current state : " + std::to_string(event.nState));
    }
    if (event.nState != completeState) return;
    _LoginEventQueue.pop_front();
    Log::Debug("Login Event Deque Count : " + std::to_string(_LoginEventQueue.size()));
    const FBManager& fb = FBManager::Instance();
    if (fb.newUser) {
      ProgressAuth(true, authUserId, push_token);
    } else {
      ProgressAuth(false, "", "");
    }
    return;
  }
  if (isForcedQuit) {
    isForcedQuit = false;
    ProgressAuth(false, "", "");
  }
}
