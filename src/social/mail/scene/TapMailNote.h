#pragma once
// The note tab: asks for the note mail.
#include "core/ui/ButtonManager.h"

class TapMailNote : public ButtonManager {
 public:
  void OnClick() override;
};
