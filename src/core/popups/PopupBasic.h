#pragma once
// The generic message popup's parts, set on the object; no behaviour of its own.
#include "platform/GameObject.h"

class PopupBasic : public engine::Component {
 public:
  engine::Weak<engine::GameObject> CameraObj;  ///< shown to show the popup
  engine::Weak<engine::GameObject> title;      ///< carries the title label
  engine::Weak<engine::GameObject> txt;        ///< carries the message label
  engine::Weak<engine::GameObject> BuyBtn;
};
