#pragma once
// The failed-landing screen's paid retry: asks the server to fight the same fish again. The
// answer decides; the screen waits with its main panel hidden.
#include "core/ui/ButtonManager.h"

class Retry : public ButtonManager {
 public:
  void OnClick() override;
};
