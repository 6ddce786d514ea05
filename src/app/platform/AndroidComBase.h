#pragma once
// The bridge to the host platform on "HostCom", one per process: vibration requests, the
// request-wait indicator and the identity queries (answered by the platform's device service).
#include <string>

#include "platform/GameObject.h"

class AndroidComBase : public engine::Component {
 public:
  static constexpr const char* kObjectName = "HostCom";

  std::string deviceID;  ///< the last device-id answer
  /// Whether the store's push registration is current; cleared when the push choice changes.
  bool IsMarketPushReg = false;

  /// The kept instance, or null.
  static AndroidComBase* Instance() { return s_instance.get(); }
  /// The component on "HostCom", or null when that object is absent.
  static AndroidComBase* Find();

  /// A second instance destroys its own object; the first is kept across scene changes.
  void Awake() override;

  /// Vibrates with the pattern's values, as written in the pattern table, unless auto fishing
  /// is on or vibration is switched off in the stored settings.
  void StartVibrator(const std::string& vibratorTime, const std::string& resetTime, const std::string& cnt);
  /// The same, also during auto fishing.
  void StartForceVibrator(const std::string& vibratorTime, const std::string& resetTime,
                          const std::string& cnt);
  void StopVibrator();

  /// Shows or hides the request-wait indicator ("LoadingCircle"'s child "Camera").
  void ShowAndroidIndicator();
  void HideAndroidIndicator();
  void centerandroidShowSpinner() {}
  void centerandroidHideSpinner() {}

  /// Asks the device for its unique id and keeps it in deviceID.
  void GetDeviceid();
  /// The phone number is known only to an Android host, which this build does not have.
  void GetPhoneIdentificationNumber();

 private:
  void Vibrate(const std::string& vibratorTime, const std::string& resetTime, const std::string& cnt);
  static inline engine::Weak<AndroidComBase> s_instance;
};
