/*
 * Sums pointer drags into two angles and writes them as the target's whole local rotation,
 * replacing any other.
 */
#include "character/preview/ItemRotate.h"

#include "platform/Log.h"

void ItemRotate::OnDrag(engine::Vector2 delta) {
  engine::GameObject* target = Parent.get();
  if (!target) return;
  rotatex -= delta.x;
  rotatey -= delta.y;
  target->transform.SetLocalEulerAngles({0, rotatex, rotatey});
}

void ItemRotate::OnPress(bool pressed) { engine::Log::Debug(pressed ? "press" : "release"); }
