#pragma once
// A launcher popup's button that opens the store page.
#include "platform/GameObject.h"

class OnMoveToStore : public engine::Component {
 public:
  void OnClick() override;
};
