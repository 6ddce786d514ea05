#pragma once
// The auto-fishing "on" buttons (the fishing scene's "Button_on", the result and release
// screens' variants, the failed-landing screen's): the press switches auto fishing on by the
// round's phase; AutoStart starts one auto round. The press itself takes every click; only
// AutoStart waits the half second between two starts.
#include "core/ui/ButtonManager.h"

class AutoOn : public ButtonManager {
 public:
  void OnClick() override;
  /// Checks the bait and the kit and starts the cast of one auto round.
  void AutoStart();
};
