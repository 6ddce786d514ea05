#pragma once
// Visits a whole subtree, used to switch or restyle every object below one: the object first,
// then each child's subtree in child order (depth first, parent before children).
#include <functional>

#include "platform/GameObject.h"

class SceneObject_Extension {
 public:
  static void DoRecursively(engine::GameObject* obj, const std::function<void(engine::GameObject*)>& action) {
    if (obj && action) obj->VisitDepthFirst(action);
  }
};
