#pragma once
// The parts of a package row as the scene sets them; it has no behaviour of its own.
#include "platform/GameObject.h"

class PackItemObject : public engine::Component {
 public:
  engine::Weak<engine::GameObject> List, ListBack, DetailPopup, Price;
};
