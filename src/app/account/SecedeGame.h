#pragma once
// The confirm button of the logout popup.
#include "platform/GameObject.h"

class SecedeGame : public engine::Component {
 public:
  void OnClick() override;
};
