#pragma once
// The "range" alarm of a tutorial fight: closes it and redraws the distance it showed.
#include "core/ui/ButtonManager.h"

class ClickOverDistance : public ButtonManager {
 public:
  void OnClick() override;
};
