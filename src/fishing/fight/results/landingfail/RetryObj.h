#pragma once
// The granted retry's hand-over, on the object "RetryObj": the answer arms it, and just over
// 1.5 seconds later the failed-landing screen closes and the ready step counts the same fish in.
#include "platform/GameObject.h"

class RetryObj : public engine::Component {
 public:
  /// Seconds the screen stays after the retry is granted.
  static constexpr double kHandOverDelay = 1.5;

  bool bRetryWait = false;  ///< a granted retry waits to be handed over
  double fTime = 0;         ///< engine time of the grant

  /// The grant arrived now.
  void Arm();
  void Update() override;
};
