#pragma once
// Shows the stage's rain or snow (scene component on "Weather").
#include "platform/GameObject.h"

class Weather : public engine::Component {
 public:
  engine::Weak<engine::GameObject> Rain;
  engine::Weak<engine::GameObject> Snow;

  /// Shows Snow for weather 2 or Rain for weather 1; hides nothing.
  void Start() override;
  /// Hides both, then shows the one of the current weather.
  void Reset();

 private:
  void ShowCurrent();
};
