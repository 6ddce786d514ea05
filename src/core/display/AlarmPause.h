#pragma once
// Click handler of the pause panel: shows its badges for a collection reward and full aquariums.
#include "core/ui/ButtonManager.h"

class AlarmPause : public ButtonManager {
 public:
  void OnClick() override;
};
