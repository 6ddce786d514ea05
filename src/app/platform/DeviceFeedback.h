#pragma once
// The device feedback as the lower layers may ask for it: vibration (the vibration table and
// the platform plugin) and effect sounds (the persistent SceneManager), so this passes on.
#include "core/interfaces/IFeedback.h"

class DeviceFeedback final : public IFeedback {
 public:
  void SetVibrator(const std::string& index) override;
  void StopVibe() override;
  void PlayEffectSound(int index) override;
};
