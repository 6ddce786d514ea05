#pragma once
// Base of the click handlers: a per-button debounce. A handler's OnClick starts with
//
//   if (_check_delayTime()) return;
//
// so a click less than half a second after the last handled click of the same button
// is ignored. Ignored clicks do not extend the wait.
#include "platform/GameObject.h"

class ButtonManager : public engine::Component {
 public:
  /// True: ignore this click. False: handle it (and remember its time).
  bool _check_delayTime();
  /// Sets the minimum time between two handled clicks, in seconds.
  void _set_check_dalayTime(float time) { _dalayTime = time; }

  float _dalayTime = 0.5f;  ///< minimum seconds between two handled clicks
  float _current_time = 0;  ///< engine time of the last handled click
  float _check_time = 0;    ///< engine time of the last check
};
