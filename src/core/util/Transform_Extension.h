#pragma once
// Visits the transforms of a whole subtree in the order of SceneObject_Extension.
#include <functional>

#include "platform/GameObject.h"

class Transform_Extension {
 public:
  static void DoRecursively(engine::GameObject* obj, const std::function<void(engine::Transform&)>& action) {
    if (!obj || !action) return;
    obj->VisitDepthFirst([&](engine::GameObject* o) { action(o->transform); });
  }
};
