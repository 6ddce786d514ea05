#pragma once
// The platform facade the screens call: sign-in through the sign-in sequence set in the scene,
// sign-out, and vibration forwarded to the vibrator bridge. Without a sign-in sequence,
// Initialize and Login do nothing; without a bridge, vibration requests do nothing.
#include <functional>
#include <string>
#include <vector>

#include "app/platform/Auth_Behaviour.h"
#include "app/platform/NGCM.h"
#include "core/state/SingletonWithMono.h"

class NPluginController : public SingletonWithMono<NPluginController> {
 public:
  /// The store's products, in the order they are registered.
  static const std::vector<std::string>& StoreProductIds();

  engine::Weak<::NGCM> NGCM;                    ///< the vibrator bridge
  engine::Weak<Auth_Behaviour> auth_Behaviour;  ///< the sign-in sequence

  void Initialize();
  void Init_NIAP();
  void Init_Vibe() {}
  void Init_NGCM() {}
  void StartVibe(const std::string& data);
  void StopVibe();
  void Login(Auth_Behaviour::Result loginAction);
  void LogoutGPGS();
  /// The account-changed popup's confirm: signs out, forgets the account, back to the title.
  void SystemLogout();
};
