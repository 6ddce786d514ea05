#pragma once
// The friend's aquarium's question popup on "popup": the panel that asks whether to fish the
// chosen fish.
#include "platform/GameObject.h"

class AquaPopup : public engine::Component {
 public:
  engine::Weak<engine::GameObject> InGameQuestion;  ///< the panel with "LabelFishname"
};
