#pragma once
// Plays its object's sprite animation once and stops on the last sprite until Reset().
#include "platform/GameObject.h"

class EventComponentActive : public engine::Component {
 public:
  void Start() override;
  void Update() override;
  /// While stopped: back to the first sprite and playing. Nothing while it plays.
  void Reset();

  float DelayTime = 0;  ///< set on the object; not read
  bool bWait = false;
  float waitTime = 0;
};
