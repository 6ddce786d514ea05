#pragma once
// A loading background: each time its object is shown, one of its first three children, drawn
// at random, is the only one shown.
#include "platform/GameObject.h"

class LoadingBG : public engine::Component {
 public:
  static constexpr int kPictures = 3;
  void OnEnable() override;
};
