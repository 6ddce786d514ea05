#pragma once
// One of the navigation buttons and markers (a component of the scene files).
#include "platform/GameObject.h"

/// Quits the application.
class AppQuit : public engine::Component {
 public:
  void OnClick() override;
};
