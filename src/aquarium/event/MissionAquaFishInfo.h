#pragma once
// An event fish row's click: the event fish's panel with its model.
#include "core/ui/ButtonManager.h"

class MissionAquaFishInfo : public ButtonManager {
 public:
  void OnClick() override;
};
