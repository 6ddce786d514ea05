#pragma once
// The 5-second auto-fishing countdown shared by the three screens after a fight: digits
// "Sprite (size_5)" down to "Sprite (size_1)" under a "Panel_Count" object. Its start time is
// engine time (a double) for every screen; each screen decides what the end settles.
#include "platform/GameObject.h"

class ResultCountdown {
 public:
  enum class Step { Counting, Expired };

  /// Shows `panelCount` with only "Sprite (size_5)" visible, stores the start and arms the countdown.
  static void Start(engine::GameObject& panelCount);
  /// Back to "Sprite (size_5)" alone with the start at now; the flag and the panel's own
  /// visibility stay as they are.
  static void Restart(engine::GameObject& panelCount);
  /// Hides all five digits.
  static void HideDigits(engine::GameObject& panelCount);
  /// Shows the digit due at `now` for a countdown started at `start` (strict comparisons);
  /// Expired once `now` is past start + 5, when no digit changes.
  static Step StepDigits(engine::GameObject& panelCount, double start, double now);
  /// The current engine time, the clock the countdown runs on.
  static double Now();
};
