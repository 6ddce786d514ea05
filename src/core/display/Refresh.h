#pragma once
// Click handler: scrolls the list on RefreshtPanel back to its start.
#include "core/ui/ButtonManager.h"

class Refresh : public ButtonManager {
 public:
  void OnClick() override;

  engine::Weak<engine::GameObject> RefreshtPanel;
};
