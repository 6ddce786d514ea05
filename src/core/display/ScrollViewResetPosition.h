#pragma once
// Scrolls its scroll view back to the start on the first frame its object is shown; never again.
#include "platform/GameObject.h"

class ScrollViewResetPosition : public engine::Component {
 public:
  void Update() override;

  bool isRun = true;
};
