/*
 * Turns a game-service sign-in into a credential sign-in and reports the outcome through
 * OnProgressAuth. StartLogin queues an event once the platform accepts the player, and Update
 * moves only the front event, by at most one step a frame. The asynchronous answers land in
 * FBManager's newUser and in push_token; Step polls newUser, while the token's arrival completes
 * the front event directly.
 */
#include "app/platform/Auth_Behaviour.h"

#include <chrono>
#include <memory>
#include <optional>

#include "app/platform/FBManager.h"
#include "core/interfaces/IShop.h"
#include "core/interfaces/Subsystems.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/Time.h"

using engine::Log;
using engine::Services;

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
  // With 0 or 1 events queued a start goes on; with 2 it is refused, and the flag makes Update
  // report the failure once the queue is empty.
  if (_LoginEventQueue.size() >= 2) {
    Log::Debug("_LoginEventQueue is over 1");
    isForcedQuit = true;
    return;
  }
  FBManager::Instance().InitPlayService();
  Services::PlayGames()->Authenticate(
      [self = engine::Weak<Auth_Behaviour>(this)](bool ok, const std::string& name) {
        // The answer can come after this component is destroyed; the weak handle then yields null
        // and the answer is dropped.
        Auth_Behaviour* me = self.get();
        if (!me) return;
        Log::Debug(std::string("AuthenService ") + (ok ? "True" : "False") + ":" + name);
        if (ok) {
          me->authUserId = Services::PlayGames()->UserId();
          // The platform's player id is an account id: masked in every log line from now on.
          Log::AddSecret(me->authUserId);
          // The clock starts at the platform's answer, so time the player spends in its sign-in
          // dialog does not count towards the limit.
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
  // Cancellation and errors are only logged. newUser then stays empty, so the event waits in state
  // 2 until the time limit ends it as a failure.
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
  // Without a registered callback the result is dropped.
  if (OnProgressAuth) OnProgressAuth(success, userId, pushToken);
}

void Auth_Behaviour::Step(LoginEvent& event) {
  FBManager& fb = FBManager::Instance();
  switch (event.nState) {
    case 0:
      if (!Services::PlayGames()->UserId().empty()) {
        // Forgets the user of an earlier sign-in. Otherwise state 2 would pass at once with the
        // old user, and a failed sign-in would be reported as a success.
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
      // Polled each frame until the sign-in callback stores a user; analytics and messaging start
      // only after that.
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
    // One limit covers the whole event: with 120, an event queued at second 10 is ended by the
    // first frame after second 130. State 1 needs no limit because a single step leaves it.
    if ((event.nState == 0 || event.nState == 2 || event.nState == 3) && elapsed > globalDelayedTime) {
      event.nState = completeState;
      Log::Debug("Delay state removed : " + std::to_string(elapsed) +
                 " current state : " + std::to_string(event.nState));
    }
    if (event.nState != completeState) return;
    // The reference event points into the queue and is dead after this line. Removing the event
    // before reporting also lets a callback that calls StartLogin find the freed place.
    _LoginEventQueue.pop_front();
    Log::Debug("Login Event Deque Count : " + std::to_string(_LoginEventQueue.size()));
    const FBManager& fb = FBManager::Instance();
    // The user alone decides success. A limit reached in state 3 still reports true, with
    // push_token as it stands; one reached in state 2 reports false.
    if (fb.newUser) {
      ProgressAuth(true, authUserId, push_token);
    } else {
      ProgressAuth(false, "", "");
    }
    return;
  }
  // Reached only with an empty queue, so several refusals merge into one report. The flag is
  // cleared before the callback, so a refusal raised inside it survives for the next frame.
  if (isForcedQuit) {
    isForcedQuit = false;
    ProgressAuth(false, "", "");
  }
}
