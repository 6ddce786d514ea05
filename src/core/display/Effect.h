/*
 * Holds nothing but weak references to scene objects, so code that reads one has to check what
 * get() yields before using it.
 */
#pragma once
// The scene's background effect objects, set on the object; no behaviour.
#include "platform/GameObject.h"

class Effect : public engine::Component {
 public:
  engine::Weak<engine::GameObject> bgeffect_fog;
  engine::Weak<engine::GameObject> bgeffect_gull;
  engine::Weak<engine::GameObject> bgeffect_ship;
  engine::Weak<engine::GameObject> bgeffect_lighthouse;
  engine::Weak<engine::GameObject> breaker;
  engine::Weak<engine::GameObject> waterwave;
  engine::Weak<engine::GameObject> waterwave_landing;
  engine::Weak<engine::GameObject> effect_normalcasting1;
  engine::Weak<engine::GameObject> effect_normalcasting2;
};
