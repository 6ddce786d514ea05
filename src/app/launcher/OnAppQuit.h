#pragma once
// A launcher popup's button that quits the application.
#include "platform/GameObject.h"

class OnAppQuit : public engine::Component {
 public:
  void OnClick() override;
};
