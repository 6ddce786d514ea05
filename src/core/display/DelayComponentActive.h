#pragma once
// Plays its object's sprite animation with a pause of `DelayTime` seconds between runs: the last
// sprite stays for one frame, the first for the rest of the pause.
#include "platform/GameObject.h"

class DelayComponentActive : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  float DelayTime = 0;  ///< seconds between runs
  bool bWait = false;
  float waitTime = 0;
  bool bFrameReset = false;
};
