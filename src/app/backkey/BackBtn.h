#pragma once
// The fishing scene's pause popup, opened by the back key.
#include "platform/GameObject.h"

class BackBtn : public engine::Component {
 public:
  engine::Weak<engine::GameObject> object1;  ///< the popup to show
  engine::Weak<engine::GameObject> object2;  ///< hidden while it is up
  engine::Weak<engine::GameObject> object3;  ///< hidden while it is up

  void ShowBackBtnPopup();
};
