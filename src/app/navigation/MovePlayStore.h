#pragma once
// One of the navigation buttons and markers (a component of the scene files).
#include "core/ui/ButtonManager.h"

/// Opens the store page.
class MovePlayStore : public ButtonManager {
 public:
  void OnClick() override;
};
