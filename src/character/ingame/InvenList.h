#pragma once
// On "InvenList": the fishing scene's item popup and its labels, for the list rows and the
// detail answers. Only holds references.
#include "platform/GameObject.h"

class InvenList : public engine::Component {
 public:
  engine::Weak<engine::GameObject> Popup;  ///< the item popup itself
  engine::Weak<engine::GameObject> State;  ///< its stat panel
  engine::Weak<engine::GameObject> Text;   ///< its text label
  engine::Weak<engine::GameObject> now;    ///< current durability
  engine::Weak<engine::GameObject> slash;  ///< "/" (a supply's quantity is written here)
  engine::Weak<engine::GameObject> max;    ///< maximum durability
};
