#pragma once
// The platform facade the screens call; here its vibration part, forwarded to the vibrator
// bridge set in the scene. Without a bridge, vibration and stop requests do nothing.
#include <string>

#include "app/platform/NGCM.h"
#include "core/state/SingletonWithMono.h"

class NPluginController : public SingletonWithMono<NPluginController> {
 public:
  engine::Weak<::NGCM> NGCM;  ///< the vibrator bridge

  void Init_Vibe() {}
  void Init_NGCM() {}
  void StartVibe(const std::string& data);
  void StopVibe();
};
