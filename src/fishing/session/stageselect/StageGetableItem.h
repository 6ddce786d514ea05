#pragma once
// On a stage item's raid part: shows the raid reward list and asks for the rewards of the item's
// raid fish.
#include "core/ui/ButtonManager.h"

class StageGetableItem : public ButtonManager {
 public:
  engine::Weak<engine::GameObject> ListGrid;  ///< the raid reward list panel

  void OnClick() override;
};
