/*
 * Keeps one bridge component across scenes and relays its calls. A vibration passes up to two
 * gates: StartVibrator stops it during auto fishing, StartForceVibrator when the setting is off,
 * and Vibrate then sends the pattern to the plugin as JSON.
 */
#include "app/platform/AndroidComBase.h"

#include "app/GameSaver.h"
#include "app/platform/NPluginController.h"
#include "app/platform/VibrationRequest.h"
#include "core/state/GLOBAL.h"
#include "core/state/SharedObject2.h"
#include "core/util/Utility.h"
#include "platform/Log.h"
#include "platform/Services.h"

AndroidComBase* AndroidComBase::Find() {
  engine::GameObject* host = engine::GameObject::Find(kObjectName);
  return host ? host->GetComponent<AndroidComBase>() : nullptr;
}

void AndroidComBase::Awake() {
  // The handle is weak, so once the kept component is gone a later one can take its place.
  // Comparing with this lets a repeated Awake on the kept component pass without destroying it.
  if (AndroidComBase* kept = s_instance.get(); kept && kept != this) {
    // This destroys the component's own object, so nothing after it may touch a member.
    engine::DestroyImmediate(gameObject());
    return;
  }
  s_instance = this;
  // Only a root object is marked to persist; a parented one shares its parent's lifetime.
  if (!gameObject()->parent()) engine::DontDestroyOnLoad(gameObject());
}

void AndroidComBase::Vibrate(const std::string& vibratorTime, const std::string& resetTime,
                             const std::string& cnt) {
  NPluginController::Instance()->StartVibe(NJson::Encode(VibrationRequest{vibratorTime, resetTime, cnt}));
}

void AndroidComBase::StartVibrator(const std::string& vibratorTime, const std::string& resetTime,
                                   const std::string& cnt) {
  if (SharedObject2::GetInstance()->currentAuto) return;
  StartForceVibrator(vibratorTime, resetTime, cnt);
}

void AndroidComBase::StartForceVibrator(const std::string& vibratorTime, const std::string& resetTime,
                                        const std::string& cnt) {
  // Both public vibration calls come through here, so the player's setting also holds for forced
  // vibration.
  if (!GameSaver::isVibe()) return;
  Vibrate(vibratorTime, resetTime, cnt);
}

void AndroidComBase::StopVibrator() {
  engine::Log::Debug("AndroidComBase::StopVibrator");
  NPluginController::Instance()->StopVibe();
}

void AndroidComBase::ShowAndroidIndicator() { GLOBAL::ShowAndroidIndicator(); }

void AndroidComBase::HideAndroidIndicator() { GLOBAL::HideAndroidIndicator(); }

void AndroidComBase::GetDeviceid() {
  deviceID = engine::Services::Device()->UniqueId();
  // The device id is the guest account's key: its value stays out of the log.
  engine::Log::Debug("GetDeviceid: " + std::to_string(deviceID.size()) + " characters");
}

void AndroidComBase::GetPhoneIdentificationNumber() {
  // Other platforms return silently; on Android the call only logs and yields no number.
  if (Utility::GetPlatform() != eRUNPLATFORM::Android) return;
  engine::Log::Warning("GetPhoneIdentificationNumber: no Android host to ask");
}
