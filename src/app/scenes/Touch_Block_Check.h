#pragma once
// The touch blocker on the persistent object "Touch_Block": its child "Camera" swallows touches
// from the request of a scene change until the new scene's name is recorded, and never longer
// than 5 seconds.
#include "platform/GameObject.h"

class Touch_Block_Check : public engine::Component {
 public:
  static constexpr float kBlockSeconds = 5;

  engine::Weak<engine::GameObject> Camera_TouchBlock;
  float blockFalseCnt = 0;  ///< seconds left before the blocker gives up

  void Start() override;
  void Update() override;
  /// Up: counts the frame down and drops when the time is over or the requested scene has
  /// arrived (or none is requested). Down: rises when a scene other than the current one is
  /// requested.
  void CheckBlock();

 private:
  engine::GameObject* Blocker();
};
