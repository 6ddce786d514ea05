#pragma once
// The close button of a popup that paused auto fishing: it uncounts the popup, and the close of
// the last counted one resumes auto fishing and arms the 3 s restart.
#include "core/ui/ButtonManager.h"

class AutoRestart : public ButtonManager {
 public:
  void OnClick() override;
};
