#pragma once
// Switches its object's touch area off for 0.7 seconds of frame time after each click.
#include "platform/GameObject.h"

class ClickTimer : public engine::Component {
 public:
  void OnClick() override;
  void Update() override;

  bool m_ClickFlage = false;  ///< the touch area is off and the wait runs
  float m_ClickTime = 0;      ///< frame time summed since the click
};
