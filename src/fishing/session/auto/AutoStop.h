#pragma once
// The marker of a popup that pauses auto fishing: on the popup's first frame auto fishing
// waits for it, and the popup is counted while an auto bait with some quantity is saved. The
// popup's close button (AutoRestart) uncounts it.
#include "platform/GameObject.h"

class AutoStop : public engine::Component {
 public:
  void OnEnable() override { Once = false; }
  void Update() override;
  void OnDisable() override;

  bool Once = false;  ///< the popup was handled since it was shown
};
